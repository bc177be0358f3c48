/*
 * Builds and drives the full screens around the run and the windows laid over them. Labels and
 * buttons take the font of the current language when they are made, so a change of language is
 * handled in Update by building all the nodes again. The Back key and callers with an identifier
 * both go through Press, which fires the button's own click signal. A screen leaves through
 * LeaveOnce or LeaveBy, which share the isOperated flag. A window gets its first nodes in Open,
 * and its Update must run each frame to carry its animation on.
 */
#include "presentation/scenes/FlowScreen.h"

#include <algorithm>

#include "host/ui/Animator.h"
#include "host/ui/Application.h"
#include "host/ui/ICanvas.h"
#include "host/ui/Shapes.h"
#include "presentation/Theme.h"
#include "presentation/scenes/ScenesLayout.h"
#include "presentation/text/Localized.h"

namespace qb::presentation {

namespace {

// Maps each corner by itself, so the box follows a node that is turned or scaled.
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
        // Nine discs of one colour overlap, so the glow adds up towards the centre. The outermost
        // (i = 9) has t = 1, radius 700 and alpha 6; the innermost (i = 1) has radius about 149
        // and alpha 29.
        for (int32_t i = RINGS; i >= 1; --i) {
            const float t = static_cast<float>(i) / RINGS;
            const float radius = 80.0f + 620.0f * t;
            const auto a = static_cast<uint8_t>(std::min(255.0f, 26.0f * (1.0f - t) + 6.0f));
            ui::FillDisc(canvas, world, {s.x * 0.5f, s.y * 0.36f}, radius, ui::Color{0x3a, 0x2c, 0x1e, a}.MultipliedAlpha(alpha));
        }
        // The floor's joints, far and faint.
        for (int32_t row = 0; row < 6; ++row) {
            // Squaring the row widens the gaps downwards, as on a floor seen at a slant: row 1
            // lies at about 0.737 of the height, row 2 at 0.787, row 4 at 0.987.
            const float y = s.y * (0.72f + 0.05f * static_cast<float>(row * row) / 3.0f);
            FillBox(canvas, world, {0, y, s.x, 2}, ui::Color{0x1a, 0x1d, 0x26, 200}.MultipliedAlpha(alpha));
        }
    }
};

}  // namespace

// All nodes are replaced, so pointers a screen keeps into its tree must be set again in
// BuildScreen. isOperated is left alone: a rebuild during a scene change does not lift the guard.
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

ui::Label& ScreenParts::AddLabel(ui::Node& parent, const std::string& nodeName, ui::Rect r, float size, ui::Color color,
                                ui::HorizontalAlign align, bool wrap) {
    auto& l = AddLabelAt(parent, nodeName, r, size, color, align, wrap);
    l.style.font = ScreenFont(Lang());
    return l;
}

ActionButton& ScreenParts::AddButton(ui::Node& parent, const std::string& nodeName, const std::string& action, ui::Rect r,
                                    const std::string& text, std::function<void()> onClick) {
    auto& b = Place(parent.Create<ActionButton>(nodeName, action), r);
    b.Text().text = text;
    b.Text().style.size = theme::TEXT_BODY + 4;
    b.Text().style.font = ScreenFont(Lang());
    // The handler holds the flow's address, not this object. The sound manager is looked up at
    // each click and may be null; an empty fn leaves a button that just sounds.
    b.click.Connect([f = &flow, fn = std::move(onClick)] {
        if (SoundManager* sound = f->Settings().sound) sound->PlaySE(ISoundEffectComponent::SE::select);
        if (fn) fn();
    });
    return b;
}

ui::Node& ScreenParts::AddPanel(ui::Node& parent, const std::string& nodeName, ui::Rect r) {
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
    // Set after the flow has accepted, so a refused change leaves the buttons working for another
    // try.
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
    // The null test comes first because Press takes a std::string, which must not be made from a
    // null pointer.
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

// ---------------------------------------------------------------- windows over a screen

OverWindow::OverWindow(std::string name, ui::Application& application, AppFlow& appFlow)
    : ScreenParts(appFlow), app(application), windowName(std::move(name)) {}

OverWindow::~OverWindow() {
    // The stack entry goes before its node, since its callback calls back into this window.
    app.Windows().Close(stackId);
    if (ui::Node* n = shade.Get()) n->Destroy();
}

void OverWindow::Build() {
    ui::Node* old = shade.Get();
    // Read before anime is replaced below, since IsOpen asks the old animation.
    const bool wasOpen = IsOpen();
    if (old) {
        app.Windows().Close(stackId);
        old->Destroy();
    }
    auto& s = app.Overlay().Create<ui::Panel>(windowName);
    s.fillParent = true;
    s.color = {0, 0, 0, 170};
    s.blocksPointer = true;
    s.drawOrder = 100;  // over the screen's own windows, under the scene cover and the notices
    shade = ui::NodeRef(&s);
    auto& frame = Place(s.Create<ui::Panel>("Window"), {scenes_layout::WINDOW_INSET, scenes_layout::WINDOW_INSET, theme::CANVAS_W - 2 * scenes_layout::WINDOW_INSET,
                                                       theme::CANVAS_H - 2 * scenes_layout::WINDOW_INSET});
    frame.color = theme::PANEL_FRAME;
    auto& fill = Place(frame.Create<ui::Panel>("WindowFill"), {theme::FRAME, theme::FRAME, frame.size.x - 2 * theme::FRAME,
                                                              frame.size.y - 2 * theme::FRAME});
    fill.color = {0x1c, 0x21, 0x30, 250};
    // The content keeps the canvas's coordinates, so a window lays out as a screen does.
    content = &Place(s.Create<ui::Node>("Content"), {0, 0, theme::CANVAS_W, theme::CANVAS_H});
    anime = std::make_unique<WindowAnime>(s);
    builtFor = Lang();
    BuildWindow();
    stackId = app.Windows().Open(s, [this] {
        const char* id = BackAction();
        return id && Press(id);
    }, windowName);
    // A window built again while open (its language changed) stays open; a new one waits for Open.
    s.visible = wasOpen;
    s.inputEnabled = wasOpen;
}

void OverWindow::Open() {
    // Built here and not in the constructor, where the derived BuildWindow cannot be called yet.
    // Later openings reuse the nodes; if the language changed while the window was closed, Update
    // replaces them once it is open.
    if (!shade.Get()) Build();
    opened = true;
    anime->Activate();
}

void OverWindow::Close() {
    if (anime && IsOpen()) anime->Deactivate();
}

void OverWindow::Update() {
    if (!anime) return;
    anime->Update();
    // Comes after the animation's step because Build replaces anime.
    if (IsOpen() && builtFor != Lang()) Build();
}

bool OverWindow::IsOpen() const { return anime && anime->IsOpen(); }

bool OverWindow::IsGone() const {
    const ui::Node* n = shade.Get();
    // Without opened, a window still waiting for its first Open would count as gone, having no
    // shade.
    return opened && (!n || !n->visible);
}

bool OverWindow::IsMoving() const {
    ui::Node* n = shade.Get();
    return n && ((anime && anime->IsReservedEnd()) || n->Animation().IsPlaying());
}

ui::Node& OverWindow::Root() { return *shade.Get(); }

std::vector<std::string> OverWindow::OfferedActions() const {
    const ui::Node* n = shade.Get();
    return n && IsOpen() ? OfferedActionIds(*n) : std::vector<std::string>{};
}

ActionButton* OverWindow::FindButton(const std::string& id) {
    ui::Node* n = shade.Get();
    // A closed window keeps its nodes, so the IsOpen test is what hides its buttons from callers;
    // Press relies on it.
    return n && IsOpen() ? FindActionButton(*n, id) : nullptr;
}

bool OverWindow::Press(const std::string& id) {
    ActionButton* b = FindButton(id);
    if (!b || !b->enabled || !b->IsInputEnabledInTree()) return false;
    b->click.Emit(app.Boundary(), "press " + id);
    return true;
}

}  // namespace qb::presentation
