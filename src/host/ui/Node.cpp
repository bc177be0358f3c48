/*
 * Keeps the tree of UI nodes, places them, draws them and finds the one under a point. Transforms
 * and opacity multiply from the root down; drawing carries them along as it descends, while the
 * queries on a single node climb its parents. Hit testing visits children in the reverse of the
 * drawing order, so what is drawn last is found first. Removal has two stages: Destroy only marks
 * nodes, and SweepDestroyed later frees them.
 */
#include "host/ui/Node.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "host/ui/Animator.h"
#include "host/ui/ICanvas.h"

namespace qb::ui {

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}
Node::~Node() = default;

Node& Node::AddChild(std::unique_ptr<Node> child) {
    child->parent = this;
    children.push_back(std::move(child));
    // The reference outlives growth of the vector, since the node itself is on the heap.
    return *children.back();
}

void Node::Destroy() {
    destroyed = true;
    // The whole subtree is marked, so a NodeRef to a descendant also turns empty at once, before
    // anything is freed.
    for (const auto& c : children) c->Destroy();
}

void Node::DestroyChildren() {
    for (const auto& c : children) c->Destroy();
}

void Node::SweepDestroyed() {
    // Erasing a child deletes everything below it, so no handler of those nodes may still be
    // running. The node this is called on is not itself removed, even when marked.
    std::erase_if(children, [](const std::unique_ptr<Node>& c) { return c->destroyed; });
    for (const auto& c : children) c->SweepDestroyed();
}

Node* Node::Find(std::string_view childName) {
    if (!destroyed && name == childName) return this;
    for (const auto& c : children) {
        if (Node* found = c->Find(childName)) return found;
    }
    return nullptr;
}

Node* Node::FindChild(std::string_view childName) const {
    for (const auto& c : children) {
        if (!c->destroyed && c->name == childName) return c.get();
    }
    return nullptr;
}

std::vector<Node*> Node::ChildrenInDrawOrder() const {
    std::vector<Node*> out;
    out.reserve(children.size());
    for (const auto& c : children) out.push_back(c.get());
    // The sort must be stable: children with equal `drawOrder` keep the order they were added in.
    std::ranges::stable_sort(out, {}, [](const Node* n) { return n->drawOrder; });
    return out;
}

Vec2 Node::Size() const {
    if (fillParent && parent) return parent->Size();
    return size;
}

Affine Node::LocalTransform() const {
    const Vec2 own = Size();
    Vec2 place = position;
    Vec2 pv = pivot;
    if (parent) {
        place = place + anchor * parent->Size();
    }
    // Filling overrides `position`, `anchor` and `pivot`; rotation and scale still apply, about
    // the centre.
    if (fillParent) {
        pv = {0.5f, 0.5f};
        place = parent ? parent->Size() * 0.5f : Vec2{};
    }
    // Read from right to left: the pivot goes to the origin, then scale, rotation and placing. In
    // a 400x200 parent, a 100x100 node with centred anchor and pivot and position (10, 0) has its
    // pivot at (210, 100), so its top left is at (160, 50) when neither turned nor scaled.
    return Affine::Translate(place) * Affine::Rotate(rotation) * Affine::Scale(scale) * Affine::Translate(own * pv * -1.0f);
}

Affine Node::WorldTransform() const {
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

bool Node::IsVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent) {
        if (!n->visible || n->destroyed) return false;
    }
    return true;
}

bool Node::IsInputEnabledInTree() const {
    for (const Node* n = this; n; n = n->parent) {
        if (!n->inputEnabled) return false;
    }
    return true;
}

float Node::OpacityInTree() const {
    float o = 1.0f;
    for (const Node* n = this; n; n = n->parent) o *= n->opacity;
    return o;
}

bool Node::ContainsPoint(Vec2 canvasPoint) const {
    const auto inverse = WorldTransform().Inverse();
    // A transform with no inverse, such as a scale of 0, contains no point.
    if (!inverse) return false;
    return LocalRect().Contains(inverse->Apply(canvasPoint));
}

Animator& Node::Animation() {
    if (!animator) animator = std::make_unique<Animator>(*this);
    return *animator;
}

void Node::DrawSelf(ICanvas&, const Affine&, float) const {}

namespace {

bool Meets(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not meet.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void DrawNode(const Node& node, ICanvas& canvas, const Affine& parentWorld, float parentOpacity, const std::optional<Rect>& clip);

// The node and its children at `world`, inside `clip` (the clip in force, on the canvas, if any).
void DrawNodeIn(const Node& node, ICanvas& canvas, const Affine& world, float opacity, const std::optional<Rect>& clip) {
    // `inner` serves only to cull children; the cutting of pixels is done by the canvas's own
    // clip.
    std::optional<Rect> inner = clip;
    // A layer takes the group's opacity once; its parts draw at full opacity into it.
    bool layered = false;
    // An opaque group is one picture to be drawn faster; turned, it no longer covers its bounds, and is
    // drawn part by part.
    const bool upright = world.b == 0.0f && world.c == 0.0f;
    if (node.drawsAsOneLayer && (upright || !node.layerIsOpaque)) {
        const Rect own = world.MapRect(node.LocalRect()).Bounds();
        layered = canvas.BeginLayer(own, opacity, node.layerIsOpaque);
        // When the canvas declines the layer, the parts are drawn directly and keep the group's
        // opacity.
        if (layered) {
            opacity = 1.0f;
            inner = clip ? Intersect(*clip, own) : own;
        }
    }
    node.DrawSelf(canvas, world, opacity);
    if (!node.Children().empty()) {
        if (node.clipChildren) {
            const Rect own = world.MapRect(node.LocalRect()).Bounds();
            inner = inner ? Intersect(*inner, own) : own;
            canvas.PushClip(own);
        }
        for (const Node* child : node.ChildrenInDrawOrder()) {
            // The child's rectangle is tested by its bounds on the canvas, so a turned child may
            // be drawn although it lies just outside, but is not dropped while its rectangle still
            // shows.
            if (node.cullsChildren && inner && child->visible &&
                !Meets(*inner, (world * child->LocalTransform()).MapRect(child->LocalRect()).Bounds())) {
                continue;
            }
            DrawNode(*child, canvas, world, opacity, inner);
        }
        if (node.clipChildren) canvas.PopClip();
    }
    if (layered) canvas.EndLayer();
}

// `clip`: the clip in force, on the canvas, if any.
void DrawNode(const Node& node, ICanvas& canvas, const Affine& parentWorld, float parentOpacity, const std::optional<Rect>& clip) {
    if (!node.visible || node.IsDestroyed()) return;
    const Affine world = parentWorld * node.LocalTransform();
    const float opacity = parentOpacity * node.opacity;
    // Opacity multiplies down the tree, so at zero nothing below could show and the whole subtree
    // is skipped.
    if (opacity <= 0.0f) return;
    const std::optional<std::vector<Rect>> regions = node.DrawRegions(canvas, world);
    if (!regions) {
        DrawNodeIn(node, canvas, world, opacity, clip);
        return;
    }
    for (const Rect& region : *regions) {
        if (region.w <= 0.0f || region.h <= 0.0f || (clip && !Meets(*clip, region))) continue;
        canvas.PushClip(region);
        // A layer is cut to the region as it is laid down: its picture is the same whole one in every
        // region (made once), so nothing of it is left out for the region.
        const std::optional<Rect> inner = node.drawsAsOneLayer ? clip : (clip ? Intersect(*clip, region) : region);
        DrawNodeIn(node, canvas, world, opacity, inner);
        canvas.PopClip();
    }
}

Node* HitNode(Node& node, Vec2 p) {
    if (!node.visible || node.IsDestroyed() || !node.inputEnabled) return nullptr;
    // Without `clipChildren`, a child that sticks out of this node can still be hit there.
    if (!node.clipChildren || node.ContainsPoint(p)) {
        const auto kids = node.ChildrenInDrawOrder();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if (Node* hit = HitNode(**it, p)) return hit;
        }
    }
    // The node comes after its children because it is drawn beneath them. If it neither takes nor
    // blocks the pointer, the search goes on to the siblings below it.
    if ((node.TakesPointer() || node.blocksPointer) && node.ContainsPoint(p)) return &node;
    return nullptr;
}

}  // namespace

void DrawTree(const Node& root, ICanvas& canvas) {
    // The root may be a node inside a larger tree, so it starts from its parent's transform and
    // opacity.
    const Affine parentWorld = root.Parent() ? root.Parent()->WorldTransform() : Affine{};
    const float parentOpacity = root.Parent() ? root.Parent()->OpacityInTree() : 1.0f;
    DrawNode(root, canvas, parentWorld, parentOpacity, std::nullopt);
}

Node* HitTest(Node& root, Vec2 canvasPoint) {
    // HitNode checks only from the root down, so the ancestors' flags are checked here.
    if (!root.IsVisibleInTree() || !root.IsInputEnabledInTree()) return nullptr;
    return HitNode(root, canvasPoint);
}

void Panel::DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const {
    canvas.FillQuad(world.MapRect(LocalRect()), color.MultipliedAlpha(alpha));
}

}  // namespace qb::ui
