/*
 * Builds the layers of the player's hands, fills them with the slots, relics, windows and touch
 * overlay, and keeps them in step with the main scene. Update polls the rules' state each frame
 * and passes it down to the parts, while FixedUpdate drives their press counting. Presses go the
 * other way, through the press function held in the shared context. Owns tells the caller which
 * action identifiers have their buttons here.
 */
#include "presentation/hands/HandsUI.h"

#include "flow/HeadlessGame.h"
#include "presentation/Theme.h"
#include "presentation/draw/Shapes.h"
#include "presentation/hands/HandsLayout.h"

namespace qb::presentation {

namespace {

namespace L = hands_layout;

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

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
    const HandTexts& words = context.texts;
    touch = std::make_unique<TouchScreenUI>(root, "TouchScreenUI", L::TOUCH_GUIDE, screen.localize,
                                            words.Get(HandTexts::TextID::TouchToCancel, Defs::LANGUAGE::jp),
                                            words.Get(HandTexts::TextID::TouchToCancel, Defs::LANGUAGE::en));
    touch->SetDrawOrder(L::OVERLAY_ORDER);
    slots = &root.Create<ui::Node>("UI_Canvas");
    slots->fillParent = true;
    slots->drawOrder = L::SLOTS_ORDER;
    // The parts receive the context by reference, so it is complete before the first one is built
    // and this object must stay at its address while they live.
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
    // Predictions are shown only in battle; in another state, or without previews, the old numbers
    // are cleared so they do not linger on the slots.
    if (previews && main->managers.GetGameManager().GetGameState() == GameManager::GameState::battle)
        inventory->SetForeseeData(*previews);
    else
        inventory->ClearForeseeData();
    relics->Update();
    event->Update();
    reward->Update();
    shop->Update();
    // The overlay of the rest's skill choice (the rules' own overlay is put up by the drawn screens).
    const HeadlessSkillHealSelection& heal = main->screens.SkillHeal();
    if (heal.IsActive()) {
        // Put up again if the rules' own use of the overlay took it down meanwhile.
        if (!healShown || !touch->IsShown()) touch->Activate([this] { context.press(TouchScreenUI::ACTION_ID); }, heal.Guide());
        healShown = true;
    } else if (healShown) {
        healShown = false;
        touch->Deactivate();
    }
    const Defs::LANGUAGE language = context.Language();
    // Fonts are set again every frame, so labels created by a rebuild and a change of language are
    // both picked up without a notice.
    ApplyHandFonts(*slots, language);
    ApplyHandFonts(*relicLayer, language);
    ApplyHandFonts(touch->Guide(), language);
}

void HandsUI::FixedUpdate() {
    inventory->FixedUpdate();
    relics->FixedUpdate();
    reward->FixedUpdate();
    shop->FixedUpdate();
}

bool HandsUI::Owns(const std::string& id) const {
    // The overlay's action counts as owned only while the overlay is up.
    if (id == TouchScreenUI::ACTION_ID) return touch->IsShown();
    // Bare identifiers must match exactly and the others by prefix: \"sell\" and \"sell:2\" are
    // both owned, but \"selling\" is not.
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
    // The touch overlay is not switched here; it keeps its own shown state.
    slots->visible = visible;
    windows->visible = visible;
    relicLayer->visible = visible;
}

bool HandsUI::IsWindowOpen() const { return shop->IsOpen() || event->IsOpen() || reward->IsEntered(); }

}  // namespace qb::presentation
