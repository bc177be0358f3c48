/*
 * Builds the windows laid over the screens and runs their opening and closing. ScreenWindow makes
 * the panel, texts and buttons, and its WindowAnime fades them; the balloon and the enemy window
 * are built on it, while the tips panel and the touch layer manage their own nodes. A close is
 * first only reserved, and the next WindowAnime::Update starts the fade, so Update has to keep
 * being called. While a window opens, ModalAnime holds one count on a counter found through a
 * callback and gives it back when the opening ends or is cut short.
 */
#include "presentation/shared/Placing.h"
#include "presentation/shared/Windows.h"

#include <algorithm>

#include "host/ui/Animation.h"
#include "host/ui/Animator.h"
#include "presentation/Theme.h"
#include "presentation/main/MainScreenTexts.h"
#include "presentation/panels/CombatantDisplay.h"
#include "presentation/shared/SpriteManager.h"

namespace qb::presentation {

namespace {

// Used by WindowAnime and by the touch guide; each node has its own set of animations, so the
// shared names do not clash.
constexpr const char* FADE_IN = "FadeIn";
constexpr const char* FADE_OUT = "FadeOut";
constexpr float PAD = 28.0f;
constexpr float BUTTON_H = 92.0f;
constexpr float BUTTON_GAP = 14.0f;

}  // namespace

// ---------------------------------------------------------------- WindowAnime

WindowAnime::WindowAnime(ui::Node& windowNode) : window(&windowNode) {
    using ui::Tween;
    const float t = theme::WINDOW_SECONDS;
    // Windows fade; they keep their size, so their texts are not rasterized again.
    window->Animation().Add(ui::Animation{FADE_IN,
                                          {Tween::Fade(0, 1, 0, t, ui::Ease::OutQuad)}});
    // Closing takes four fifths of the opening time: an opening of 0.25 seconds would give a close
    // of 0.2.
    window->Animation().Add(ui::Animation{FADE_OUT,
                                          {Tween::Fade(1, 0, 0, t * 0.8f)}});
}

// Reopening may come while an earlier close is still reserved or fading. What that close was to
// destroy goes now, and the reservation is dropped, or the next Update would close the window
// again.
void WindowAnime::Activate() {
    for (const ui::NodeRef& ref : delayedKillObjects)
        if (ui::Node* n = ref.Get()) n->Destroy();
    delayedKillObjects.clear();
    window->visible = true;
    window->inputEnabled = true;
    isReservedEnd = false;
    // Counted before the fade starts and given back in the callback at its end.
    if (modal) modal->OnActive();
    window->Animation().Play(FADE_IN, [this] {
        if (modal) modal->OnEndAnime();
    });
}

// Replacing an earlier modal destroys it, and its destructor gives back a count still held. A
// window without a modal is not counted.
void WindowAnime::SetModal(ModalAnime::Finder finder) { modal.emplace(std::move(finder)); }

void WindowAnime::SetSpeed(float speed) { window->Animation().SetSpeed(speed); }

// Input stops at once, but the window stays visible. The objects are kept until the fade has
// ended, so that they do not vanish from a window still on show. A second call before then adds to
// the list.
void WindowAnime::Deactivate(std::vector<ui::Node*> objectsToKill) {
    window->inputEnabled = false;
    isReservedEnd = true;
    for (ui::Node* n : objectsToKill) delayedKillObjects.emplace_back(n);
}

void WindowAnime::Update() {
    if (!isReservedEnd) return;
    // Cleared first, so that one Deactivate starts one fade.
    isReservedEnd = false;
    // A close cuts an opening short: the player may act again.
    if (modal) modal->OnEndAnime();
    // A hidden window has nothing to fade. Objects handed over with such a close wait for the next
    // Activate.
    if (!window->visible) return;
    window->Animation().Play(FADE_OUT, [this] { OnAnimeEnd(); });
}

void WindowAnime::OnAnimeEnd() {
    for (const ui::NodeRef& ref : delayedKillObjects)
        if (ui::Node* n = ref.Get()) n->Destroy();
    delayedKillObjects.clear();
    window->visible = false;
}

// Already false while the window fades out, since Deactivate takes the input away first.
bool WindowAnime::IsOpen() const { return window->visible && window->inputEnabled; }

// ---------------------------------------------------------------- ModalAnime

ModalAnime::~ModalAnime() { OnEndAnime(); }

void ModalAnime::OnActive() {
    // One window holds at most one count, even when it is activated again during its opening.
    if (addedTo) return;
    IModalAnimeCounter* counter = find ? find() : nullptr;
    if (!counter) return;
    addedTo = counter;
    counter->AddModalAnime();
}

void ModalAnime::OnEndAnime() {
    if (!addedTo) return;
    // The counter is looked up again because the one counted on may be gone by now, with its
    // scene. The old pointer is merely compared, not followed; if another counter or none is
    // found, there is nothing to give back. Repeated calls do nothing, as addedTo is null after
    // the first.
    IModalAnimeCounter* counter = find ? find() : nullptr;
    if (counter == addedTo) counter->RemoveModalAnime();
    addedTo = nullptr;
}

// ---------------------------------------------------------------- TouchScreenUI

// The layer itself: a full-screen button that dims the screen under it.
class TouchScreenUI::Overlay final : public ActionButton {
public:
    explicit Overlay(std::string nodeName) : ActionButton(std::move(nodeName), std::string()) {}
    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override {
        const ui::Vec2 s = Size();
        // Black at 130 of 255, about half, scaled by the alpha the node is drawn with.
        FillRoundedRect(canvas, world, {0, 0, s.x, s.y}, 0, ui::Color{0, 0, 0, 130}.MultipliedAlpha(alpha));
    }
};

TouchScreenUI::TouchScreenUI(ui::Node& parent, const std::string& name, ui::Rect guideArea, LCContainer& registry,
                             const std::string& hintJp, const std::string& hintEn)
    : localize(registry) {
    layer = &parent.Create<Overlay>(name);
    layer->fillParent = true;
    layer->visible = false;
    layer->Text().visible = false;
    // The guide stands beside the layer, not in it, so that it can fade out after the layer has gone;
    // it catches no touch of its own.
    auto& panel = parent.Create<RoundedPanel>("TouchGuidePanel");
    panel.visible = false;
    presentation::Place(panel, guideArea);
    panel.color = {0x14, 0x12, 0x0c, 240};
    panel.frame = theme::GOLD;
    panel.radius = 18;
    guidePanel = &panel;
    const auto addLabel = [&](const char* labelName, ui::Rect r, float size, ui::Color color) -> ui::Label& {
        return AddLabelAt(panel, labelName, r, size, color);
    };
    // The guide takes heights 8 to 64 and the hint 64 to 98, so the guide area should be at least
    // 98 high. Both leave 16 at either side.
    guide = &addLabel("TouchScreenGuide", {16, 8, guideArea.w - 32, 56}, theme::TEXT_BODY, theme::GOLD);
    hint = &addLabel("TouchScreenHint", {16, 64, guideArea.w - 32, 34}, theme::TEXT_MIN, theme::TEXT_DIM);
    // The guide (TouchScreenGuide) fades in with a new text and out when the layer goes.
    panel.Animation().Add(ui::Animation{FADE_IN, {ui::Tween::Fade(0, 1, 0, 0.2f)}});
    panel.Animation().Add(ui::Animation{FADE_OUT, {ui::Tween::Fade(1, 0, 0, 0.2f)}});
    // Connected once; the action is looked up at each touch, so Activate can exchange it without
    // connecting again.
    layer->click.Connect([this] {
        if (action) action();
    });
    hintText = std::make_unique<LocalizedText>(*hint, hintJp, hintEn);
    localize.Add(*hintText);
}

// The registry must let go of the text before the member is destroyed.
TouchScreenUI::~TouchScreenUI() { localize.Remove(*hintText); }

void TouchScreenUI::Activate(std::function<void()> onTouch, const std::string& guideText) {
    action = std::move(onTouch);
    // Worked out before the fields change. Calling again with the same guide while the layer is up
    // swaps the action without restarting the fade, which would flicker.
    const bool fresh = !layer->visible || guide->text != guideText;
    layer->visible = true;
    layer->actionId = ACTION_ID;
    guide->text = guideText;
    guidePanel->visible = true;
    if (fresh) guidePanel->Animation().Play(FADE_IN);
}

void TouchScreenUI::Deactivate() {
    action = nullptr;
    // The id is set only between Activate and Deactivate.
    layer->actionId.clear();
    // The layer goes at once (nothing under it is covered any more); its guide fades out.
    layer->visible = false;
    if (guidePanel->visible) guidePanel->Animation().Play(FADE_OUT, [this] { guidePanel->visible = false; });
}

// The guide is a sibling of the layer and must lie one above it, or it would be dimmed too: order
// 60 puts the guide at 61.
void TouchScreenUI::SetDrawOrder(int32_t order) {
    layer->drawOrder = order;
    guidePanel->drawOrder = order + 1;
}

// Changes the layer's visibility alone; action, id and guide stay as they were. After a Deactivate
// the action is null, so the layer dims the screen and a touch calls nothing.
void TouchScreenUI::ActivateOnGameOver() { layer->visible = true; }

void TouchScreenUI::DeactivateOnGameOver() { layer->visible = false; }

// ---------------------------------------------------------------- ScreenWindow

ScreenWindow::ScreenWindow(ui::Node& parent, const std::string& name, ui::Rect area) {
    root = &parent.Create<RoundedPanel>(name);
    // Centred on its area, so that it grows and shrinks about its middle.
    root->anchor = {0, 0};
    root->pivot = {0.5f, 0.5f};
    // The area {60, 300, 600, 520} gives the centre (360, 560).
    root->position = {area.x + area.w * 0.5f, area.y + area.h * 0.5f};
    root->size = {area.w, area.h};
    root->color = {0x1c, 0x21, 0x30, 248};
    root->frame = theme::GOLD.WithAlpha(0.6f);
    root->blocksPointer = true;
    root->drawOrder = 50;
    content = &root->Create<ui::Node>("Content");
    content->fillParent = true;
    title = &content->Create<ui::Label>("Title");
    presentation::Place(*title, {PAD, PAD * 0.7f, area.w - 2 * PAD, 56});
    title->style.size = theme::TEXT_TITLE;
    title->style.font = "bold";
    title->style.wrap = false;
    title->style.shrinkToFit = true;
    title->color = theme::GOLD;
    body = &content->Create<ui::Label>("Body");
    presentation::Place(*body, {PAD, PAD + 60, area.w - 2 * PAD, 200});
    body->style.size = theme::TEXT_BODY;
    body->style.horizontal = ui::HorizontalAlign::Left;
    body->style.vertical = ui::VerticalAlign::Top;
    body->style.shrinkToFit = true;
    body->style.minSize = theme::TEXT_MIN;
    body->color = theme::TEXT;
    // The buttons have a parent of their own, so ClearButtons can destroy them without touching
    // the title and body.
    buttons = &content->Create<ui::Node>("Buttons");
    buttons->fillParent = true;
    // 308, which is 20 below the end of the body at 28 + 60 + 200 = 288.
    buttonsTop = PAD + 280;
    // Made here and not in the initializer list, because it needs the root node.
    anime.emplace(*root);
    root->visible = false;
}

void ScreenWindow::SetText(const std::string& titleText, const std::string& bodyText) {
    title->text = titleText;
    body->text = bodyText;
    // An empty title is hidden, but the body keeps its place.
    title->visible = !titleText.empty();
}

// Buttons stack downwards in steps of 92 + 14 = 106. With a top of 300 the second stands at 406
// and ends at 498. The place is worked out once, so SetButtonsTop has to come before the first
// button.
ActionButton& ScreenWindow::AddButton(const std::string& nodeName, const std::string& actionId, const std::string& label) {
    auto& b = buttons->Create<ActionButton>(nodeName, actionId);
    const float w = root->size.x - 2 * PAD;
    presentation::Place(b, {PAD, buttonsTop + static_cast<float>(buttonCount) * (BUTTON_H + BUTTON_GAP), w, BUTTON_H});
    b.Text().text = label;
    b.Text().size = {w - 24, BUTTON_H - 8};
    b.Text().fillParent = false;
    ++buttonCount;
    return b;
}

// References returned by AddButton are dead after this; the next button starts at the top again.
void ScreenWindow::ClearButtons() {
    buttons->DestroyChildren();
    buttonCount = 0;
}

// ---------------------------------------------------------------- InstructionBalloon

InstructionBalloon::InstructionBalloon(ui::Node& parent, const std::string& en, const std::string& jp)
    : window(parent, "InstructionBalloon", {60, 300, 600, 520}), cancelEn(en), cancelJp(jp) {
    window.SetButtonsTop(300);
    yes = &window.AddButton("BalloonYes", std::string(), std::string());
    no = &window.AddButton("BalloonNo", std::string(), std::string());
    yes->plate = {0x3a, 0x5a, 0x3a, 255};
    // Yes runs the callback and leaves the balloon open; closing it is up to the callback. No
    // closes it and calls nothing else.
    yes->click.Connect([this] {
        if (onYes) onYes();
    });
    no->click.Connect([this] { SetShow(false); });
}

void InstructionBalloon::SetParams(const std::string& text, const std::string& yesLabel, bool ableToPushYes,
                                   std::function<void()> onPushYes, Defs::LANGUAGE language) {
    window.SetText(std::string(), text);
    yes->Text().text = yesLabel;
    yes->SetEnabled(ableToPushYes);
    onYes = std::move(onPushYes);
    // Resets the cancel word each time, so SetCancelText has to follow SetParams. Showing the
    // balloon is a separate step.
    no->Text().text = language == Defs::LANGUAGE::en ? cancelEn : cancelJp;
}

void InstructionBalloon::SetCancelText(const std::string& text) { no->Text().text = text; }

void InstructionBalloon::SetShow(bool show) {
    if (show)
        window.Anime().Activate();
    else
        window.Anime().Deactivate();
}

// The cast is there to reach Anime() from a const method; IsOpen itself changes nothing.
bool InstructionBalloon::IsShown() const { return const_cast<ScreenWindow&>(window).Anime().IsOpen(); }

// ---------------------------------------------------------------- TipsUI

TipsUI::TipsUI(ui::Node& parent) {
    panel = &parent.Create<RoundedPanel>("TipsUI");
    // The qualifier is needed: inside this class a plain Place would find the member function of
    // that name.
    presentation::Place(*panel, TIPS_TOP);
    panel->color = {0x24, 0x2a, 0x3c, 240};
    panel->frame = theme::LIGHT_BLUE.WithAlpha(0.7f);
    panel->drawOrder = 40;
    // An undrawn button over the whole panel, so a tap anywhere on it can dismiss the tip.
    auto& dismiss = panel->Create<ui::Button>("TipsDismiss");
    dismiss.fillParent = true;
    dismiss.drawBackground = false;
    dismiss.click.Connect([this] { panel->visible = false; });
    auto& icon = panel->Create<ui::Image>("TipsIcon", "info");
    presentation::Place(icon, {18, 18, 40, 40});
    icon.color = theme::LIGHT_BLUE;
    text = &panel->Create<ui::Label>("TipsText");
    presentation::Place(*text, {70, 10, 550, 110});
    text->style.size = theme::TEXT_SMALL;
    text->style.horizontal = ui::HorizontalAlign::Left;
    text->style.shrinkToFit = true;
    text->style.minSize = theme::TEXT_MIN;
    text->color = theme::TEXT;
    panel->visible = false;
}

void TipsUI::Activate(const std::string& tip) {
    text->text = tip;
    panel->visible = true;
}

void TipsUI::Place(bool windowOpen, float top) {
    const ui::Rect r = windowOpen ? TIPS_UNDER_WINDOWS : TIPS_TOP;
    // The given top can push the panel down but not up: with r.y at 100, a top of 140 gives 140
    // and a top of 60 gives 100. With a window open it is ignored.
    panel->position = {r.x, windowOpen ? r.y : std::max(r.y, top)};
    panel->size = {r.w, r.h};
    // Leaves 10 above and 10 below the text.
    text->size.y = r.h - 20;
}

void TipsUI::Deactivate() { panel->visible = false; }

// ---------------------------------------------------------------- EnemyInfoUI

int32_t EnemyInfoUI::CosmeticRandom::Range(int32_t a, int32_t b) {
    // The upper end is excluded: Range(1, 4) gives 1, 2 or 3. An empty or reversed range yields a,
    // since the distribution requires its lower bound not to exceed its upper.
    if (b <= a) return a;
    return std::uniform_int_distribution<int32_t>(a, b - 1)(context.cosmetic);
}

EnemyInfoUI::EnemyInfoUI(ui::Node& parent, const ScreenContext& screenContext, std::function<void()> onExit)
    : context(screenContext), window(parent, "EnemyInfoUI", {30, 100, 660, 900}), random(screenContext) {
    // At 780, so the button of 92 ends at 872 inside the window's 900.
    window.SetButtonsTop(900 - 120);
    exit = &window.AddButton("EnemyInfoExit", std::string(), std::string());
    exit->click.Connect(std::move(onExit));
    // Its fixed word in the language shown; the longer English one shrinks to fit.
    const MainScreenTexts& words = MainScreenTexts::For(context.Data().TextFolder());
    using ID = MainScreenTexts::TextID;
    exitText = std::make_unique<LocalizedText>(exit->Text(), words.Get(ID::InfoClose, Defs::LANGUAGE::jp),
                                               words.Get(ID::InfoClose, Defs::LANGUAGE::en));
    exitFit = std::make_unique<LocalizedBestFit>(exit->Text());
    context.localize.Add(*exitText);
    context.localize.Add(*exitFit);
    auto& picture = window.Content().Create<ui::Image>("EnemyInfoImage");
    presentation::Place(picture, {470, 20, 160, 160});
    window.Body().style.shrinkToFit = true;
    // From 190, below the picture's end at 180, to 770, just above the button at 780.
    window.Body().size = {600, 580};
    window.Body().position = {28, 190};
    // The tags written in SetData pick from this set by index.
    window.Body().spriteSet.assign(SpriteManager::AttackRowSprites().begin(), SpriteManager::AttackRowSprites().end());
}

EnemyInfoUI::~EnemyInfoUI() {
    context.localize.Remove(*exitText);
    context.localize.Remove(*exitFit);
}

void EnemyInfoUI::SetData(const EnemyParameter& record) {
    HeadlessGame::MainScene* main = context.Main();
    // Without a main scene the window keeps its former content.
    if (!main) return;
    MainSceneManagers& m = main->managers;
    const EnemyContext enemyContext{context.Data().Catalogues().GetAttackData(), m.GetManiacManager(), random, turns, nullptr};
    // The figures are read from a real Enemy built with the maniac manager, not from the bare
    // record, so what its constructor works out is shown. It is a member, as is the random source
    // given to it.
    sample = std::make_unique<Enemy>(record, 1, enemyContext);
    const Defs::LANGUAGE language = context.Language();
    const bool english = language == Defs::LANGUAGE::en;
    const bool isNormal = m.GetPlayer().GetDifficulty() == Defs::DIFFICULTY_TYPE::normal;
    const MainScreenTexts& words = MainScreenTexts::For(context.Data().TextFolder());
    if (auto* picture = window.Content().FindAs<ui::Image>("EnemyInfoImage")) picture->sprite = record.EnemySprite;
    using ID = MainScreenTexts::TextID;
    std::string body = words.Get(ID::InfoHP, language) + " " + std::to_string(sample->GetHP()) + "   " +
                       words.Get(ID::InfoAtk, language) + " " + std::to_string(sample->GetAtk()) + "   " +
                       words.Get(ID::InfoDef, language) + " " + std::to_string(sample->GetDef()) + "\n\n";
    rowTexts.clear();
    for (const AttackRow& row : AttackRows(*sample, words, english, isNormal)) {
        std::string line = "<color=#e8c15a>" + row.name + "</color>";
        // A power of 0 is printed; only a missing one is left out.
        if (row.power) line += "  " + std::to_string(*row.power);
        if (!row.remarks.empty()) line += "  " + row.remarks;
        rowTexts.push_back(line);
        body += line + "\n";
    }
    body += "\n";
    for (const RegistEntry& e : RegistEntries(*sample, nullptr, false)) {
        // Elements use their own value, which must match places 0 to 3 of the sprite set. Ailments
        // follow: paralyze gives 6, and whatever is not named here falls to 7, the poison picture.
        const int32_t spriteIndex = e.kind == RegistEntry::Kind::Element ? static_cast<int32_t>(e.element)
                                    : e.ailment == Defs::EFFECTS::darkness ? 4
                                    : e.ailment == Defs::EFFECTS::silence  ? 5
                                    : e.ailment == Defs::EFFECTS::paralyze ? 6
                                                                           : 7;
        body += "<sprite index=" + std::to_string(spriteIndex) + ">" + RegistSymbol(e.value, words, language) + "  ";
    }
    window.SetText(sample->GetName(language), body);
}

// ---------------------------------------------------------------- InfoManager

void InfoManager::EnterInfo(const EnemyParameter& enemy) {
    // Filled before it opens, so that the fade does not begin on the last enemy's data.
    infoUI.SetData(enemy);
    infoUI.Activate();
    open = true;
}

void InfoManager::LeaveInfo() {
    // Leaving twice, or without entering, reserves no close.
    if (!open) return;
    infoUI.Deactivate();
    open = false;
}

}  // namespace qb::presentation
