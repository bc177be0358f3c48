#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "economy/IChoiceButton.h"

namespace qb {

class ISlotButtonGate;
class ItemActivationManager;
class PlayerManager;
class PlayerObj;
class PlayerObjManager;
class RewardManager;
class ShopUI;
class SkillActivationManager;

// The three slot groups for code: each holds its mode and the object offered in it, knows which of
// its buttons are usable, and Pick stands for a short press on one of them.
class HeadlessChoiceButtons final : public IChoiceButtons {
public:
    // What a press reaches. The flows are given after they have been made (they need the groups first).
    struct Links {
        PlayerManager& playerManager;
        PlayerObjManager& playerObjManager;
        const ISlotButtonGate& gate;
        RewardManager* rewardManager = nullptr;
        ShopUI* shopUI = nullptr;
        ItemActivationManager* itemActivation = nullptr;
        SkillActivationManager* skillActivation = nullptr;
        // Runs after an item or a skill has been used: the battle's presentation shows it.
        std::function<void()> afterUse;
    };

    class Group final : public IChoiceButton {
    public:
        Group(ButtonType type, const Links& links) : button_type(type), parts(links) {}

        void ClearMode() override;
        void SetNewObjFromReward(std::shared_ptr<PlayerObj> Obj) override;
        void SetNewObjFromShop(std::shared_ptr<PlayerObj> Obj) override;
        void SetSellModeFromShop() override;

        ButtonType GetButtonType() const { return button_type; }
        UIMode GetMode() const { return uiMode; }
        const std::shared_ptr<PlayerObj>& GetNewObj() const { return NewObj; }
        int32_t SlotCount() const;
        // The player's object in slot n (empty objects included).
        std::shared_ptr<PlayerObj> GetSlotObj(int32_t n) const;
        bool IsUsable(int32_t n) const;
        // The selling value shown on slot n, if any.
        std::optional<int32_t> GetSellValueLabel(int32_t n) const;

        // A short press on button n; false when the button is not usable (nothing happens then).
        bool Pick(int32_t n);

    private:
        bool IsUsableByMode(int32_t n) const;
        void UseSlot(int32_t n);

        ButtonType button_type;
        const Links& parts;
        UIMode uiMode = UIMode::use;
        std::shared_ptr<PlayerObj> NewObj;
        std::vector<std::optional<int32_t>> sellValues;
    };

    explicit HeadlessChoiceButtons(Links links);
    // The flows and the activation are linked later (GetLinks).
    HeadlessChoiceButtons(PlayerManager& playerManager, PlayerObjManager& playerObjManager, const ISlotButtonGate& gate)
        : HeadlessChoiceButtons(Links{playerManager, playerObjManager, gate, nullptr, nullptr, nullptr, nullptr, {}}) {}
    HeadlessChoiceButtons(const HeadlessChoiceButtons&) = delete;
    HeadlessChoiceButtons& operator=(const HeadlessChoiceButtons&) = delete;

    Links& GetLinks() { return links; }
    Group& GetChoiceButton(IChoiceButton::ButtonType types) override;
    const Group& GetGroup(IChoiceButton::ButtonType types) const;

private:
    Links links;
    std::array<Group, 3> groups;
};

}  // namespace qb
