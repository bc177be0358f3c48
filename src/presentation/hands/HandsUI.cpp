#include "presentation/hands/HandsUI.h"

#include "flow/HeadlessGame.h"
#include "presentation/Theme.h"
#include "presentation/draw/Shapes.h"
#include "presentation/hands/HandsLayout.h"

namespace qb::presentation {

namespace {

namespace L = hands_layout;

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// ---------------------------------------------------------------- HandTouchScreen

HandTouchScreen::HandTouchScreen(std::string nodeName) : ActionButton(std::move(nodeName), std::string()) {
    fillParent = true;
    visible = false;
    Text().visible = false;
    auto& panel = PlaceTopLeft(Create<RoundedPanel>("TouchGuidePanel"), L::TOUCH_GUIDE);
    panel.color = {0x14, 0x12, 0x0c, 240};
    panel.frame = theme::GOLD;
    panel.radius = 18;
    guide = &AddHandLabel(panel, "TouchScreenGuide", {16, 8, L::TOUCH_GUIDE.w - 32, 56}, theme::TEXT_BODY, theme::GOLD);
    hint = &AddHandLabel(panel, "TouchScreenHint", {16, 64, L::TOUCH_GUIDE.w - 32, 34}, theme::TEXT_MIN, theme::TEXT_DIM);
}

void HandTouchScreen::Show(const std::string& guideText, const std::string& hintText) {
    visible = true;
    actionId = "cancel";
    guide->text = guideText;
    hint->text = hintText;
}

void HandTouchScreen::Hide() {
    visible = false;
    actionId.clear();
}

void HandTouchScreen::DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const {
    const ui::Vec2 s = Size();
    FillRoundedRect(canvas, world, {0, 0, s.x, s.y}, 0, ui::Color{0, 0, 0, 130}.MultipliedAlpha(alpha));
}

// ---------------------------------------------------------------- HandsUI

HandsUI::HandsUI(ui::Node& root, const ScreenContext& screen, InstructionBalloon& balloon,
                 std::function<bool(const std::string&)> press, ISoundEffectComponent* sound)
    : context{screen, balloon, HandTexts::For(screen.Data().TextFolder()), std::move(press), sound} {
    relicLayer = &root.Create<ui::Node>("RelicBar");
    relicLayer->fillParent = true;
    relicLayer->drawOrder = L::RELICS_ORDER;
    windows = &root.Create<ui::Node>("HandWindows");
    windows->fillParent = true;
    windows->drawOrder = L::WINDOWS_ORDER;
    touch = &root.Create<HandTouchScreen>("TouchScreenUI");
    touch->drawOrder = L::OVERLAY_ORDER;
    touch->click.Connect([this] {
        if (!touch->actionId.empty()) context.press("cancel");
    });
    slots = &root.Create<ui::Node>("UI_Canvas");
    slots->fillParent = true;
    slots->drawOrder = L::SLOTS_ORDER;
    event = std::make_unique<EventWindowUI>(*windows, context);
    reward = std::make_unique<RewardChoiceUI>(*windows, context);
    shop = std::make_unique<ShopWindowUI>(*windows, context);
    inventory = std::make_unique<InventoryUI>(*slots, context);
    relics = std::make_unique<RelicIconUI>(*relicLayer, context);
}

void HandsUI::Update(const IBattlePresentation::Previews* previews) {
    HeadlessGame::MainScene* main = context.screen.Main();
    if (!main) return;
    inventory->Update();
    if (previews && main->managers.GetGameManager().GetGameState() == GameManager::GameState::battle)
        inventory->SetForeseeData(*previews);
    else
        inventory->ClearForeseeData();
    relics->Update();
    event->Update();
    reward->Update();
    shop->Update();
    // The overlay: a slot being given up, exchanged or sold, or the rest's skill choice.
    const HeadlessTouchScreenUI& rulesTouch = main->screens.Touch();
    const HeadlessSkillHealSelection& heal = main->screens.SkillHeal();
    if (rulesTouch.IsActive() || heal.IsActive()) {
        const std::string& guide = rulesTouch.IsActive() ? rulesTouch.GetGuideText() : heal.Guide();
        touch->Show(guide, context.Text(HandTexts::TextID::TouchToCancel));
    } else {
        touch->Hide();
    }
    const Defs::LANGUAGE language = context.Language();
    ApplyHandFonts(*slots, language);
    ApplyHandFonts(*relicLayer, language);
    ApplyHandFonts(*touch, language);
}

void HandsUI::FixedUpdate() {
    inventory->FixedUpdate();
    relics->FixedUpdate();
    reward->FixedUpdate();
    shop->FixedUpdate();
}

bool HandsUI::Owns(const std::string& id) const {
    if (id == "cancel") return touch->IsShown();
    return StartsWith(id, "take:") || id == "skip" || StartsWith(id, "buy:") || id == "sell" || id == "leave" ||
           StartsWith(id, "choice:") || StartsWith(id, "replace:") || StartsWith(id, "sell:") || StartsWith(id, "heal:skill:") ||
           StartsWith(id, "skill:") || StartsWith(id, "item:");
}

std::vector<ui::Node*> HandsUI::FadeOutNodes() {
    std::vector<ui::Node*> nodes = inventory->Roots();
    nodes.push_back(&relics->Root());
    return nodes;
}

void HandsUI::SetVisible(bool visible) {
    slots->visible = visible;
    windows->visible = visible;
    relicLayer->visible = visible;
}

}  // namespace qb::presentation
