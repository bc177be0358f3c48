#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/Color.h"
#include "host/ui/Geometry.h"

namespace qb::ui {

class Animator;
class ICanvas;
class ErrorBoundary;
struct PointerEvent;

// One element of the UI tree. Its place is given relative to its parent: the point `anchor` (0..1 of
// the parent's size) plus `position`, at which the node's own `pivot` point sits; then it is rotated
// (degrees, clockwise on screen) and scaled about that pivot. Children draw above their parent, in
// ascending `drawOrder` and then in the order they were added.
class Node {
public:
    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    Vec2 position;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100.0f, 100.0f};
    bool fillParent = false;  // the node takes its parent's size, centred on it
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;
    int32_t drawOrder = 0;
    bool visible = true;
    float opacity = 1.0f;         // multiplies down the tree, so a node is a group fader
    Color color = Color::White(); // tint of images, colour of fills and labels
    bool inputEnabled = true;     // false turns off pointer input for this node and everything below it

    // --- tree ---
    Node& AddChild(std::unique_ptr<Node> child);
    template <class T, class... Args>
    T& Create(Args&&... args) {
        return static_cast<T&>(AddChild(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Marks the node for removal; it stops drawing and taking input at once and is deleted between
    // frames, so a handler may destroy the button that called it.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }
    void DestroyChildren();
    void SweepDestroyed();
    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    Node* Find(std::string_view childName);          // this node or any below it, depth first
    Node* FindChild(std::string_view childName) const;  // a direct child
    template <class T>
    T* FindAs(std::string_view childName) {
        return dynamic_cast<T*>(Find(childName));
    }
    // The children in drawing order.
    std::vector<Node*> ChildrenInDrawOrder() const;

    // --- geometry ---
    Vec2 Size() const;
    Affine LocalTransform() const;
    Affine WorldTransform() const;
    Rect LocalRect() const { const Vec2 s = Size(); return {0.0f, 0.0f, s.x, s.y}; }
    bool IsVisibleInTree() const;
    bool IsInputEnabledInTree() const;
    float OpacityInTree() const;
    bool ContainsPoint(Vec2 canvasPoint) const;

    // --- animation ---
    Animator& Animation();  // made on first use
    Animator* AnimationIfAny() const { return animator.get(); }

    // --- drawing and input ---
    virtual void DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const;
    // Where on the canvas this node and everything below it may draw, when that is only in some places
    // (a card partly hidden behind cards in front of it): it is then drawn once inside each rectangle,
    // clipped to it, and not at all when there is none. The rectangles must not share a pixel, or what
    // is drawn in both is drawn twice. No answer (the default): wherever it falls.
    virtual std::optional<std::vector<Rect>> DrawRegions(const ICanvas& /*canvas*/, const Affine& /*world*/) const {
        return std::nullopt;
    }
    // A node that takes pointer presses; it also hides from the pointer whatever lies below it.
    virtual bool TakesPointer() const { return false; }
    // A node that takes no presses itself but still keeps them from what lies below (a modal cover).
    bool blocksPointer = false;
    virtual void OnPointerDown(const PointerEvent& /*e*/, const ErrorBoundary& /*boundary*/) {}
    // The pointer moved while this node holds its press (and the press is not cancelled); `inside`
    // tells whether it is over the node.
    virtual void OnPointerMove(const PointerEvent& /*e*/, bool /*inside*/, const ErrorBoundary& /*boundary*/) {}
    virtual void OnPointerUp(const PointerEvent& /*e*/, bool /*inside*/, const ErrorBoundary& /*boundary*/) {}
    virtual void OnPointerCancel(const ErrorBoundary&) {}
    // Whether a press survives the pointer sliding off the node (shop goods that count a held press, a
    // slider): the node then hears the moves outside too, and its release tells whether it ended inside.
    // Otherwise sliding off cancels the press.
    bool keepsPressOutside = false;

    // --- drags ---
    // A node that drags (a scroll view) watches every press that starts on it or on a node below it.
    // Once that pointer has gone more than InputRouter::DRAG_THRESHOLD from where it went down, the
    // nearest such node, from the pressed one up, that wants a drag in that direction takes it: the press
    // underneath is cancelled (no tap) and the moves go to the drag until the release.
    virtual bool WantsDrag(Vec2 /*delta*/) const { return false; }
    // A press that lands on a node below this one may be taken by this node instead (a list in a fling
    // stops at a touch, and the row under the finger hears nothing); the nearest node, from the pressed
    // one up, that returns true takes the press as if it had been pressed itself.
    virtual bool InterceptsPress(const PointerEvent& /*e*/) const { return false; }
    // `origin`: where the pointer went down.
    virtual void OnDragStart(Vec2 /*origin*/, const ErrorBoundary& /*boundary*/) {}
    virtual void OnDragMove(const PointerEvent& /*e*/, const ErrorBoundary& /*boundary*/) {}
    // `cancelled`: the drag did not end by a release (a scene change, the node hidden or disabled).
    virtual void OnDragEnd(const PointerEvent& /*e*/, bool /*cancelled*/, const ErrorBoundary& /*boundary*/) {}

    // A mouse wheel turned over this node or one below it, in notches (positive: away from the user, to
    // see what is above); true when the node used it, otherwise it goes on to the node above.
    virtual bool OnWheel(float /*notches*/, const ErrorBoundary& /*boundary*/) { return false; }

    // Children draw only inside this node's rectangle (its bounds on the canvas when it is turned) and
    // take the pointer only there.
    bool clipChildren = false;
    // Children whose own rectangle lies wholly outside the clip in force are not drawn at all (the rows
    // of a long list): for children that draw nothing beyond their rectangle.
    bool cullsChildren = false;
    // The node and everything below it are drawn as one picture inside the node's rectangle, laid over
    // what is below at the node's opacity in the tree: a faded group shows nothing of its own parts
    // through each other (a back-row card's words through its face). Where the canvas keeps such
    // pictures, one that does not change between frames is drawn as a single copy.
    bool drawsAsOneLayer = false;
    // With `drawsAsOneLayer`: the group covers its whole rectangle with opaque drawing (the stone of a
    // view, under everything in it). Where the canvas keeps pictures, it keeps this one without an alpha
    // channel and lays it down without blending; while the group changes from frame to frame (and on a
    // graphics card, always) its parts are drawn directly instead, which at full opacity gives the
    // same pixels.
    bool layerIsOpaque = false;

    // --- per frame ---
    // Called once a frame, after the animations, for nodes that set `ticks` (scrolling, flinging).
    bool ticks = false;
    virtual void Tick(float /*dt*/, const ErrorBoundary& /*boundary*/) {}
    // True while the node moves by itself, so the frame loop keeps drawing.
    virtual bool IsMoving() const { return false; }

    // Lets a pointer router notice that a node it holds has gone.
    std::weak_ptr<const bool> LifeToken() const { return life; }

private:
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::unique_ptr<Animator> animator;
    std::shared_ptr<const bool> life = std::make_shared<const bool>(true);
    bool destroyed = false;
};

// A weak reference to a node: empty once the node is deleted or marked for removal.
class NodeRef {
public:
    NodeRef() = default;
    explicit NodeRef(Node* target) : node(target), token(target ? target->LifeToken() : std::weak_ptr<const bool>{}) {}
    Node* Get() const { return (node && !token.expired() && !node->IsDestroyed()) ? node : nullptr; }

private:
    Node* node = nullptr;
    std::weak_ptr<const bool> token;
};

// Draws a tree: every visible node, parents below children.
void DrawTree(const Node& root, ICanvas& canvas);

// The topmost node that takes or blocks the pointer at this point, if any.
Node* HitTest(Node& root, Vec2 canvasPoint);

// A plain filled rectangle in `color` (backgrounds, covers, bars).
class Panel : public Node {
public:
    using Node::Node;
    void DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const override;
};

}  // namespace qb::ui
