#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace qb {

class PlayerObj;

// One group of slot buttons (the equipment, item or skill slots) as the reward flow and the shop
// switch its mode. In a mode other than `use` a pick on a slot gives up, exchanges or sells the
// object in it; the flow that set the mode ends it.
class IChoiceButton {
public:
    enum class ButtonType : int32_t { Equip = 0, Skill = 1, Item = 2 };
    enum class UIMode : int32_t { use = 0, discard = 1, shop_replace = 2, shop_sell = 3, skill_pp_heal = 4 };

    virtual ~IChoiceButton() = default;
    // Back to `use`; every sell-value label hidden.
    virtual void ClearMode() = 0;
    // A pick gives up the picked object for Obj (the reward flow).
    virtual void SetNewObjFromReward(std::shared_ptr<PlayerObj> Obj) = 0;
    // A pick sells the picked object and buys Obj in its place (the shop).
    virtual void SetNewObjFromShop(std::shared_ptr<PlayerObj> Obj) = 0;
    // Each pick sells the picked object; each slot with a valid object shows its selling value.
    virtual void SetSellModeFromShop() = 0;
};

// The three groups, found by kind.
class IChoiceButtons {
public:
    virtual ~IChoiceButtons() = default;
    virtual IChoiceButton& GetChoiceButton(IChoiceButton::ButtonType types) = 0;
};

// The group whose slots hold this kind of object: equipment, items and skills; none for the kinds
// that never take a slot (growth options, relics).
std::optional<IChoiceButton::ButtonType> ButtonTypeOf(const PlayerObj& obj);

}  // namespace qb
