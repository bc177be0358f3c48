#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/DamageForeseeData.h"
#include "economy/IChoiceButton.h"
#include "presentation/hands/HandParts.h"

namespace qb {
class PlayerObj;
}

namespace qb::presentation {

// One slot button: the object in the slot (its icon, or the kind's outline when the slot is empty),
// its name, its background coloured by usability, and the selling value while the shop sells.
class InventoryButtonUI : public HandButton {
public:
    InventoryButtonUI(std::string nodeName, IChoiceButton::ButtonType type, int32_t slot);

    void SetObj(std::shared_ptr<PlayerObj> obj, Defs::LANGUAGE language);
    const std::shared_ptr<PlayerObj>& GetObj() const { return shown; }
    bool HasValidObj() const;
    void ActivateSellValue(int32_t value);
    void DeactivateSellValue();
    bool IsSellValueShown() const { return sellBack->visible; }
    ui::Label& SellValue() { return *sellValue; }
    // Background white at 30 % when usable, grey 0.4 at 40 % when not; the icon of an item or a skill
    // full white when usable, grey 0.4 at 80 % when not; an equipment icon keeps its colours.
    void SetUsable(bool value);

    IChoiceButton::ButtonType Kind() const { return kind; }
    int32_t Slot() const { return slot; }
    ui::Image& ObjIcon() { return *objIcon; }

protected:
    IChoiceButton::ButtonType kind;
    int32_t slot;
    std::shared_ptr<PlayerObj> shown;
    ui::Image* objIcon = nullptr;
    ui::Label* name = nullptr;
    RoundedPanel* sellBack = nullptr;
    ui::Label* sellValue = nullptr;
};

// A skill slot adds the uses left (white, light red at 0) on their own background, and the
// predicted damage of a damaging skill with the lethal or the damage icon.
class InventorySkillButtonUI final : public InventoryButtonUI {
public:
    InventorySkillButtonUI(std::string nodeName, int32_t slot);
    void SetUses(int32_t left, int32_t max);
    void HideUses();
    void ActivateForeseeData(int32_t val, bool lethal);
    void DeactivateForeseeData();
    ui::Label& Uses() { return *uses; }
    ui::Node& UsesBack() { return *usesBack; }
    ui::Label& Foresee() { return *foresee; }
    ui::Image& ForeseeIcon() { return *foreseeIcon; }
    bool IsForeseeShown() const { return foreseeBack->visible; }

private:
    RoundedPanel* usesBack = nullptr;
    ui::Label* uses = nullptr;
    RoundedPanel* foreseeBack = nullptr;
    ui::Image* foreseeIcon = nullptr;
    ui::Label* foresee = nullptr;
};

// The eight slot buttons in the groups "EquipArea", "ItemArea" and "SkillArea", drawn over the rules'
// slot groups: every frame each button shows the object in its slot, its usability in the group's
// mode and the identifier of the action its short press carries out. Presses are counted per group in
// fixed steps: a release before 20 steps is a short press when the option enableShortPush is on and
// the button is usable, otherwise the balloon opens; 20 steps open the balloon at once.
class InventoryUI {
public:
    static constexpr int32_t BUTTON_COUNT = 8;

    InventoryUI(ui::Node& parent, const HandContext& context);

    // Once a frame: objects, usability, labels and identifiers from the rules.
    void Update();
    // Once a fixed step: the groups' press counts.
    void FixedUpdate();
    // The skills' predicted results, keyed by action (skill slot i is key i + 1).
    void SetForeseeData(const std::map<int32_t, DamageForeseeData>& previews);
    void ClearForeseeData();
    // The balloon's confirm: a short press on the last long-pressed button, then the balloon closes.
    void OnPushActivate();
    void OnPushCancel();

    // In inventory order: equipment 0, 1, items 2, 3, skills 4 … 7.
    InventoryButtonUI& Button(int32_t inventoryIndex) { return *inventoryButtons[static_cast<size_t>(inventoryIndex)]; }
    InventorySkillButtonUI& SkillButton(int32_t slot) { return static_cast<InventorySkillButtonUI&>(Button(slot + 4)); }
    ui::Node& Area(IChoiceButton::ButtonType type);
    int32_t LastButtonNum() const { return lastButtonNum; }
    IChoiceButton::UIMode Mode(IChoiceButton::ButtonType type) const;
    bool IsUsable(IChoiceButton::ButtonType type, int32_t slot) const;
    std::vector<ui::Node*> Roots();

    void OnShortPush(IChoiceButton::ButtonType type, int32_t slot);
    void OnLongPush(IChoiceButton::ButtonType type, int32_t slot);

private:
    struct Group {
        IChoiceButton::ButtonType type;
        ui::Node* area = nullptr;
        LongPushReceiver press;
        int32_t pushingButtonNum = -1;
    };
    Group& GroupOf(IChoiceButton::ButtonType type);
    static int32_t InventoryIndex(IChoiceButton::ButtonType type, int32_t slot);
    std::string ActionOf(IChoiceButton::ButtonType type, int32_t slot, IChoiceButton::UIMode mode) const;

    const HandContext& context;
    std::array<Group, 3> groups;
    std::array<InventoryButtonUI*, BUTTON_COUNT> inventoryButtons{};
    int32_t lastButtonNum = -1;
};

}  // namespace qb::presentation
