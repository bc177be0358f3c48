/*
 * Drives the inventory buttons as three groups of equipment, items and skills, where each group's
 * mode decides what a press does. Rewards, the shop and the rest set a mode; Press turns the
 * button's index into a group and slot, and Pick checks that the slot is usable before acting on
 * it. A long press shows a balloon and remembers the index, and confirming it goes through the
 * same Press. Most completed choices put the group back into use mode, while selling stays on for
 * further sales.
 */
#include "economy/ChoiceButtonGroups.h"

#include "battle/ItemActivationManager.h"
#include "battle/SkillActivationManager.h"
#include "economy/ISlotButtonGate.h"
#include "economy/RewardManager.h"
#include "economy/ShopUI.h"
#include "events/ChoiceThink.h"
#include "persistence/ManiacManager.h"
#include "player/PlayerManager.h"
#include "player/PlayerObjManager.h"
#include "player/Skill.h"
#include "rules/Defs.h"
#include "rules/NotImplementedError.h"
#include "text/GameString.h"
#include "text/ILanguageSource.h"
#include "text/InstructionBalloonManager.h"
#include "text/ObjectInstruction.h"

namespace qb {

namespace {
size_t Index(IChoiceButton::ButtonType type) { return static_cast<size_t>(type); }
// The first inventory index of each group.
constexpr int32_t FIRST_ITEM = 2;
constexpr int32_t FIRST_SKILL = 4;
}  // namespace

// Groups are looked up by the numeric value of their type, so their order here has to follow the
// values of ButtonType. Each group reaches the links and the skill selection through its reference
// to this object, which must therefore stay where it was built.
ChoiceButtonGroups::ChoiceButtonGroups(Links l)
    : links(std::move(l)),
      groups{Group(ButtonType::Equip, *this), Group(ButtonType::Skill, *this), Group(ButtonType::Item, *this)} {}

ChoiceButtonGroups::Group& ChoiceButtonGroups::GetChoiceButton(ButtonType types) { return groups.at(Index(types)); }

const ChoiceButtonGroups::Group& ChoiceButtonGroups::GetGroup(ButtonType types) const { return groups.at(Index(types)); }

// ---------------------------------------------------------------- one group

void ChoiceButtonGroups::Group::ClearMode() {
    // The resting state: no object waiting for a slot, no sound and no prices. With sellValues
    // empty, GetSellValueLabel answers nothing for every slot.
    uiMode = UIMode::use;
    pressSound = SE::none;
    NewObj.reset();
    sellValues.clear();
}

// The object is only remembered here. It enters the inventory when Pick swaps it with the chosen
// slot's object.
void ChoiceButtonGroups::Group::SetNewObjFromReward(std::shared_ptr<PlayerObj> Obj) {
    uiMode = UIMode::discard;
    pressSound = SE::select;
    NewObj = std::move(Obj);
}

void ChoiceButtonGroups::Group::SetNewObjFromShop(std::shared_ptr<PlayerObj> Obj) {
    uiMode = UIMode::shop_replace;
    pressSound = SE::none;
    NewObj = std::move(Obj);
}

void ChoiceButtonGroups::Group::SetSkillHealMode() {
    uiMode = UIMode::skill_pp_heal;
    pressSound = SE::heal;
}

void ChoiceButtonGroups::Group::SetSellModeFromShop() {
    uiMode = UIMode::shop_sell;
    pressSound = SE::purchase;
    NewObj.reset();
    // One entry per slot, so prices line up with slot numbers. Slots without a valid object keep
    // nullopt and show no price: with two slots and only slot 1 filled, the list is nullopt, then
    // a price.
    sellValues.assign(static_cast<size_t>(SlotCount()), std::nullopt);
    for (int32_t n = 0; n < SlotCount(); ++n)
        if (const auto obj = GetSlotObj(n); obj->IsValid()) sellValues[static_cast<size_t>(n)] = Defs::GetSellValue(*obj);
}

int32_t ChoiceButtonGroups::Group::SlotCount() const {
    const Player& player = groups.links.playerManager.GetPlayer();
    switch (button_type) {
        case ButtonType::Equip: return player.GetCharacterEquips().Count();
        case ButtonType::Item: return player.GetPlayerItems().Count();
        case ButtonType::Skill: return player.GetPlayerSkills().Count();
    }
    throw NotImplementedError("ChoiceButtonGroups: no slots of this kind");
}

std::shared_ptr<PlayerObj> ChoiceButtonGroups::Group::GetSlotObj(int32_t n) const {
    const Player& player = groups.links.playerManager.GetPlayer();
    switch (button_type) {
        case ButtonType::Equip: return player.GetEquip(n);
        case ButtonType::Item: return player.GetItem(n);
        case ButtonType::Skill: return player.GetSkill(n);
    }
    throw NotImplementedError("ChoiceButtonGroups: no slots of this kind");
}

std::optional<int32_t> ChoiceButtonGroups::Group::GetSellValueLabel(int32_t n) const {
    // The list has no entries before a sale or after ClearMode, so this bounds check also covers
    // those cases.
    if (n < 0 || static_cast<size_t>(n) >= sellValues.size()) return std::nullopt;
    return sellValues[static_cast<size_t>(n)];
}

bool ChoiceButtonGroups::Group::IsUsable(int32_t n) const {
    if (n < 0 || n >= SlotCount()) return false;
    const ISlotButtonGate& gate = groups.links.gate;
    // The gate is asked before the mode, because in use mode IsUsableByMode refuses every slot.
    // Items and skills become usable there only through the gate, and equipment never does.
    if (button_type == ButtonType::Item && gate.isAllowItemButton(n)) return true;
    if (button_type == ButtonType::Skill && gate.isAllowSkillButton(n)) return true;
    return IsUsableByMode(n);
}

bool ChoiceButtonGroups::Group::IsUsableByMode(int32_t n) const {
    switch (uiMode) {
        case UIMode::discard:
        case UIMode::shop_replace: return true;
        // An empty slot is an object whose IsValid is false, not a null pointer, so it can be
        // asked directly.
        case UIMode::shop_sell: return GetSlotObj(n)->IsValid();
        case UIMode::skill_pp_heal: {
            // A valid skill with fewer uses left than its maximum.
            if (button_type != ButtonType::Skill || groups.links.maniac == nullptr) return false;
            const auto skill = groups.links.playerManager.GetPlayer().GetSkill(n);
            return skill && ChoiceThink::CanRecover(*skill, *groups.links.maniac);
        }
        case UIMode::use: return false;
    }
    return false;
}

// False means nothing was picked and the mode is unchanged, so another slot can be tried. In use
// mode true only says the slot accepted the press, not that a skill took effect.
bool ChoiceButtonGroups::Group::Pick(int32_t n) {
    if (!IsUsable(n)) return false;
    const Links& parts = groups.links;
    // Fetched before the switch, since the actions below can change what the slot holds; the
    // shared pointer keeps the old object alive meanwhile.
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
            // A local copy keeps the new object alive through the exchange, whatever happens to
            // NewObj.
            const auto newObj = NewObj;
            if (parts.shopUI) parts.shopUI->Exchange(newObj, slotObj);
            ClearMode();
            break;
        }
        case UIMode::shop_sell:
            if (parts.shopUI) parts.shopUI->Sell(slotObj);
            // Only the sold slot loses its price. The mode is kept, so other slots can be sold
            // next.
            sellValues[static_cast<size_t>(n)].reset();
            break;
        case UIMode::skill_pp_heal: {
            // The rest's listener restores the uses and ends the choice (which ends this mode).
            ISkillHealListener* listener = groups.skillHeal.listener;
            // The selection may already have ended while the group still shows the mode, so both
            // the flag and the listener are checked before the call.
            if (!groups.skillHeal.active || listener == nullptr) return false;
            if (!listener->OnSkillHealPicked(n)) return false;
            ClearMode();
            break;
        }
    }
    return true;
}

void ChoiceButtonGroups::Group::UseSlot(int32_t n) {
    const Links& parts = groups.links;
    const Player& player = parts.playerManager.GetPlayer();
    if (button_type == ButtonType::Item && parts.itemActivation) {
        parts.itemActivation->ProcessActivatedEffect(player.GetItem(n));
    } else if (button_type == ButtonType::Skill && parts.skillActivation) {
        // A skill that was not activated counts as no use, so afterUse is skipped.
        if (!parts.skillActivation->ActivateSkill(n)) return;
    } else {
        // An item or skill whose activation link is not set also ends here, without afterUse.
        return;  // equipment does nothing
    }
    if (parts.afterUse) parts.afterUse();
}

// ---------------------------------------------------------------- the eight buttons

ChoiceButtonGroups::Slot ChoiceButtonGroups::SlotAt(int32_t index) {
    // Buttons 0 and 1 are equipment, 2 and 3 items, and 4 onwards skills: index 3 is item 1 and
    // index 5 is skill 1. The range is not checked, and a negative index comes out as equipment
    // with a negative slot, so callers must test it.
    if (index < FIRST_ITEM) return {ButtonType::Equip, index};
    if (index < FIRST_SKILL) return {ButtonType::Item, index - FIRST_ITEM};
    return {ButtonType::Skill, index - FIRST_SKILL};
}

// The reverse of SlotAt: skill 1 gives 1 + 4 = 5, which SlotAt turns back into skill 1.
int32_t ChoiceButtonGroups::IndexOf(ButtonType type, int32_t n) {
    switch (type) {
        case ButtonType::Equip: return n;
        case ButtonType::Item: return n + FIRST_ITEM;
        case ButtonType::Skill: return n + FIRST_SKILL;
    }
    return n;
}

std::shared_ptr<PlayerObj> ChoiceButtonGroups::SlotObj(int32_t index) const {
    const Slot slot = SlotAt(index);
    const Group& group = GetGroup(slot.type);
    // The player may have fewer slots of a kind than there are buttons, so the slot is checked
    // against the group's count as well as the index against the buttons.
    if (index < 0 || index >= SLOT_COUNT || slot.n >= group.SlotCount()) return nullptr;
    return group.GetSlotObj(slot.n);
}

bool ChoiceButtonGroups::IsUsable(int32_t index) const {
    if (index < 0 || index >= SLOT_COUNT) return false;
    const Slot slot = SlotAt(index);
    return GetGroup(slot.type).IsUsable(slot.n);
}

std::optional<int32_t> ChoiceButtonGroups::SellValueLabel(int32_t index) const {
    if (index < 0 || index >= SLOT_COUNT) return std::nullopt;
    const Slot slot = SlotAt(index);
    return GetGroup(slot.type).GetSellValueLabel(slot.n);
}

// The sound belongs to the group's mode, not to the slot. Ask for it before Press, because a
// completed choice may clear the mode and reset the sound to none.
ChoiceButtonGroups::SE ChoiceButtonGroups::PressSound(int32_t index) const {
    if (index < 0 || index >= SLOT_COUNT) return SE::none;
    return GetGroup(SlotAt(index).type).GetPressSound();
}

bool ChoiceButtonGroups::Press(int32_t index) {
    if (index < 0 || index >= SLOT_COUNT) return false;
    const Slot slot = SlotAt(index);
    return GetChoiceButton(slot.type).Pick(slot.n);
}

ChoiceButtonGroups::Balloon ChoiceButtonGroups::BalloonOf(int32_t index) const {
    Balloon balloon;
    const auto obj = SlotObj(index);
    // An empty slot or a bad index gives the default balloon, with no text filled in.
    if (!obj || !obj->IsValid()) return balloon;
    const Slot slot = SlotAt(index);
    const UIMode mode = GetGroup(slot.type).GetMode();
    const GameString* texts = links.texts;
    // Takes the GameString getter as a member pointer, so the missing-texts case is handled once
    // and gives an empty label.
    const auto label = [texts](const std::string& (GameString::*word)() const) {
        return texts ? (texts->*word)() : std::string();
    };
    if (texts && links.maniac && links.language)
        balloon.instruction = ObjectInstruction::Of(*obj, *texts, *links.maniac, links.language->CurrentLanguage());
    // Handled before the switch because IsUsable is false for equipment in use mode, which would
    // leave the player with a disabled confirm button.
    if (mode == UIMode::use && slot.type == ButtonType::Equip) {
        // Equipment is never used: the balloon only explains it.
        balloon.confirmLabel = label(&GameString::CONFIRM);
        balloon.confirmEnabled = true;
        return balloon;
    }
    switch (mode) {
        case UIMode::use: balloon.confirmLabel = label(&GameString::USE_BUTTON); break;
        case UIMode::discard: balloon.confirmLabel = label(&GameString::DISCARD_BUTTON); break;
        case UIMode::shop_replace:
        case UIMode::shop_sell: balloon.confirmLabel = label(&GameString::SELL_BUTTON); break;
        case UIMode::skill_pp_heal: balloon.confirmLabel = label(&GameString::HEAL_BUTTON); break;
    }
    balloon.confirmEnabled = IsUsable(index);
    return balloon;
}

std::optional<ChoiceButtonGroups::Balloon> ChoiceButtonGroups::LongPress(int32_t index) {
    // Played before the slot is looked at, so holding an empty button sounds too.
    if (links.sounds) links.sounds->PlaySE(SE::long_push);
    const auto obj = SlotObj(index);
    if (!obj || !obj->IsValid()) return std::nullopt;
    lastLongPressed = index;
    Balloon balloon = BalloonOf(index);
    if (links.balloon) {
        // The callback keeps a pointer to this object, so the object has to outlive the balloon's
        // use of it.
        links.balloon->SetParams(balloon.instruction, balloon.confirmLabel, balloon.confirmEnabled,
                                 [this] { ConfirmLongPress(); }, SE::select);
        links.balloon->SetShow(true);
    }
    return balloon;
}

bool ChoiceButtonGroups::ConfirmLongPress() {
    if (!lastLongPressed) return false;
    const int32_t index = *lastLongPressed;
    // Forgotten before the press, so a second confirmation finds nothing to do and cannot act
    // twice.
    lastLongPressed.reset();
    const Slot slot = SlotAt(index);
    const bool onlyExplains = slot.type == ButtonType::Equip && GetGroup(slot.type).GetMode() == UIMode::use;
    // Press checks usability again, since the slot or the mode may have changed while the balloon
    // was open. The balloon closes below whether or not the press succeeded.
    const bool pressed = !onlyExplains && Press(index);
    if (links.balloon) links.balloon->SetShow(false);
    return pressed;
}

// ---------------------------------------------------------------- the rest's skill selection

void ChoiceButtonGroups::BeginSkillHeal(const std::string& guide, ISkillHealListener& listener) {
    // Only the listener's address is kept, so it must stay alive until the selection has ended.
    skillHeal = {true, guide, &listener};
    GetChoiceButton(ButtonType::Skill).SetSkillHealMode();
}

void ChoiceButtonGroups::EndSkillHeal() {
    skillHeal.active = false;
    skillHeal.guide.clear();
    Group& skills = GetChoiceButton(ButtonType::Skill);
    // The mode is cleared only if it is still the healing one, so a reward or shop choice set in
    // the meantime is not wiped. Pick may clear it again after the listener returns, which changes
    // nothing.
    if (skills.GetMode() == UIMode::skill_pp_heal) skills.ClearMode();
}

bool ChoiceButtonGroups::CancelSkillHeal() {
    // EndSkillHeal drops the flag but leaves the listener pointer, so the flag is what tells
    // whether a selection is running.
    if (!skillHeal.active || skillHeal.listener == nullptr) return false;
    // Only passes the wish on. The flag and the mode stay as they are until EndSkillHeal is
    // called.
    skillHeal.listener->OnSkillHealCancelled();
    return true;
}

}  // namespace qb
