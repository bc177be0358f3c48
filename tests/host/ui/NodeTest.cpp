/*
 * Checks the node tree that layout, drawing and input share: world transforms, lookup and removal,
 * sibling order, inherited opacity and visibility, hit tests and clipping. Geometry is checked by
 * mapping points through a node's world transform or by pressing at chosen points. Drawing is
 * checked by running DrawTree into canvases that record the clip in force instead of painting.
 * Most tests use a 720 x 1280 root at the origin, so a centred child has its middle at (360, 640).
 */
#include "host/ui/Node.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/null/RecordingCanvas.h"
#include "host/ui/Button.h"
#include "host/ui/UiTestSupport.h"

namespace qb::ui {
namespace {

// Compares with a small tolerance, because rotation goes through sine and cosine and does not give
// exact floats.
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

// The canvas: 720 x 1280 with its origin at the top-left corner.
struct Root : Node {
    Root() : Node("Root") {
        anchor = {0, 0};
        pivot = {0, 0};
        size = {720, 1280};
    }
};

TEST(NodeTest, PlacesAChildByParentAnchorPositionAndOwnPivot) {
    Root root;
    Node& child = root.Create<Node>("Child");
    child.anchor = {1.0f, 0.0f};  // top-right corner of the parent
    child.pivot = {1.0f, 0.0f};
    child.position = {-10.0f, 20.0f};
    child.size = {100.0f, 50.0f};
    // The parent's anchor point is (720, 0), and the position moves it to (710, 20). The child's
    // top-right corner goes there, so its left edge is at 710 - 100 = 610.
    const Affine w = child.WorldTransform();
    ExpectNear(w.Apply({0, 0}), {610.0f, 20.0f});
    ExpectNear(w.Apply({100, 50}), {710.0f, 70.0f});
}

TEST(NodeTest, ScaleAndRotationTurnAboutThePivot) {
    Root root;
    Node& child = root.Create<Node>("Child");  // centred on the parent
    child.size = {100.0f, 20.0f};
    child.scale = {2.0f, 2.0f};
    child.rotation = 90.0f;
    const Affine w = child.WorldTransform();
    ExpectNear(w.Apply({50, 10}), {360.0f, 640.0f});  // the pivot stays put
    // The point is 50 to the right of the pivot. Scaled by 2 that is 100, and the quarter turn
    // points it down, to y 640 + 100 = 740. With y growing downwards, positive angles turn
    // clockwise.
    ExpectNear(w.Apply({100, 10}), {360.0f, 740.0f});  // the right end now points down, twice as far
}

TEST(NodeTest, ANodeThatFillsItsParentFollowsItsSize) {
    Root root;
    Node& panel = root.Create<Node>("Panel");
    panel.size = {200, 300};
    Node& fill = panel.Create<Node>("Fill");
    fill.fillParent = true;
    EXPECT_EQ(fill.Size(), (Vec2{200, 300}));
    // The filling child stores no copy of the parent's size: the new size shows on the next read,
    // with no layout call between.
    panel.size = {50, 60};
    EXPECT_EQ(fill.Size(), (Vec2{50, 60}));
    ExpectNear(fill.WorldTransform().Apply({0, 0}), panel.WorldTransform().Apply({0, 0}));
}

TEST(NodeTest, FindsByNameAndDestroyedNodesGoBetweenFrames) {
    Root root;
    Node& a = root.Create<Node>("A");
    a.Create<Node>("Deep");
    root.Create<Node>("B");
    ASSERT_NE(root.Find("Deep"), nullptr);
    // FindChild looks at direct children only, while Find searches the whole subtree.
    EXPECT_EQ(root.FindChild("Deep"), nullptr);

    NodeRef ref(&a);
    a.Destroy();
    EXPECT_EQ(ref.Get(), nullptr);       // gone for input and lookups at once
    // Only the parent was destroyed, but a lookup no longer enters its subtree, so the descendant
    // is gone too.
    EXPECT_EQ(root.Find("Deep"), nullptr);
    // Keeping the node until the sweep lets a handler destroy its own node without freeing it in
    // the middle of the call.
    EXPECT_EQ(root.Children().size(), 2u);  // still in memory until the sweep
    root.SweepDestroyed();
    ASSERT_EQ(root.Children().size(), 1u);
    EXPECT_EQ(root.Children()[0]->name, "B");
}

TEST(NodeTest, DrawOrderSortsSiblingsAndKeepsInsertionOrderOnTies) {
    Root root;
    root.Create<Node>("first").drawOrder = 1;
    root.Create<Node>("second").drawOrder = 0;
    root.Create<Node>("third").drawOrder = 1;
    std::vector<std::string> names;
    for (const Node* n : root.ChildrenInDrawOrder()) names.push_back(n->name);
    // "first" and "third" tie at 1 and keep the order in which they were created, so the sort must
    // be stable.
    EXPECT_THAT(names, ::testing::ElementsAre("second", "first", "third"));
}

TEST(NodeTest, OpacityAndVisibilityCarryDownTheTree) {
    Root root;
    Node& group = root.Create<Node>("Group");
    group.opacity = 0.5f;
    Node& child = group.Create<Node>("Child");
    child.opacity = 0.5f;
    // Opacity multiplies down the tree: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(child.OpacityInTree(), 0.25f);
    EXPECT_TRUE(child.IsVisibleInTree());
    group.visible = false;
    EXPECT_FALSE(child.IsVisibleInTree());
}

TEST(NodeTest, HitTestFindsTheTopmostPressableNode) {
    Root root;
    Button& below = root.Create<Button>("Below");
    below.size = {200, 200};
    Button& above = root.Create<Button>("Above");
    above.size = {100, 100};
    above.drawOrder = 1;
    EXPECT_EQ(HitTest(root, {360, 640}), &above);
    // x 280 is left of the small button's edge at 310 but inside the large one, which starts at
    // 260.
    EXPECT_EQ(HitTest(root, {360 - 80, 640}), &below);  // outside the small one
    EXPECT_EQ(HitTest(root, {10, 10}), nullptr);

    above.visible = false;
    EXPECT_EQ(HitTest(root, {360, 640}), &below);
    above.visible = true;
    // Lets the press through to the node below, unlike a button with enabled set to false, which
    // still shields what lies under it.
    above.inputEnabled = false;
    EXPECT_EQ(HitTest(root, {360, 640}), &below);

    Node& cover = root.Create<Node>("Cover");
    cover.fillParent = true;
    cover.drawOrder = 5;
    EXPECT_EQ(HitTest(root, {360, 640}), &below);  // a plain node lets presses through
    cover.blocksPointer = true;
    EXPECT_EQ(HitTest(root, {360, 640}), &cover);
}

TEST(NodeTest, HitTestFollowsRotationAndScale) {
    Root root;
    Button& bar = root.Create<Button>("Bar");
    bar.size = {300, 20};
    EXPECT_EQ(HitTest(root, {360 + 140, 640}), &bar);
    EXPECT_EQ(HitTest(root, {360, 640 + 140}), nullptr);
    // The bar's long side now runs from y 490 to 790, so the two test points swap their results.
    bar.rotation = 90.0f;
    EXPECT_EQ(HitTest(root, {360 + 140, 640}), nullptr);
    EXPECT_EQ(HitTest(root, {360, 640 + 140}), &bar);
    // Half of 300 is 150, and halved again it is 75. 140 from the centre now misses, while 70
    // still hits.
    bar.scale = {0.5f, 0.5f};
    EXPECT_EQ(HitTest(root, {360, 640 + 140}), nullptr);
    EXPECT_EQ(HitTest(root, {360, 640 + 70}), &bar);
}

TEST(NodeTest, ZeroScaleNeverTakesAPress) {
    Root root;
    Button& b = root.Create<Button>("B");
    // A zero scale squeezes the node to a point, and its transform has no inverse to map a press
    // back with. Even a press exactly on the pivot must find nothing.
    b.scale = {0.0f, 0.0f};
    EXPECT_EQ(HitTest(root, {360, 640}), nullptr);
}

TEST(NodeTest, ClippingNodesClipTheirChildrenToTheirRectanglesOneInsideTheOther) {
    Node root("Root");
    root.anchor = {0, 0};
    root.pivot = {0, 0};
    root.size = {720, 1280};
    // Gives the node a top-left anchor and pivot, so the rectangle reads directly in its parent's
    // coordinates.
    auto place = [](Node& n, Rect r) -> Node& {
        n.anchor = {0, 0};
        n.pivot = {0, 0};
        n.position = {r.x, r.y};
        n.size = {r.w, r.h};
        return n;
    };
    Node& outer = place(root.Create<Node>("Outer"), {100, 100, 300, 300});
    outer.clipChildren = true;
    Node& inner = place(outer.Create<Panel>("Inner"), {200, 200, 300, 300});  // 300..600 on the canvas
    inner.clipChildren = true;
    place(inner.Create<Panel>("Deep"), {0, 0, 50, 50});
    Node& turned = place(root.Create<Panel>("Turned"), {500, 800, 100, 100});
    turned.clipChildren = true;
    // Replaces the pivot that place() set, so the position (500, 800) now marks the centre and the
    // square turns about it.
    turned.pivot = {0.5f, 0.5f};
    turned.rotation = 45.0f;
    place(turned.Create<Panel>("In turned"), {0, 0, 10, 10});
    place(root.Create<Panel>("After"), {0, 0, 10, 10});

    test::FakeTextEngine text;
    RecordingCanvas canvas(text);
    DrawTree(root, canvas);
    // Five and not six: Outer is a plain node, which draws nothing itself but still clips its
    // children.
    ASSERT_EQ(canvas.drawn.size(), 5u);
    EXPECT_EQ(canvas.drawn[0].clip, (Rect{100, 100, 300, 300}));  // Inner, clipped by Outer
    // Outer covers 100..400 and Inner 300..600 on both axes, which leaves 300..400, a square of
    // 100.
    EXPECT_EQ(canvas.drawn[1].clip, (Rect{300, 300, 100, 100}));  // Deep: both clips at once
    EXPECT_FALSE(canvas.drawn[2].clip.has_value());               // Turned itself
    const Rect& bounds = *canvas.drawn[3].clip;                   // a turned clip clips to its bounds
    // A square of side 100 turned by 45 degrees is as wide as its diagonal, about 141.4.
    EXPECT_NEAR(bounds.w, 100.0f * std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(bounds.x + bounds.w * 0.5f, 500.0f, 1e-3f);
    EXPECT_FALSE(canvas.drawn[4].clip.has_value());  // every clip was taken off again
    // Outer and Inner are the deepest nesting; the clip of Turned is pushed only after both were
    // popped.
    EXPECT_EQ(canvas.deepest, 2u);
    EXPECT_EQ(canvas.unbalancedPops, 0);

    // What is clipped away takes no press either.
    auto& below = inner.Create<Button>("Button");
    place(below, {-250, -250, 100, 100});  // 50..150: outside Outer
    EXPECT_EQ(HitTest(root, {100, 100}), nullptr);
    below.position = {50, 50};  // 350..450: inside Inner but only partly inside Outer
    EXPECT_EQ(HitTest(root, {360, 360}), &below);
    // The point is on the button and inside Inner, but past Outer's edge at 400, so the outer clip
    // alone rejects it.
    EXPECT_EQ(HitTest(root, {420, 420}), nullptr);
}

// A panel that draws, with its children, only in the rectangles it names (a card behind others).
class RegionPanel final : public Panel {
public:
    using Panel::Panel;
    // No value means draw once without regions, while an empty list means draw nowhere. The two
    // must not be confused.
    std::optional<std::vector<Rect>> regions;
    std::optional<std::vector<Rect>> DrawRegions(const ICanvas&, const Affine&) const override { return regions; }
};

TEST(NodeTest, ANodeThatNamesRegionsIsDrawnWithItsChildrenOnceInsideEachAndNowhereWhenItNamesNone) {
    Node root("Root");
    root.anchor = {0, 0};
    root.pivot = {0, 0};
    root.size = {720, 1280};
    // Gives the undivided drawing a clip to record, and later cuts the regions that reach past the
    // canvas.
    root.clipChildren = true;
    auto& card = root.Create<RegionPanel>("Card");
    card.Create<Panel>("Face");
    test::FakeTextEngine text;
    {
        RecordingCanvas canvas(text);
        DrawTree(root, canvas);
        ASSERT_EQ(canvas.drawn.size(), 2u);  // no regions named: drawn once, wherever it falls
        EXPECT_EQ(canvas.drawn[0].clip, (Rect{0, 0, 720, 1280}));
    }
    // Two regions, one reaching past the root's clip, and one wholly outside it.
    card.regions = std::vector<Rect>{{10, 10, 100, 50}, {700, 1200, 100, 100}, {800, 0, 10, 10}};
    {
        RecordingCanvas canvas(text);
        DrawTree(root, canvas);
        // Two nodes in each of two regions. The third region starts at x 800, outside the root,
        // and adds nothing.
        ASSERT_EQ(canvas.drawn.size(), 4u);
        EXPECT_EQ(canvas.drawn[0].clip, (Rect{10, 10, 100, 50}));
        EXPECT_EQ(canvas.drawn[1].clip, (Rect{10, 10, 100, 50}));  // its child inside the same region
        // The region runs to (800, 1300) but the root ends at (720, 1280), which leaves 20 by 80.
        EXPECT_EQ(canvas.drawn[2].clip, (Rect{700, 1200, 20, 80}));
        EXPECT_EQ(canvas.drawn[3].clip, (Rect{700, 1200, 20, 80}));
        EXPECT_EQ(canvas.unbalancedPops, 0);
        EXPECT_EQ(canvas.ClipDepth(), 0u);
    }
    card.regions = std::vector<Rect>{};
    {
        RecordingCanvas canvas(text);
        DrawTree(root, canvas);
        EXPECT_TRUE(canvas.drawn.empty());
    }
}

// A canvas that keeps layers and writes down, for each, the clip it is laid down in and what it holds.
class LayerCanvas final : public ICanvas {
public:
    struct Laid {
        std::optional<Rect> clip;
        int32_t fills = 0;
    };
    float PixelsPerUnit() const override { return 1.0f; }
    ITextEngine& Text() override { return text; }
    void FillQuad(const Quad&, Color) override {
        // Counts only fills made while a layer is open; anything drawn straight to the canvas is
        // ignored.
        if (open) ++open->fills;
    }
    void DrawSprite(const std::string&, const Quad&, Color) override {}
    void DrawText(const std::string&, int32_t, std::string_view, const Quad&, Color) override {}
    void PushClip(const Rect& r) override { clips.push_back(r); }
    void PopClip() override { clips.pop_back(); }
    bool BeginLayer(const Rect&, float, bool) override {
        open = Laid{};
        // Tells the caller that the layer was accepted, so its drawing is gathered here until
        // EndLayer.
        return true;
    }
    void EndLayer() override {
        // Reads the clip when the layer closes, because that is the one it is laid down in; a clip
        // pushed and popped inside the layer leaves no trace. Only the top of the stack is taken,
        // with no intersection here.
        open->clip = clips.empty() ? std::nullopt : std::optional<Rect>(clips.back());
        laid.push_back(*open);
        open.reset();
    }
    std::vector<Laid> laid;

private:
    test::FakeTextEngine text;
    std::vector<Rect> clips;
    std::optional<Laid> open;
};

TEST(NodeTest, ALayerDrawnInRegionsIsTheWholePictureLaidDownInEachRegion) {
    Node root("Root");
    root.anchor = {0, 0};
    root.pivot = {0, 0};
    root.size = {720, 1280};
    auto& card = root.Create<RegionPanel>("Card");
    card.anchor = {0, 0};
    card.pivot = {0, 0};
    card.size = {200, 100};
    card.drawsAsOneLayer = true;
    // Lets the card skip children outside the area being drawn, which is what could leave a layer
    // incomplete.
    card.cullsChildren = true;
    auto& low = card.Create<Panel>("Low");
    low.anchor = {0, 0};
    low.pivot = {0, 0};
    low.position = {0, 80};
    low.size = {200, 20};
    // The child covers y 80..100. The first region ends at y 50 and misses it, while the second
    // reaches down to 100 and shows part of it.
    card.regions = std::vector<Rect>{{0, 0, 200, 50}, {150, 50, 50, 50}};
    LayerCanvas canvas;
    DrawTree(root, canvas);
    ASSERT_EQ(canvas.laid.size(), 2u);
    // Two fills even in the first region show that the child was not culled against the region:
    // the layer holds the full picture, and only its laying down is clipped.
    for (const LayerCanvas::Laid& l : canvas.laid) EXPECT_EQ(l.fills, 2);  // the card and its child, in both
    EXPECT_EQ(canvas.laid[0].clip, (Rect{0, 0, 200, 50}));
    EXPECT_EQ(canvas.laid[1].clip, (Rect{150, 50, 50, 50}));
}

}  // namespace
}  // namespace qb::ui
