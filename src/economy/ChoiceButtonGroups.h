#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/IChoiceButton.h"
#include "events/ISkillHealSelection.h"
#include "flow/ISoundEffectComponent.h"

namespace qb {

class GameString;
class ILanguageSource;
class ISlotButtonGate;
class InstructionBalloonManager;
class ItemActivationManager;
class ManiacManager;
class PlayerManager;
class PlayerObj;
class PlayerObjManager;
class RewardManager;
class ShopUI;
class SkillActivationManager;

// The rules of the eight slot buttons (2 equipment, 2 items, 4 skills) in their three groups, for every
// front end: each group's mode and the object offered in it, which buttons are usable, what a short
// press does, the sell-value labels, the press sound, and the long press's description balloon with
// its confirm button. The reward flow and the shop switch the modes (IChoiceButtons); the rest's
// thinking choice puts the skill group into skill_pp_heal (ISkillHealSelection). A screen only draws
// what this answers and reports presses: by slot (Group::Pick) or by inventory index (Press).
class ChoiceButtonGroups final : public IChoiceButtons, public ISkillHealSelection {
public:
    using ButtonType = IChoiceButton::ButtonType;
    using UIMode = IChoiceButton::UIMode;
    using SE = ISoundEffectComponent::SE;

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
        // For skill_pp_heal's usability: a skill's uses and their maximum.
        const ManiacManager* maniac = nullptr;
        // The long press: the balloon it fills and opens, its words and the sound it plays. Without a
        // balloon LongPress still answers what it would show.
        InstructionBalloonManager* balloon = nullptr;
        const GameString* texts = nullptr;
        const ILanguageSource* language = nullptr;
        ISoundEffectComponent* sounds = nullptr;
    };

    class Group final : public IChoiceButton {
    public:
        Group(ButtonType type, ChoiceButtonGroups& owner) : button_type(type), groups(owner) {}

        void ClearMode() override;
        void SetNewObjFromReward(std::shared_ptr<PlayerObj> Obj) override;
        void SetNewObjFromShop(std::shared_ptr<PlayerObj> Obj) override;
        void SetSellModeFromShop() override;
        // A pick restores uses of the picked skill and ends the rest's thinking choice; the offered
        // object is kept.
        void SetSkillHealMode();

        ButtonType GetButtonType() const { return button_type; }
        UIMode GetMode() const { return uiMode; }
        const std::shared_ptr<PlayerObj>& GetNewObj() const { return NewObj; }
        // The sound the group's buttons play when pressed, set by the mode switches.
        SE GetPressSound() const { return pressSound; }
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
        ChoiceButtonGroups& groups;
        UIMode uiMode = UIMode::use;
        SE pressSound = SE::none;
        std::shared_ptr<PlayerObj> NewObj;
        std::vector<std::optional<int32_t>> sellValues;
    };

    // The eight buttons by inventory index: 0 and 1 the equipment, 2 and 3 the items, 4 to 7 the skills.
    static constexpr int32_t SLOT_COUNT = 8;
    struct Slot {
        ButtonType type;
        int32_t n;  // the slot within its group
    };
    static Slot SlotAt(int32_t index);
    static int32_t IndexOf(ButtonType type, int32_t n);

    // The long press's balloon: the object's description and its confirm button.
    struct Balloon {
        std::string instruction;
        std::string confirmLabel;
        bool confirmEnabled = false;
    };

    explicit ChoiceButtonGroups(Links links);
    // The flows, the activation and the balloon are linked later (GetLinks).
    ChoiceButtonGroups(PlayerManager& playerManager, PlayerObjManager& playerObjManager, const ISlotButtonGate& gate,
                       const ManiacManager* maniac = nullptr)
        : ChoiceButtonGroups(Links{playerManager, playerObjManager, gate, nullptr, nullptr, nullptr, nullptr, {}, maniac}) {}
    ChoiceButtonGroups(const ChoiceButtonGroups&) = delete;
    ChoiceButtonGroups& operator=(const ChoiceButtonGroups&) = delete;

    Links& GetLinks() { return links; }
    Group& GetChoiceButton(ButtonType types) override;
    const Group& GetGroup(ButtonType types) const;

    // --- the eight buttons, for a screen ---
    // The object whose icon the button shows (an empty object when the slot is empty).
    std::shared_ptr<PlayerObj> SlotObj(int32_t index) const;
    bool IsUsable(int32_t index) const;
    std::optional<int32_t> SellValueLabel(int32_t index) const;
    SE PressSound(int32_t index) const;
    // A short press; false when the button is not usable.
    bool Press(int32_t index);
    // A long press: plays long_push, then, when the slot holds a valid object, remembers the button and
    // fills and opens the balloon. None for an empty slot (nothing opens).
    std::optional<Balloon> LongPress(int32_t index);
    // The balloon's confirm: a short press on the long-pressed button (for equipment in use mode it
    // only closes), then the balloon closes. False when nothing was long-pressed or the press is refused.
    bool ConfirmLongPress();
    // The balloon's confirm label and whether it is enabled, as LongPress would show them for `index`.
    Balloon BalloonOf(int32_t index) const;

    // --- the rest's skill selection (ISkillHealSelection) ---
    void BeginSkillHeal(const std::string& guide, ISkillHealListener& listener) override;
    void EndSkillHeal() override;
    bool IsSkillHealActive() const { return skillHeal.active; }
    const std::string& SkillHealGuide() const { return skillHeal.guide; }
    // The overlay of the selection was touched: the listener ends it. False when none is up.
    bool CancelSkillHeal();

private:
    Links links;
    std::array<Group, 3> groups;
    std::optional<int32_t> lastLongPressed;
    struct SkillHeal {
        bool active = false;
        std::string guide;
        ISkillHealListener* listener = nullptr;
    } skillHeal;
};

}  // namespace qb
