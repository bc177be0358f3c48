/*
 * Runs the reward flow as a queue of object lists shown one at a time. RewardStart fills the
 * queue, and ToNext moves the front list into shown and opens the window; taking an object or
 * cancelling calls ToNext again. Once the queue is empty, RewardEnd closes the window and the game
 * enters the move state. A choice that does not fit keeps its list open and waits for a
 * replacement, with the touch overlay up and the waiting group held in button.
 */
#include "economy/RewardManager.h"

#include <algorithm>

#include "battle/Enemy.h"
#include "economy/RandomFunc.h"
#include "economy/RewardFunc.h"
#include "player/PlayerManager.h"
#include "player/PlayerObjManager.h"
#include "player/RelicFunc.h"
#include "text/GameString.h"

namespace qb {

void RewardManager::RewardStart(std::shared_ptr<Enemy> enemy) {
    // Paid when the flow starts, whatever the player later takes or skips.
    PayGold(*enemy);
    rewardLists.clear();
    const auto growth = parts.rewardFunc.GetRewardStatusChange(enemy->GetRank(), enemy->GetStatusChangeType(),
                                                               enemy->GetRarity(), enemy->GetBaseRank());
    rewardLists.emplace_back(growth.begin(), growth.end());
    rewardLists.push_back(parts.randomFunc.GetRewardActivated(enemy->GetRank()));
    ToNext();
    if (parts.cues) {
        parts.cues->TipsCheckReward();
        parts.cues->PlayFanfare();
    }
}

void RewardManager::PayGold(const Enemy& enemy) {
    Player& player = parts.playerManager.GetPlayer();
    int32_t g = parts.randomFunc.GetMoneyDropOnEnemy(enemy.GetRank(), enemy.GetRarity());
    g = RelicFunc::GainFixedMoney(g, player.GetCharacterRelics());
    player.ChangeMoney(g);
}

void RewardManager::RewardStart(std::vector<std::shared_ptr<PlayerObj>> rewards) {
    rewardLists.clear();
    // Checked before the move below, which takes the objects out of rewards.
    const bool hasRelic = std::ranges::any_of(
        rewards, [](const std::shared_ptr<PlayerObj>& obj) { return ObjAs<Relic>(obj.get()) != nullptr; });
    rewardLists.push_back(std::move(rewards));
    if (hasRelic && parts.cues) parts.cues->TipsCheckRelic();
    ToNext();
    if (parts.cues) parts.cues->PlayFanfare();
}

void RewardManager::DefeatBoss() {
    rewardLists.clear();
    // With nothing queued, this goes straight to closing the window and entering the move state.
    ToNext();
}

void RewardManager::OnChoice(const std::shared_ptr<PlayerObj>& playerObj) {
    // The overlay covers the window during a replacement, and a list once left cannot be chosen from.
    if (IsReplacing() || !IsOffered(playerObj)) return;
    // When full, the object is not added and the list stays open, so cancelling the replacement
    // returns to the same choice.
    if (parts.playerObjManager.IsMax(*playerObj)) {
        // Only equipment, items and skills can be full, and each has its group.
        StartReplacement(playerObj, *ButtonTypeOf(*playerObj));
        return;
    }
    parts.playerObjManager.Add(playerObj);
    ToNext();
}

void RewardManager::StartReplacement(const std::shared_ptr<PlayerObj>& playerObj, IChoiceButton::ButtonType type) {
    const GameString& t = parts.texts;
    const std::string& guide = type == IChoiceButton::ButtonType::Equip  ? t.GUIDE_EQUIP_REPLACE()
                               : type == IChoiceButton::ButtonType::Item ? t.GUIDE_ITEM_REPLACE()
                                                                         : t.GUIDE_SKILL_REPLACE();
    button = &parts.choiceButtons.GetChoiceButton(type);
    button->SetNewObjFromReward(playerObj);
    // The action captures this, so the manager must outlive an active overlay.
    parts.touchScreen.Activate([this] { OnCancelReplace(); }, guide);
}

bool RewardManager::IsOffered(const std::shared_ptr<PlayerObj>& playerObj) const {
    // Compared by pointer: a similar object from an earlier list is refused, as is null.
    return isOpen && playerObj && std::ranges::find(shown, playerObj) != shown.end();
}

void RewardManager::OnCancelReplace() {
    parts.touchScreen.Deactivate();
    // The button may be null here, since ToNext and RewardEnd also call this with no replacement
    // waiting.
    if (button) button->ClearMode();
    button = nullptr;
}

// Skips only the current list; a queued one still opens.
void RewardManager::OnCancel() { ToNext(); }

void RewardManager::ToNext() {
    // A replacement that has been carried out ends here too: the group is done waiting.
    OnCancelReplace();
    if (!rewardLists.empty()) {
        // Replacing shown is what ends the choice from the previous list. The move comes before
        // pop_front, which destroys the queued list.
        shown = std::move(rewardLists.front());
        rewardLists.pop_front();
        isOpen = true;
        parts.rewardChoiceUI.OnEnterReward(shown);
        return;
    }
    RewardEnd();
    parts.gameManager.EnterMoveState();
}

void RewardManager::RewardEnd() {
    OnCancelReplace();
    shown.clear();
    isOpen = false;
    parts.rewardChoiceUI.OnLeaveReward();
}

}  // namespace qb
