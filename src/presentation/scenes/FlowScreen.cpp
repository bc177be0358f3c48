#include "presentation/scenes/FlowScreen.h"

#include <algorithm>

#include "host/ui/Application.h"
#include "host/ui/ICanvas.h"
#include "host/ui/Shapes.h"
#include "presentation/Theme.h"
#include "presentation/text/Localized.h"

namespace qb::presentation {

namespace {

void FillBox(ui::ICanvas& canvas, const ui::Affine& world, ui::Rect r, ui::Color color) {
    canvas.FillQuad(ui::Quad{{world.Apply({r.x, r.y}), world.Apply({r.x + r.w, r.y}), world.Apply({r.x + r.w, r.y + r.h}),
                              world.Apply({r.x, r.y + r.h})}},
                    color);
}

// The backdrop of the screens around the run: deep stone, warmer towards a lantern's glow high in the
// middle, darker at the edges.
class LanternBackdrop final : public ui::Node {
public:
    using Node::Node;
    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override {
        const ui::Vec2 s = Size();
        FillBox(canvas, world, {0, 0, s.x, s.y}, theme::BACKGROUND_DEEP.MultipliedAlpha(alpha));
        constexpr int32_t RINGS = 9;
        for (int32_t i = RINGS; i >= 1; --i) {
            const float t = static_cast<float>(i) / RINGS;
            const float radius = 80.0f + 620.0f * t;
            const auto a = static_cast<uint8_t>(std::min(255.0f, 26.0f * (1.0f - t) + 6.0f));
            ui::FillDisc(canvas, world, {s.x * 0.5f, s.y * 0.36f}, radius, ui::Color{0x3a, 0x2c, 0x1e, a}.MultipliedAlpha(alpha));
        }
        // The floor's joints, far and faint.
        for (int32_t row = 0; row < 6; ++row) {
            const float y = s.y * (0.72f + 0.05f * static_cast<float>(row * row) / 3.0f);
            FillBox(canvas, world, {0, y, s.x, 2}, ui::Color{0x1a, 0x1d, 0x26, 200}.MultipliedAlpha(alpha));
        }
    }
};

}  // namespace

void FlowScreen::Build() {
    Root().DestroyChildren();
    Root().SweepDestroyed();
    auto& backdrop = Root().Create<LanternBackdrop>("Backdrop");
    backdrop.fillParent = true;
    content = &Root().Create<ui::Node>("Content");
    Place(*content, {0, 0, theme::CANVAS_W, theme::CANVAS_H});
    builtFor = Lang();
    built = true;
    BuildScreen();
    Refresh();
}

void FlowScreen::Update(float) {
    if (built && builtFor != Lang()) Build();
    Refresh();
}

ui::Label& FlowScreen::AddLabel(ui::Node& parent, const std::string& nodeName, ui::Rect r, float size, ui::Color color,
                                ui::HorizontalAlign align, bool wrap) {
    auto& l = Place(parent.Create<ui::Label>(nodeName), r);
    l.style.size = size;
    l.style.wrap = wrap;
    l.style.shrinkToFit = true;
    l.style.minSize = theme::TEXT_MIN;
    l.style.horizontal = align;
    l.style.font = ScreenFont(Lang());
    l.color = color;
    return l;
}

ActionButton& FlowScreen::AddButton(ui::Node& parent, const std::string& nodeName, const std::string& action, ui::Rect r,
                                    const std::string& text, std::function<void()> onClick) {
    auto& b = Place(parent.Create<ActionButton>(nodeName, action), r);
    b.Text().text = text;
    b.Text().style.size = theme::TEXT_BODY + 4;
    b.Text().style.font = ScreenFont(Lang());
    b.click.Connect([f = &flow, fn = std::move(onClick)] {
        if (SoundManager* sound = f->Settings().sound) sound->PlaySE(ISoundEffectComponent::SE::select);
        if (fn) fn();
    });
    return b;
}

ui::Node& FlowScreen::AddPanel(ui::Node& parent, const std::string& nodeName, ui::Rect r) {
    // A panel in the one style: the frame, then the fill inset by its width.
    auto& frame = Place(parent.Create<ui::Panel>(nodeName), r);
    frame.color = theme::PANEL_FRAME;
    auto& fill = Place(frame.Create<ui::Panel>(nodeName + "Fill"), {theme::FRAME, theme::FRAME, r.w - 2 * theme::FRAME,
                                                                 r.h - 2 * theme::FRAME});
    fill.color = theme::PANEL;
    return frame;
}

bool FlowScreen::LeaveOnce(float rate, std::function<void()> atCover) {
    if (isOperated) return false;
    if (!flow.Leave(rate, std::move(atCover))) return false;
    isOperated = true;
    return true;
}

bool FlowScreen::LeaveBy(float rate, const std::string& actionId) {
    if (isOperated) return false;
    if (!flow.LeaveBy(rate, actionId)) return false;
    isOperated = true;
    return true;
}

bool FlowScreen::OnBack() {
    const char* id = BackAction();
    return id && Press(id);
}

std::vector<std::string> FlowScreen::OfferedActions() const {
    return OfferedActionIds(Root());
}

ActionButton* FlowScreen::FindButton(const std::string& id) {
    return FindActionButton(Root(), id);
}

bool FlowScreen::Press(const std::string& id) {
    ActionButton* b = FindButton(id);
    if (!b || !b->enabled || !b->IsInputEnabledInTree()) return false;
    b->click.Emit(App().Boundary(), "press " + id);
    return true;
}

}  // namespace qb::presentation
