/*
 * Draws the equipment, item and skill slots and turns presses on them into action ids. Update
 * copies the state of the rules' slot groups into fixed buttons: object, usability, id, sound,
 * sell value and uses. Presses are tracked per group, not per button; a release or a long hold
 * leads to a short push, which sends an action, or a long push, which opens the shared balloon.
 * The balloon's confirm knows its slot only through lastButtonNum, written when the balloon is
 * prepared. The meaning of a press depends on the group's mode, which is looked up when needed and
 * not stored.
 */
#include "presentation/hands/SlotButtons.h"

#include "presentation/shared/NameLines.h"

#include "economy/HeadlessChoiceButtons.h"
#include "events/ChoiceThink.h"
#include "flow/HeadlessGame.h"
#include "host/ui/Image.h"
#include "player/PlayerObj.h"
#include "player/Skill.h"
#include "presentation/Theme.h"
#include "presentation/hands/HandsLayout.h"
#include "presentation/shared/SpriteManager.h"

namespace qb::presentation {

namespace {

using ButtonType = IChoiceButton::ButtonType;
using UIMode = IChoiceButton::UIMode;
using SE = ISoundEffectComponent::SE;
namespace L = hands_layout;

constexpr ui::Color USABLE_BACK{255, 255, 255, 77};     // white at 30 %
constexpr ui::Color UNUSABLE_BACK{102, 102, 102, 102};  // grey 0.4 at 40 %
constexpr ui::Color USABLE_ICON{255, 255, 255, 255};
constexpr ui::Color UNUSABLE_ICON{102, 102, 102, 204};  // grey 0.4 at 80 %
// Used for the kind's picture in a slot without a valid object, whether or not the slot is usable.
constexpr ui::Color EMPTY_ICON{90, 94, 110, 110};

// These words become part of the action ids that ActionOf builds, such as "replace:item:1", so
// they are not display text and must match what handles the ids.
const char* KindWord(ButtonType type) {
    switch (type) {
        case ButtonType::Equip: return "equip";
        case ButtonType::Item: return "item";
        case ButtonType::Skill: return "skill";
    }
    return "";
}

const char* AreaName(ButtonType type) {
    switch (type) {
        case ButtonType::Equip: return "EquipArea";
        case ButtonType::Item: return "ItemArea";
        case ButtonType::Skill: return "SkillArea";
    }
    return "";
}

ui::Color KindFrame(ButtonType type) {
    switch (type) {
        case ButtonType::Equip: return theme::GOLD.WithAlpha(0.55f);
        case ButtonType::Item: return theme::HEAL.WithAlpha(0.55f);
        case ButtonType::Skill: return theme::LIGHT_BLUE.WithAlpha(0.55f);
    }
    return theme::PANEL_FRAME;
}

// The picture an empty slot shows in place of an object's own sprite.
SpriteManager::Sprites KindSprite(ButtonType type) {
    switch (type) {
        case ButtonType::Equip: return SpriteManager::Sprites::ICON_EQUIP;
        case ButtonType::Item: return SpriteManager::Sprites::ICON_ITEM;
        case ButtonType::Skill: return SpriteManager::Sprites::ICON_SKILL;
    }
    return SpriteManager::Sprites::ICON_ITEM;
}

}  // namespace

// ---------------------------------------------------------------- InventoryButtonUI

InventoryButtonUI::InventoryButtonUI(std::string nodeName, ButtonType type, int32_t slotNum)
    : HandButton(std::move(nodeName), std::string()), kind(type), slot(slotNum) {
    radius = 18.0f;
    border = KindFrame(type);
    growth = L::SLOT_GROWTH;
    objIcon = &Place(Create<ui::Image>("ObjIcon"), L::SLOT_ICON);
    name = &AddHandLabel(*this, "SlotName", L::SLOT_NAME, theme::TEXT_SMALL, theme::TEXT);
    // SetObj hands the same two sizes, TEXT_MIN and TEXT_SMALL, to NameLines, so a change here has
    // to be made there as well.
    name->style.minSize = theme::TEXT_MIN;
    sellBack = &Place(Create<RoundedPanel>("SellValueBack"), L::SLOT_SELL);
    sellBack->color = {0x12, 0x10, 0x0a, 235};
    sellBack->frame = theme::GOLD;
    sellBack->radius = 14;
    auto& coin = Place(sellBack->Create<ui::Image>("SellCoin"), {8, 8, 32, 32});
    coin.sprite = "two-coins";
    coin.color = theme::GOLD;
    sellValue = &AddHandLabel(*sellBack, "SellValue", {42, 2, L::SLOT_SELL.w - 48, L::SLOT_SELL.h - 4}, theme::TEXT_NUMBER, theme::GOLD);
    sellValue->style.wrap = false;
    sellBack->visible = false;
}

// Null and an invalid object are both drawn as an empty slot, with the kind's picture and no name.
// Colours are left to SetUsable, which must run afterwards because it asks HasValidObj about the
// object stored here.
void InventoryButtonUI::SetObj(std::shared_ptr<PlayerObj> obj, Defs::LANGUAGE language) {
    shown = std::move(obj);
    const bool valid = HasValidObj();
    objIcon->sprite = valid ? shown->GetSprite() : SpriteManager::GetSprite(KindSprite(kind));
    // A long Japanese name takes two lines broken where they read best, not wherever the box ends.
    name->style.wrap = language == Defs::LANGUAGE::en;
    name->text = valid ? NameLines(shown->GetName(language), language, theme::TEXT_MIN, theme::TEXT_SMALL, L::SLOT_NAME.w) : std::string();
}

bool InventoryButtonUI::HasValidObj() const { return shown && shown->IsValid(); }

void InventoryButtonUI::ActivateSellValue(int32_t value) {
    sellValue->text = std::to_string(value);
    sellBack->visible = true;
}

void InventoryButtonUI::DeactivateSellValue() { sellBack->visible = false; }

// The background follows usability for all kinds, but equipment keeps a bright icon and name: worn
// pieces have no action in use mode and would otherwise look disabled most of the time. An empty
// slot takes the faint colour first, before kind or value is considered.
void InventoryButtonUI::SetUsable(bool value) {
    usable = value;
    fill = value ? USABLE_BACK : UNUSABLE_BACK;
    if (!HasValidObj()) objIcon->color = EMPTY_ICON;
    else if (kind == ButtonType::Equip) objIcon->color = USABLE_ICON;
    else objIcon->color = value ? USABLE_ICON : UNUSABLE_ICON;
    name->color = value || kind == ButtonType::Equip ? theme::TEXT : theme::TEXT_DIM;
}

// ---------------------------------------------------------------- InventorySkillButtonUI

InventorySkillButtonUI::InventorySkillButtonUI(std::string nodeName, int32_t slotNum)
    : InventoryButtonUI(std::move(nodeName), ButtonType::Skill, slotNum) {
    usesBack = &Place(Create<RoundedPanel>("UsesBack"), L::SLOT_USES);
    usesBack->color = {0x0b, 0x0d, 0x14, 220};
    usesBack->frame = {0, 0, 0, 0};
    usesBack->radius = 12;
    uses = &AddHandLabel(*usesBack, "Uses", {2, 0, L::SLOT_USES.w - 4, L::SLOT_USES.h}, theme::TEXT_NUMBER, theme::TEXT);
    uses->style.wrap = false;
    foreseeBack = &Place(Create<RoundedPanel>("ForeseeBack"), L::SLOT_FORESEE);
    foreseeBack->color = {0x12, 0x10, 0x16, 230};
    foreseeBack->frame = {0x70, 0x40, 0x40, 255};
    foreseeBack->radius = 12;
    foreseeIcon = &Place(foreseeBack->Create<ui::Image>("ForeseeIcon"), {3, 5, 28, 28});
    foresee = &AddHandLabel(*foreseeBack, "Foresee", {30, 0, L::SLOT_FORESEE.w - 32, L::SLOT_FORESEE.h}, theme::TEXT_NUMBER,
                            theme::TEXT);
    foresee->style.wrap = false;
    foreseeBack->visible = false;
}

void InventorySkillButtonUI::SetUses(int32_t left, int32_t max) {
    usesBack->visible = true;
    // The maximum is set smaller than what is left: 2 of 5 shows a large "2" followed by a small
    // "/5".
    uses->text = std::to_string(left) + "<size=22>/" + std::to_string(max) + "</size>";
    // At zero the count turns red; the test also covers a negative count.
    uses->color = left <= 0 ? theme::LIGHT_RED : theme::TEXT;
}

void InventorySkillButtonUI::HideUses() { usesBack->visible = false; }

void InventorySkillButtonUI::ActivateForeseeData(int32_t val, bool lethal) {
    foreseeBack->visible = true;
    foresee->text = std::to_string(val);
    foresee->color = lethal ? theme::LIGHT_RED : theme::TEXT;
    foreseeIcon->sprite = SpriteManager::GetSprite(lethal ? SpriteManager::Sprites::ICON_LETHAL : SpriteManager::Sprites::ICON_DAMAGE);
    foreseeIcon->color = lethal ? theme::LIGHT_RED : theme::TEXT;
    // The normal frame colour repeats the constructor's, because the button is reused and a red
    // frame from an earlier lethal preview would otherwise stay.
    foreseeBack->frame = lethal ? theme::LIGHT_RED : ui::Color{0x70, 0x40, 0x40, 255};
}

void InventorySkillButtonUI::DeactivateForeseeData() { foreseeBack->visible = false; }

// ---------------------------------------------------------------- InventoryUI

InventoryUI::InventoryUI(ui::Node& parent, const HandContext& handContext)
    : context(handContext), groups{Group{ButtonType::Equip, nullptr, {}, -1}, Group{ButtonType::Skill, nullptr, {}, -1}, Group{ButtonType::Item, nullptr, {}, -1}} {
    // One step is a slot plus the gap after it. An area of n slots is n steps wide less one gap,
    // as no gap follows the last slot; the skills fill the first row, and items and equipment
    // share the second, equipment starting two steps in.
    const float step = L::SLOT_SIZE + L::SLOT_GAP;
    const auto areaRect = [&](ButtonType type) -> ui::Rect {
        switch (type) {
            case ButtonType::Skill: return {L::SLOT_X0, L::SLOT_ROW1_Y, step * 4 - L::SLOT_GAP, L::SLOT_SIZE};
            case ButtonType::Item: return {L::SLOT_X0, L::SLOT_ROW2_Y, step * 2 - L::SLOT_GAP, L::SLOT_SIZE};
            case ButtonType::Equip: return {L::SLOT_X0 + step * 2, L::SLOT_ROW2_Y, step * 2 - L::SLOT_GAP, L::SLOT_SIZE};
        }
        return {};
    };
    // The groups run Equip, Skill, Item, whereas inventory numbers run Equip, Item, Skill.
    // Positions in this array therefore must not be used as inventory numbers; InventoryIndex does
    // the conversion.
    for (Group& group : groups) {
        group.area = &Place(parent.Create<ui::Node>(AreaName(group.type)), areaRect(group.type));
        const int32_t count = group.type == ButtonType::Skill ? 4 : 2;
        const std::string prefix = group.type == ButtonType::Equip ? "EquipButton" : group.type == ButtonType::Item ? "ItemButton" : "SkillButton";
        for (int32_t n = 0; n < count; ++n) {
            const std::string buttonName = prefix + std::to_string(n);
            // Skill slots are built as the derived class, which is what makes the static_cast in
            // Update valid.
            InventoryButtonUI* b = group.type == ButtonType::Skill
                                       ? &group.area->Create<InventorySkillButtonUI>(buttonName, n)
                                       : &group.area->Create<InventoryButtonUI>(buttonName, group.type, n);
            b->anchor = {0, 0};
            b->pivot = {0.5f, 0.5f};
            // The pivot is the middle of the button, so the position is the slot's centre: its
            // left edge plus half a slot.
            b->position = {step * static_cast<float>(n) + L::SLOT_SIZE * 0.5f, L::SLOT_SIZE * 0.5f};
            b->size = {L::SLOT_SIZE, L::SLOT_SIZE};
            b->Focus(context);
            const ButtonType type = group.type;
            b->down.Connect([this, type, n] {
                Group& g = GroupOf(type);
                if (g.press.IsHeld()) return;  // one press at a time in a group
                g.pushingButtonNum = n;
                g.press.Press();
            });
            // Only the button that started the press may end it. If a second slot was touched
            // meanwhile, its release carries another number and is ignored.
            b->up.Connect([this, type, n] {
                Group& g = GroupOf(type);
                if (g.pushingButtonNum == n) g.press.Release();
            });
            // The same ownership test applies to a cancel, so a cancelled second touch does not
            // break off the press being tracked.
            b->cancel.Connect([this, type, n] {
                Group& g = GroupOf(type);
                if (g.pushingButtonNum == n) g.press.Cancel();
            });
            inventoryButtons[static_cast<size_t>(InventoryIndex(type, n))] = b;
        }
        const ButtonType type = group.type;
        // The step count is unused. A release acts if short pushes are enabled and the slot is
        // usable; otherwise it explains the object.
        group.press.onRelease = [this, type](int32_t) {
            Group& g = GroupOf(type);
            const bool shortPush = context.screen.Option(GameEnvironment::EnvID::enableShortPush);
            if (shortPush && IsUsable(type, g.pushingButtonNum)) OnShortPush(type, g.pushingButtonNum);
            else OnLongPush(type, g.pushingButtonNum);
        };
        // The slot number is read when the hold completes, so it is the one recorded by the press
        // in progress.
        group.press.onLong = [this, type] { OnLongPush(type, GroupOf(type).pushingButtonNum); };
    }
}

InventoryUI::Group& InventoryUI::GroupOf(ButtonType type) {
    for (Group& g : groups)
        if (g.type == type) return g;
    // Reached by none of the three button types, since the constructor makes a group for each of
    // them.
    return groups[0];
}

ui::Node& InventoryUI::Area(ButtonType type) { return *GroupOf(type).area; }

std::vector<ui::Node*> InventoryUI::Roots() {
    std::vector<ui::Node*> roots;
    for (Group& g : groups) roots.push_back(g.area);
    return roots;
}

// Numbers the slots across all groups: equipment 0 and 1, items 2 and 3, skills from 4. Item 1 is
// 3 and skill 2 is 6. The slot rules are asked with the same numbers for sounds and balloons, and
// OnPushActivate reverses the mapping, so all of these must change together.
int32_t InventoryUI::InventoryIndex(ButtonType type, int32_t slot) {
    switch (type) {
        case ButtonType::Equip: return slot;
        case ButtonType::Item: return slot + 2;
        case ButtonType::Skill: return slot + 4;
    }
    return 0;
}

UIMode InventoryUI::Mode(ButtonType type) const {
    HeadlessGame::MainScene* main = context.screen.Main();
    if (!main) return UIMode::use;
    // An active skill heal overrides the mode of the skill group alone; items and equipment keep
    // the mode their own group reports.
    if (type == ButtonType::Skill && main->screens.SkillHeal().IsActive()) return UIMode::skill_pp_heal;
    return main->screens.Slots().GetGroup(type).GetMode();
}

bool InventoryUI::IsUsable(ButtonType type, int32_t slot) const {
    HeadlessGame::MainScene* main = context.screen.Main();
    if (!main || slot < 0) return false;
    const HeadlessChoiceButtons::Group& group = main->screens.Slots().GetGroup(type);
    // The rules may have fewer slots than there are buttons, and a button beyond their count is
    // simply not usable.
    if (slot >= group.SlotCount()) return false;
    if (Mode(type) == UIMode::skill_pp_heal) {
        // While healing, what counts is whether the skill can recover uses, not whether it could
        // be used now. The cast yields null for an empty slot or an object that is no skill, which
        // makes it unusable.
        const auto skill = std::dynamic_pointer_cast<Skill>(group.GetSlotObj(slot));
        return skill && ChoiceThink::CanRecover(*skill, main->managers.GetManiacManager());
    }
    return group.IsUsable(slot);
}

// Builds the id a press sends. Slot 1 of the items gives "item:1" in use mode and "sell:item:1"
// when selling, and skill 2 gives "replace:skill:2" when discarding or replacing. An empty string
// means there is nothing to do, as for equipment in use mode, and OnShortPush then sends nothing.
std::string InventoryUI::ActionOf(ButtonType type, int32_t slot, UIMode mode) const {
    const std::string n = std::to_string(slot);
    switch (mode) {
        case UIMode::use:
            if (type == ButtonType::Equip) return {};
            return std::string(KindWord(type)) + ":" + n;
        case UIMode::discard:
        case UIMode::shop_replace: return std::string("replace:") + KindWord(type) + ":" + n;
        case UIMode::shop_sell: return std::string("sell:") + KindWord(type) + ":" + n;
        case UIMode::skill_pp_heal: return type == ButtonType::Skill ? "heal:skill:" + n : std::string();
    }
    return {};
}

// Refreshes all the buttons on each call without comparing with the last state, so a change in the
// rules needs no notice to appear here.
void InventoryUI::Update() {
    HeadlessGame::MainScene* main = context.screen.Main();
    if (!main) return;
    const Defs::LANGUAGE language = context.Language();
    const ManiacManager& maniac = main->managers.GetManiacManager();
    for (Group& g : groups) {
        const HeadlessChoiceButtons::Group& rules = main->screens.Slots().GetGroup(g.type);
        const UIMode mode = Mode(g.type);
        const int32_t count = g.type == ButtonType::Skill ? 4 : 2;
        for (int32_t n = 0; n < count; ++n) {
            InventoryButtonUI& b = Button(InventoryIndex(g.type, n));
            // A button past the rules' slot count is given null and so appears as an empty slot.
            b.SetObj(n < rules.SlotCount() ? rules.GetSlotObj(n) : nullptr, language);
            const bool usable = IsUsable(g.type, n);
            // Must follow SetObj: the icon colour depends on whether the new object is valid.
            b.SetUsable(usable);
            b.actionId = usable ? ActionOf(g.type, n, mode) : std::string();
            b.pressSound = main->managers.GetSlotGroups().PressSound(InventoryIndex(g.type, n));
            b.growsOnPress = b.HasValidObj();
            // The sell value needs both a value from the rules and sell mode; in other modes it is
            // hidden even if the rules have one.
            if (const auto value = n < rules.SlotCount() ? rules.GetSellValueLabel(n) : std::nullopt; value && mode == UIMode::shop_sell)
                b.ActivateSellValue(*value);
            else
                b.DeactivateSellValue();
            if (g.type == ButtonType::Skill) {
                auto& skillButton = static_cast<InventorySkillButtonUI&>(b);
                const auto skill = std::dynamic_pointer_cast<Skill>(b.GetObj());
                // Uses are hidden for an empty slot, so a count from the skill that was there
                // before does not linger.
                if (skill && skill->IsValid()) skillButton.SetUses(skill->GetTimesOfUse(), skill->GetTimesOfUseMax(maniac));
                else skillButton.HideUses();
            }
        }
    }
}

void InventoryUI::FixedUpdate() {
    for (Group& g : groups) g.press.FixedStep();
}

// Replaces the previous preview as a whole: a skill without a fitting entry has its figure hidden.
// A figure needs an entry whose attack is set and is a damage skill, and a valid object in the
// slot.
void InventoryUI::SetForeseeData(const std::map<int32_t, DamageForeseeData>& previews) {
    for (int32_t i = 0; i < 4; ++i) {
        InventorySkillButtonUI& b = SkillButton(i);
        // The map counts skills from 1 and the buttons from 0, so button 0 reads key 1 and button
        // 3 reads key 4.
        const auto found = previews.find(i + 1);
        if (found != previews.end() && found->second.attack && found->second.attack->isDamageSkill && b.HasValidObj())
            b.ActivateForeseeData(found->second.damageAmount, found->second.lethal);
        else
            b.DeactivateForeseeData();
    }
}

void InventoryUI::ClearForeseeData() {
    for (int32_t i = 0; i < 4; ++i) SkillButton(i).DeactivateForeseeData();
}

// Usability and mode are looked up again here because a call may come from the balloon's confirm,
// well after the press that opened it.
void InventoryUI::OnShortPush(ButtonType type, int32_t slot) {
    if (!IsUsable(type, slot)) return;
    const std::string id = ActionOf(type, slot, Mode(type));
    if (!id.empty()) context.press(id);
}

void InventoryUI::OnLongPush(ButtonType type, int32_t slot) {
    HeadlessGame::MainScene* main = context.screen.Main();
    if (!main || slot < 0) return;
    // The sound comes before the slot is examined, so holding an empty slot is heard although no
    // balloon opens.
    context.Play(SE::long_push);
    const HeadlessChoiceButtons::Group& rules = main->screens.Slots().GetGroup(type);
    if (slot >= rules.SlotCount()) return;
    const auto obj = rules.GetSlotObj(slot);
    if (!obj || !obj->IsValid()) return;
    // The balloon's callback takes no arguments, so the slot is remembered here for
    // OnPushActivate.
    lastButtonNum = InventoryIndex(type, slot);
    const Defs::LANGUAGE language = context.Language();
    // What the balloon's confirm says and whether it may be pressed are the slot rules' answer.
    const ChoiceButtonGroups::Balloon shown = main->managers.GetSlotGroups().BalloonOf(lastButtonNum);
    // An object that cannot be activated has nothing to confirm in use mode, so the button just
    // closes the balloon. In other modes, such as selling, the same object does get the acting
    // confirm.
    if (Mode(type) == UIMode::use && !obj->IsActivatable()) {
        context.balloon.SetParams(context.Instruction(*obj), shown.confirmLabel, shown.confirmEnabled,
                                  [this] { OnPushCancel(); }, language);
    } else {
        context.balloon.SetParams(context.Instruction(*obj), shown.confirmLabel, shown.confirmEnabled, [this] {
            context.Play(SE::select);
            OnPushActivate();
        }, language);
    }
    // Removes an id that another window may have left on the shared confirm; here the callback
    // does the work.
    context.balloon.Yes().actionId.clear();
    context.balloon.SetShow(true);
}

// Turns the remembered number back into kind and slot: 3 becomes item 1 and 6 becomes skill 2. The
// balloon is closed before the action goes out, and a negative number sends nothing. The action
// follows the mode at the time of the confirm, not the one in force when the balloon opened.
void InventoryUI::OnPushActivate() {
    const int32_t n = lastButtonNum;
    context.balloon.SetShow(false);
    if (n < 0) return;
    if (n < 2) OnShortPush(ButtonType::Equip, n);
    else if (n < 4) OnShortPush(ButtonType::Item, n - 2);
    else OnShortPush(ButtonType::Skill, n - 4);
}

void InventoryUI::OnPushCancel() { context.balloon.SetShow(false); }

}  // namespace qb::presentation
