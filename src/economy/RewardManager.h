#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "economy/IChoiceButton.h"
#include "economy/IRewardChoiceUI.h"
#include "economy/IRewardCues.h"
#include "economy/ITouchScreenUI.h"
#include "flow/IMoveStateEntry.h"
#include "flow/IRewardComponent.h"

namespace qb {

class Enemy;
class GameString;
class PlayerManager;
class PlayerObj;
class PlayerObjManager;
class RandomFunc;
class RewardFunc;

// Runs the reward flow: pays a defeated enemy's gold, queues the lists to offer and shows them one at
// a time, takes the chosen object into the inventory or asks what to give up when its slots are full,
// and returns the game to walking when the queue is empty.
class RewardManager final : public IRewardComponent {
public:
    using ObjList = std::vector<std::shared_ptr<PlayerObj>>;

    struct Collaborators {
        PlayerManager& playerManager;
        PlayerObjManager& playerObjManager;
        const RandomFunc& randomFunc;
        const RewardFunc& rewardFunc;
        IRewardChoiceUI& rewardChoiceUI;
        ITouchScreenUI& touchScreen;
        IChoiceButtons& choiceButtons;
        IMoveStateEntry& gameManager;
        const GameString& texts;
        IRewardCues* cues = nullptr;
    };

    explicit RewardManager(const Collaborators& collaborators) : parts(collaborators) {}

    // The gold at once, then the three growth options and the one item or skill.
    void RewardStart(std::shared_ptr<Enemy> enemy) override;
    // One list: the player takes one object of it or skips it.
    void RewardStart(std::vector<std::shared_ptr<PlayerObj>> rewards) override;
    // Offers nothing and returns to walking.
    void DefeatBoss() override;

    // The player takes an object of the list shown. When its slots are full the slot group of its kind
    // waits for the object to give up, under the touch overlay. An object that is not offered now, or a
    // choice while a replacement is waiting, changes nothing.
    void OnChoice(const std::shared_ptr<PlayerObj>& playerObj);
    // The overlay was touched during a replacement: the same list stays offered.
    void OnCancelReplace();
    // Skips the list shown.
    void OnCancel();
    // Shows the next list, or ends the flow and returns to walking.
    void ToNext();
    void RewardEnd();

    // Whether a list is shown, and which.
    bool IsOpen() const { return isOpen; }
    const ObjList& GetShownList() const { return shown; }
    // Whether a slot group waits for the object to give up.
    bool IsReplacing() const { return button != nullptr; }
    // The lists still to be shown after the one on screen.
    const std::deque<ObjList>& GetRewardLists() const { return rewardLists; }

private:
    void PayGold(const Enemy& enemy);
    void StartReplacement(const std::shared_ptr<PlayerObj>& playerObj, IChoiceButton::ButtonType type);
    bool IsOffered(const std::shared_ptr<PlayerObj>& playerObj) const;

    Collaborators parts;
    // The slot group in replacement mode, remembered to end that mode.
    IChoiceButton* button = nullptr;
    std::deque<ObjList> rewardLists;
    ObjList shown;
    bool isOpen = false;
};

}  // namespace qb
