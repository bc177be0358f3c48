// Text that follows its node's scale, text effects, nine-slice and perspective meshes, blending.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "host/ui/Animator.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/NineSlice.h"
#include "host/ui/PerspectivePlane.h"
#include "host/ui/RecordingCanvas.h"

namespace qb::ui {
namespace {

using test::RecordingCanvas;

// Compares all four edges, with a hundredth of a unit of slack for float rounding.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float slack = 0.01f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

// A one-line label filling a 400 by 90 panel inside a scaled group. The text may shrink but not
// wrap, so its width is what shows whether it fits. The pointers refer to nodes in the tree under
// root and are good only while this object lives.
struct ScaledPanel {
    Node root{"root"};
    Node* group = nullptr;
    Panel* panel = nullptr;
    Label* label = nullptr;

    explicit ScaledPanel(float scale) {
        root.size = {720, 1280};
        group = &root.Create<Node>("Group");
        group->size = {720, 1280};
        group->scale = {scale, scale};
        panel = &group->Create<Panel>("Plate");
        panel->size = {400, 90};
        label = &panel->Create<Label>("Name", "The Knight of the Long Road");
        label->fillParent = true;
        label->style.size = 30.0f;
        label->style.shrinkToFit = true;
        label->style.wrap = false;
    }
};

class ScaledLabelTest : public ::testing::TestWithParam<std::pair<float, float>> {};

// The parameters are the group's scale and the canvas's pixels per unit. They vary separately,
// because the text's pixel size depends on both while the panel's place on the canvas depends on
// the scale alone.
TEST_P(ScaledLabelTest, ALabelUnderAScaledParentStaysInsideItsPanel) {
    const auto [scale, ppu] = GetParam();
    ScaledPanel scene(scale);
    RecordingCanvas canvas(ppu);
    DrawTree(scene.root, canvas);
    ASSERT_FALSE(canvas.texts.empty());
    // The panel's rectangle is carried through all its parents' transforms, so it can be compared
    // directly with the drawn text's bounds.
    const Rect plate = scene.panel->WorldTransform().MapRect(scene.panel->LocalRect()).Bounds();
    float right = 0.0f;
    for (const auto& run : canvas.texts) {
        const Rect drawn = canvas.TextBounds(run);
        EXPECT_TRUE(Inside(drawn, plate)) << "\"" << run.text << "\" at " << drawn.x << "," << drawn.y << " " << drawn.w
                                          << "x" << drawn.h << " outside " << plate.x << "," << plate.y << " " << plate.w
                                          << "x" << plate.h;
        right = std::max(right, drawn.x + drawn.w);
    }
    // And it fills the plate about as it does unscaled, rasterized at the smaller size (sharp, not shrunk).
    EXPECT_GT(right - plate.x, plate.w * 0.8f);
    // A second, unscaled panel drawn at the same pixel density gives the size to compare with.
    const int32_t unscaled = [&] {
        ScaledPanel flat(1.0f);
        RecordingCanvas c(ppu);
        DrawTree(flat.root, c);
        return c.texts.front().pixelSize;
    }();
    // The 1.5 pixels allow for the scale being rounded down to a step (0.8 becomes 0.78125) and
    // for pixel sizes being whole numbers.
    EXPECT_NEAR(static_cast<float>(canvas.texts.front().pixelSize), static_cast<float>(unscaled) * scale, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledLabelTest,
                         ::testing::Values(std::pair{0.8f, 1.0f}, std::pair{0.9f, 1.0f}, std::pair{0.8f, 0.75f},
                                           std::pair{0.55f, 1.5f}, std::pair{1.25f, 0.5f}));

TEST(ScaledLabelTest, WithoutFollowingTheScaleTheLabelWouldSpill) {
    // The same plate at 0.8, laid out as if unscaled: what the label drew before it followed its scale.
    ScaledPanel scene(0.8f);
    RecordingCanvas canvas(1.0f);
    // Asks for the layout directly with a density of 1, leaving out the group's 0.8. The text is
    // then fitted to the panel's own 400 units, while the scaled plate is only 320 wide.
    const TextLayout& full = scene.label->Layout(canvas.engine, 1.0f);
    const float drawnWidth = full.extent.x;  // rasterized at full size, placed from the scaled origin
    const Rect plate = scene.panel->WorldTransform().MapRect(scene.panel->LocalRect()).Bounds();
    EXPECT_GT(drawnWidth, plate.w);
}

// Steps are 1/32 wide: 0.8 x 32 = 25.6 gives 25/32, and 0.01 x 32 = 0.32 gives 0. The rotated case
// must yield 0.75 all the same, so the scale has to come from the length of the axes and not from
// single matrix entries.
TEST(TextScaleStepTest, RoundsDownToStepsAndTakesTheSmallerAxis) {
    struct Case {
        Affine world;
        float step;
    };
    for (const Case& c : {Case{Affine::Scale({1, 1}), 1.0f}, Case{Affine::Scale({0.8f, 0.8f}), 25.0f / 32.0f},
                          Case{Affine::Scale({0.9f, 0.5f}), 0.5f}, Case{Affine::Rotate(30) * Affine::Scale({0.75f, 0.75f}), 0.75f},
                          Case{Affine::Scale({0.01f, 0.01f}), 0.0f}, Case{Affine::Scale({2, 2}), 2.0f}}) {
        EXPECT_FLOAT_EQ(TextScaleStep(c.world), c.step);
    }
}

TEST(ScaledLabelTest, AZoomLaysTheTextOutOncePerStepAndKeepsTheLastFew) {
    // Counts measurements, which stand for layout work; the extents only need to grow with the
    // pixel size.
    struct CountingEngine final : ITextEngine {
        int calls = 0;
        TextExtent Measure(const std::string&, int32_t px, std::string_view) override {
            ++calls;
            return {static_cast<float>(px), static_cast<float>(px), static_cast<float>(px)};
        }
    } engine;
    Label label("L", "zoom");
    // Swings between two densities, as a zoom going in and out would, so both layouts are in the
    // label's store when the count is taken.
    for (const float ppu : {1.0f, 0.5f, 1.0f, 0.5f}) label.Layout(engine, ppu);
    const int afterTwo = engine.calls;
    label.Layout(engine, 1.0f);
    label.Layout(engine, 0.5f);
    // No new measurement means that neither layout pushed the other out.
    EXPECT_EQ(engine.calls, afterTwo);
}

TEST(TextEffectTest, ShadowAndOutlineAreDrawnUnderTheTextInTheirColours) {
    Node root("root");
    root.size = {720, 1280};
    auto& label = root.Create<Label>("Banner", "Boss");
    label.size = {300, 80};
    label.color = {255, 255, 255, 128};
    label.effect.shadow = {0, 0, 0, 255};
    label.effect.offset = {3, 4};
    label.effect.outline = {200, 0, 0, 255};
    RecordingCanvas canvas(2.0f);
    DrawTree(root, canvas);
    // The order matters, since later runs cover earlier ones: index 0 is the shadow, 1 to 8 are
    // the outline and the last is the text itself.
    ASSERT_EQ(canvas.texts.size(), 10u);  // shadow, eight outline copies, the text
    const auto& text = canvas.texts.back();
    EXPECT_EQ(text.color, (Color{255, 255, 255, 128}));
    // The shadow's offset is in canvas units, so the density of 2 does not change it.
    EXPECT_NEAR(canvas.texts[0].quad.p[0].x - text.quad.p[0].x, 3.0f, 1e-3f);
    EXPECT_NEAR(canvas.texts[0].quad.p[0].y - text.quad.p[0].y, 4.0f, 1e-3f);
    EXPECT_EQ(canvas.texts[0].color, (Color{0, 0, 0, 128}));  // the label's opacity carries over
    for (size_t i = 1; i < 9; ++i) {
        // Measured as a straight distance, so the diagonal copies must lie as far out as the ones
        // beside, above and below the text.
        const float d = std::hypot(canvas.texts[i].quad.p[0].x - text.quad.p[0].x, canvas.texts[i].quad.p[0].y - text.quad.p[0].y);
        EXPECT_NEAR(d, 1.0f, 1e-3f) << "2 px at 2 px a unit";
        EXPECT_EQ(canvas.texts[i].color.r, 200);
    }
}

TEST(NineSliceTest, CornersKeepTheirSizeAndBordersShrinkWhenThePanelIsSmallerThanThem) {
    std::vector<Vertex> v;
    std::vector<int32_t> idx;
    NineSliceMesh({10, 20, 200, 100}, {16, 8, 16, 8}, {0.25f, 0.25f, 0.25f, 0.25f}, v, idx);
    // A grid of four by four points, stored row by row, makes nine cells of two triangles each: 9
    // x 6 = 54 indices.
    ASSERT_EQ(v.size(), 16u);
    EXPECT_EQ(idx.size(), 54u);
    // The left border ends at 10 + 16 = 26 and the right one begins at 210 - 16 = 194. Index 5 is
    // the second point of the second row, the inner corner of the top left piece.
    EXPECT_EQ(v[1].position, (Vec2{26, 20}));
    EXPECT_EQ(v[2].position, (Vec2{194, 20}));
    EXPECT_EQ(v[5].position, (Vec2{26, 28}));
    EXPECT_EQ(v[15].position, (Vec2{210, 120}));
    EXPECT_EQ(v[5].uv, (Vec2{0.25f, 0.25f}));
    EXPECT_EQ(v[10].uv, (Vec2{0.75f, 0.75f}));
    // Uses the same vectors again: the new mesh replaces the old one. Two borders of 16 need 32
    // but only 20 are there, so both shrink to 10 and the middle column has no width.
    NineSliceMesh({0, 0, 20, 100}, {16, 8, 16, 8}, {0.25f, 0.25f, 0.25f, 0.25f}, v, idx);
    EXPECT_FLOAT_EQ(v[1].position.x, 10.0f);  // the corners meet in the middle
    EXPECT_FLOAT_EQ(v[2].position.x, 10.0f);
}

// The blend mode is canvas state that later nodes would inherit, so the node has to restore it
// after drawing.
TEST(NineSliceTest, TheNodeDrawsItsBordersAtItsScaleAndBlendsAsAsked) {
    Node root("root");
    root.size = {720, 1280};
    auto& frame = root.Create<NineSliceImage>("Frame", "ui-frame", Insets{12, 12, 12, 12});
    frame.size = {300, 200};
    frame.blend = BlendMode::Additive;
    RecordingCanvas canvas;
    DrawTree(root, canvas);
    ASSERT_EQ(canvas.shapes.size(), 1u);
    EXPECT_EQ(canvas.shapes[0].kind, "nine");
    EXPECT_EQ(canvas.shapes[0].border, (Insets{12, 12, 12, 12}));
    EXPECT_EQ(canvas.shapes[0].blend, BlendMode::Additive);
    EXPECT_EQ(canvas.blend, BlendMode::Alpha);  // put back after the node
}

TEST(BlendTest, AGlowImageAddsItsLightAndThenAlphaBlendingReturns) {
    Node root("root");
    root.size = {720, 1280};
    auto& glow = root.Create<Image>("Glow", "spark");
    glow.blend = BlendMode::Additive;
    // A plain panel drawn next: it would light up the picture instead of covering it if the glow's
    // mode leaked.
    root.Create<Panel>("After");
    RecordingCanvas canvas;
    DrawTree(root, canvas);
    ASSERT_EQ(canvas.shapes.size(), 2u);
    EXPECT_EQ(canvas.shapes[0].blend, BlendMode::Additive);
    EXPECT_EQ(canvas.shapes[1].blend, BlendMode::Alpha);
}

// A strip has four vertices of its own; the first lies on its near edge and the last on its far
// edge.
float VAt(const PerspectiveMesh& mesh, size_t strip, bool farSide) {
    return mesh.vertices[strip * 4 + (farSide ? 3 : 0)].uv.y;
}

// The floor is cut into 12 rows and cut again wherever the texture starts over. That way a strip's
// v stays between 0 and 1, and no strip has to run across the jump from one repeat to the next.
TEST(PerspectiveMeshTest, RowsForeshortenAndNoPieceCrossesARepeat) {
    const Quad floor{{Vec2{300, 500}, Vec2{420, 500}, Vec2{720, 1280}, Vec2{0, 1280}}};
    const PerspectiveMesh mesh = BuildPerspectiveMesh(floor, 4.0f, 3.0f, 0.25f, 12, Color::White(), Color{0, 0, 0, 255});
    ASSERT_EQ(mesh.vertices.size() % 4, 0u);
    const size_t strips = mesh.vertices.size() / 4;
    EXPECT_EQ(strips, 12u + 3u);  // three repeat boundaries (v = 1, 2, 3 on the way from 0.25 to 3.25)
    for (size_t i = 0; i < strips; ++i) {
        EXPECT_GE(VAt(mesh, i, false), VAt(mesh, i, true)) << "v goes up the picture within a piece " << i;
        EXPECT_GE(VAt(mesh, i, true), 0.0f);
        EXPECT_LE(VAt(mesh, i, false), 1.0f);
    }
    // The first repeat (nearest) takes far more of the screen's height than the last.
    std::vector<float> boundaries;
    // A strip whose near edge has v at 1 begins a new repeat. The first strip is skipped, as it
    // starts at the picture's edge.
    for (size_t i = 1; i < strips; ++i) {
        if (VAt(mesh, i, false) > 0.999f) boundaries.push_back(mesh.vertices[i * 4].position.y);
    }
    ASSERT_EQ(boundaries.size(), 3u);
    // Screen y grows towards the viewer, so the distance from 1280 is the height of the nearest
    // stretch. It is only part of a repeat, yet it must be over twice as tall as a whole one
    // further back.
    EXPECT_GT(1280.0f - boundaries[0], 2.0f * (boundaries[1] - boundaries[2]));
    // Light from near to far.
    EXPECT_EQ(mesh.vertices.front().color, Color::White());
    EXPECT_LT(mesh.vertices.back().color.r, 10);
}

// Scrolls of 0.4 and 1.4 differ by one repeat, so the cuts and texture coordinates must match
// vertex for vertex. Otherwise the floor would jump each time the scroll passed a whole number.
TEST(PerspectiveMeshTest, ScrollingByAWholeRepeatGivesTheSamePicture) {
    const Quad floor{{Vec2{300, 500}, Vec2{420, 500}, Vec2{720, 1280}, Vec2{0, 1280}}};
    const PerspectiveMesh a = BuildPerspectiveMesh(floor, 3.0f, 2.0f, 0.4f, 8, Color::White(), Color::White());
    const PerspectiveMesh b = BuildPerspectiveMesh(floor, 3.0f, 2.0f, 1.4f, 8, Color::White(), Color::White());
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    for (size_t i = 0; i < a.vertices.size(); ++i) {
        EXPECT_NEAR(a.vertices[i].position.y, b.vertices[i].position.y, 1e-3f);
        EXPECT_NEAR(a.vertices[i].uv.y, b.vertices[i].uv.y, 1e-4f);
    }
}

TEST(PerspectivePlaneTest, ScrollsWithTheFramesItIsGiven) {
    Node root("root");
    root.size = {720, 1280};
    auto& plane = root.Create<PerspectivePlane>("Floor");
    plane.fillParent = true;
    plane.texture = "corridor-floor";
    plane.scrollSpeed = 0.5f;
    // A scroll speed alone counts as a running animation, without any Play, so the application
    // keeps drawing frames for it.
    EXPECT_TRUE(AnyAnimationPlaying(root));
    test::AppFixture f;
    AdvanceAnimations(root, 0.25f, f.app.Boundary());
    AdvanceAnimations(root, 0.25f, f.app.Boundary());
    // Half a second in two steps at 0.5 repeats a second.
    EXPECT_FLOAT_EQ(plane.scroll, 0.25f);
    RecordingCanvas canvas;
    DrawTree(root, canvas);
    ASSERT_EQ(canvas.shapes.size(), 1u);
    EXPECT_EQ(canvas.shapes[0].kind, "triangles");
    EXPECT_EQ(canvas.shapes[0].sprite, "corridor-floor");
    EXPECT_EQ(canvas.shapes[0].indices.size() % 3, 0u);
}

}  // namespace
}  // namespace qb::ui
