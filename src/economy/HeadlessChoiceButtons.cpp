/*
 * Runs presses on the equipment, skill and item slots according to each group's mode. A flow first
 * sets the mode, with an offered object or sell labels; Pick then checks usability and acts
 * through the linked managers. A replacement returns the group to use, while selling keeps its
 * mode until ClearMode. The player's slots are read anew on each call, so a group holds only its
 * mode, offered object and labels.
 */
#include "economy/HeadlessChoiceButtons.h"

#include "battle/ItemActivationManager.h"
#include "battle/SkillActivationManager.h"
#include "economy/ISlotButtonGate.h"
#include "economy/RewardManager.h"
#include "economy/ShopUI.h"
#include "player/PlayerManager.h"
#include "player/PlayerObjManager.h"
#include "rules/Defs.h"
#include "rules/NotImplementedError.h"

namespace qb {

namespace {
size_t Index(IChoiceButton::ButtonType type) { return static_cast<size_t>(type); }
}  // namespace

// The groups are built from the member links, as l has been moved from by then. Their order must
// match the ButtonType values, which index the array: Item is 2 and finds the third group.
HeadlessChoiceButtons::HeadlessChoiceButtons(Links l)
    : links(std::move(l)),
      groups{Group(IChoiceButton::ButtonType::Equip, links), Group(IChoiceButton::ButtonType::Skill, links),
             Group(IChoiceButton::ButtonType::Item, links)} {}

HeadlessChoiceButtons::Group& HeadlessChoiceButtons::GetChoiceButton(IChoiceButton::ButtonType types) {
    return groups.at(Index(types));
}

const HeadlessChoiceButtons::Group& HeadlessChoiceButtons::GetGroup(IChoiceButton::ButtonType types) const {
    return groups.at(Index(types));
}

void HeadlessChoiceButtons::Group::ClearMode() {
    uiMode = UIMode::use;
    NewObj.reset();
    sellValues.clear();
}

void HeadlessChoiceButtons::Group::SetNewObjFromReward(std::shared_ptr<PlayerObj> Obj) {
    uiMode = UIMode::discard;
    NewObj = std::move(Obj);
}

void HeadlessChoiceButtons::Group::SetNewObjFromShop(std::shared_ptr<PlayerObj> Obj) {
    uiMode = UIMode::shop_replace;
    NewObj = std::move(Obj);
}

// Each slot gets an empty entry first, then those with a valid object get a value: with two slots
// and only slot 1 filled, the labels are none and that object's value.
void HeadlessChoiceButtons::Group::SetSellModeFromShop() {
    uiMode = UIMode::shop_sell;
    NewObj.reset();
    sellValues.assign(static_cast<size_t>(SlotCount()), std::nullopt);
    for (int32_t n = 0; n < SlotCount(); ++n)
        if (const auto obj = GetSlotObj(n); obj->IsValid()) sellValues[static_cast<size_t>(n)] = Defs::GetSellValue(*obj);
}

int32_t HeadlessChoiceButtons::Group::SlotCount() const {
    const Player& player = parts.playerManager.GetPlayer();
    switch (button_type) {
        case ButtonType::Equip: return player.GetCharacterEquips().Count();
        case ButtonType::Item: return player.GetPlayerItems().Count();
        case ButtonType::Skill: return player.GetPlayerSkills().Count();
    }
    throw NotImplementedError("HeadlessChoiceButtons: no slots of this kind");
}

std::shared_ptr<PlayerObj> HeadlessChoiceButtons::Group::GetSlotObj(int32_t n) const {
    const Player& player = parts.playerManager.GetPlayer();
    switch (button_type) {
        case ButtonType::Equip: return player.GetEquip(n);
        case ButtonType::Item: return player.GetItem(n);
        case ButtonType::Skill: return player.GetSkill(n);
    }
    throw NotImplementedError("HeadlessChoiceButtons: no slots of this kind");
}

std::optional<int32_t> HeadlessChoiceButtons::Group::GetSellValueLabel(int32_t n) const {
    // Labels exist only between SetSellModeFromShop and ClearMode; otherwise the vector is empty
    // and each n answers none.
    if (n < 0 || static_cast<size_t>(n) >= sellValues.size()) return std::nullopt;
    return sellValues[static_cast<size_t>(n)];
}

bool HeadlessChoiceButtons::Group::IsUsable(int32_t n) const {
    if (n < 0 || n >= SlotCount()) return false;
    // The gate can open an item or skill slot in any mode, and when it doesn't, the mode still
    // decides. Equipment has no gate, so it is never usable in use mode.
    if (button_type == ButtonType::Item && parts.gate.isAllowItemButton(n)) return true;
    if (button_type == ButtonType::Skill && parts.gate.isAllowSkillButton(n)) return true;
    return IsUsableByMode(n);
}

bool HeadlessChoiceButtons::Group::IsUsableByMode(int32_t n) const {
    switch (uiMode) {
        case UIMode::discard:
        // Empty slots count too, so an offered object can go into one; selling needs a valid
        // object.
        case UIMode::shop_replace: return true;
        case UIMode::shop_sell: return GetSlotObj(n)->IsValid();
        case UIMode::use:
        case UIMode::skill_pp_heal: return false;
    }
    return false;
}

// True means the press was accepted, not that it had an effect: a skill that ActivateSkill refuses
// still gives true.
bool HeadlessChoiceButtons::Group::Pick(int32_t n) {
    if (!IsUsable(n)) return false;
    const auto slotObj = GetSlotObj(n);
    switch (uiMode) {
        case UIMode::use: UseSlot(n); break;
        case UIMode::discard: {
            // The remembered object leaves the group before the flow moves on.
            const auto newObj = NewObj;
            parts.playerObjManager.Replace(newObj, slotObj);
            if (parts.rewardManager) parts.rewardManager->ToNext();
            ClearMode();
            break;
        }
        case UIMode::shop_replace: {
            const auto newObj = NewObj;
            if (parts.shopUI) parts.shopUI->Exchange(newObj, slotObj);
            ClearMode();
            break;
        }
        case UIMode::shop_sell:
            if (parts.shopUI) parts.shopUI->Sell(slotObj);
            // Only this slot's label goes; the mode stays, so another slot can be sold next.
            sellValues[static_cast<size_t>(n)].reset();
            break;
        case UIMode::skill_pp_heal:
            // The rest event's thinking choice sets this mode on its own slot groups, never on these.
            throw NotImplementedError("HeadlessChoiceButtons: skill_pp_heal is the rest event's mode");
    }
    return true;
}

void HeadlessChoiceButtons::Group::UseSlot(int32_t n) {
    const Player& player = parts.playerManager.GetPlayer();
    if (button_type == ButtonType::Item && parts.itemActivation) {
        parts.itemActivation->ProcessActivatedEffect(player.GetItem(n));
    } else if (button_type == ButtonType::Skill && parts.skillActivation) {
        // A refused skill returns here so that afterUse is skipped; an item has no such check.
        if (!parts.skillActivation->ActivateSkill(n)) return;
    } else {
        return;  // equipment does nothing
    }
    if (parts.afterUse) parts.afterUse();
}

}  // namespace qb
