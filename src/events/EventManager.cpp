/*
 * Draws or makes events, shows them in the event window and carries a pushed choice through to its
 * end. An event is prepared first, then EventStart binds its choices to buttons, and
 * OnChoicePushed leads to EventEnd. A choice that finishes at once closes the window there; one
 * that goes on sets choiceInProgress, which blocks further pushes until the skill selection
 * completes through NotifyChoiceEnd or is cancelled. Handing over to the game may open another
 * event before the call returns, so both endings compare randomEvent with the event they started
 * from before closing anything.
 */
#include "events/EventManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "economy/WeightedPick.h"
#include "events/ChoiceExercise.h"
#include "events/ChoiceHeal.h"
#include "events/ChoiceThink.h"
#include "events/EventBossDefeated.h"
#include "events/EventChallengeMimic.h"
#include "events/EventCursedSkull.h"
#include "events/EventDisenchant.h"
#include "events/EventElemental.h"
#include "events/EventForesee.h"
#include "events/EventFountain.h"
#include "events/EventGuardian.h"
#include "events/EventHeal.h"
#include "events/EventInspiration.h"
#include "events/EventLastBossDefeatedHard.h"
#include "events/EventLastBossSecondForm.h"
#include "events/EventMoneyGet.h"
#include "events/EventRustyTreasure.h"
#include "events/EventStoneFallTrap.h"
#include "events/EventTreasurePoison.h"
#include "events/EventUnbush.h"
#include "events/RelicCheck.h"
#include "player/Skill.h"
#include "player/StatusChange.h"
#include "rules/InputWrongException.h"

namespace qb {

// Members are initialised in declaration order, so parts is ready when context is built from it.
// The pool is filled last because every event takes context.
EventManager::EventManager(const Collaborators& collaborators)
    : parts(collaborators),
      context{parts.strings,     parts.random,  parts.game,  parts.playerObjManager, parts.prizes,
              parts.enemies,     parts.maniac,  parts.items, parts.relics,           parts.enemyData,
              parts.dungeonData, parts.dungeon, parts.info,  parts.skillHeal,        *this,
              parts.ending} {
    FillPool();
}

// The pool's order is also the order of the draw.
void EventManager::FillPool() {
    // Moving an entry can change which event the same random number lands on.
    events = {
        std::make_shared<EventMoneyGet>(context),       std::make_shared<EventCursedSkull>(context),
        std::make_shared<EventRustyTreasure>(context),  std::make_shared<EventStoneFallTrap>(context),
        std::make_shared<EventGuardian>(context),       std::make_shared<EventDisenchant>(context),
        std::make_shared<EventUnbush>(context),         std::make_shared<EventFountain>(context),
        std::make_shared<EventTreasurePoison>(context), std::make_shared<EventInspiration>(context),
        std::make_shared<EventChallengeMimic>(context), std::make_shared<EventElemental>(context),
    };
}

// Filtering comes before weighing, so an event that may not happen adds nothing to the total: at
// rank 2 the cursed skull, which needs rank 3, leaves its 10 out.
std::shared_ptr<IEvent> EventManager::GetEventRandom(Player& player, int32_t rank) {
    // These point into the pool itself, so events must not change until the pick is made.
    std::vector<const std::shared_ptr<IEvent>*> eligible;
    for (const auto& ev : events)
        if (ev->IsHappen(player, rank)) eligible.push_back(&ev);
    // Nothing eligible is InputWrongException, which the always-eligible gold event rules out.
    return PickWeighted(parts.random, eligible, [](const std::shared_ptr<IEvent>& ev) { return ev->GetRatio(); });
}

void EventManager::EventStart(std::shared_ptr<IEvent> ev) {
    // A selection left open by the previous event is ended first; with the flag still set,
    // OnChoicePushed would refuse every button of the new event.
    if (choiceInProgress) {
        parts.skillHeal.EndSkillHeal();
        choiceInProgress = false;
    }
    randomEvent = std::move(ev);
    choiceButtons.clear();

    EventWindowContent content;
    content.eventTitle = randomEvent->GetName();
    content.eventDesc = randomEvent->GetDesc();
    // Availability is decided here, once, and kept while the window stays open.
    const Player& player = CurrentPlayer();
    const auto& choices = randomEvent->GetChoices();
    // Choices past the window's button count are neither shown nor bound, so no index can reach
    // them.
    const size_t shown = std::min(choices.size(), static_cast<size_t>(EventWindowContent::BUTTON_NUM));
    for (size_t i = 0; i < shown; ++i) {
        const auto& choice = choices[i];
        const bool pushable = choice->IsAvailable(player);
        // Both lists grow in step, so the index the window reports finds the same choice here.
        choiceButtons.push_back({choice, pushable});
        content.choiceButtons.push_back({choice->GetName(), choice->GetDesc(), pushable});
    }
    parts.eventWindowUI.OnEnterEvent(content);
}

bool EventManager::OnChoicePushed(int32_t buttonIndex) {
    if (!randomEvent || choiceInProgress) return false;
    if (buttonIndex < 0 || static_cast<size_t>(buttonIndex) >= choiceButtons.size()) return false;
    // A copy, because running the choice may close the window or open another event, and both
    // clear choiceButtons.
    const BoundChoice bound = choiceButtons[static_cast<size_t>(buttonIndex)];
    if (!bound.pushable) return false;
    EventEnd(bound.choice);
    // True means the push was accepted; the choice itself may still be going on.
    return true;
}

void EventManager::EventEnd(const std::shared_ptr<IChoice>& choice) {
    // Held here so that the event and its choices live on while the choice runs, even if its
    // hand-over opens the next event in the window.
    const std::shared_ptr<IEvent> shown = randomEvent;
    const std::shared_ptr<IChoice> running = choice;
    // False means the choice is not finished: the window stays open and NotifyChoiceEnd does the
    // rest later.
    if (!running->Execute(CurrentPlayer())) {
        choiceInProgress = true;
        return;
    }
    // A hand-over that has already opened the next event keeps it on screen.
    if (randomEvent == shown) CloseWindow();
    // This comes after the close because it may move the game on to the reward state.
    GetStatusUpForPriest(*running);
}

void EventManager::NotifyChoiceEnd(const std::shared_ptr<IChoice>& choice) {
    const std::shared_ptr<IEvent> shown = randomEvent;
    parts.skillHeal.EndSkillHeal();
    // Cleared before EnterMoveState, so that an event opened from there does not find a choice
    // still in progress and end the selection a second time.
    choiceInProgress = false;
    parts.game.EnterMoveState();
    if (randomEvent == shown) CloseWindow();
    GetStatusUpForPriest(*choice);
}

// Dropping randomEvent makes OnChoicePushed refuse pushes until the next EventStart. The event and
// choice may be released here, which is why callers hold their own pointers.
void EventManager::CloseWindow() {
    parts.eventWindowUI.OnLeaveEvent();
    randomEvent.reset();
    choiceButtons.clear();
}

// Only the type of the choice counts, not which object it is, so a newly made ChoiceThink serves
// as well as the one on the button.
void EventManager::GetStatusUpForPriest(const IChoice& choice) {
    const bool restChoice = dynamic_cast<const ChoiceHeal*>(&choice) != nullptr ||
                            dynamic_cast<const ChoiceExercise*>(&choice) != nullptr ||
                            dynamic_cast<const ChoiceThink*>(&choice) != nullptr;
    if (!restChoice) return;
    if (!RelicCheck::Holds(CurrentPlayer(), Defs::RELICS::priest)) return;
    const int32_t r = GetRank();
    const RewardFunc::Options growth =
        parts.rewardFunc.GetRewardStatusChange(r, Defs::ENEMY_STATUS_CHANGE_TYPE::Balanced, Defs::RARITY::Common, r);
    parts.game.EnterRewardState({growth.begin(), growth.end()});
}

// The first range that reaches the position wins, so the records must stand in ascending order of
// EndPosition. With ends 4 and 9, position 5 takes the first rank (4 + 1 >= 5) and position 6 the
// second.
int32_t EventManager::GetRank() {
    const int32_t position = parts.dungeon.DungeonPosition();
    parts.log.Info("dungeonId;" + std::to_string(parts.dungeon.DungeonID()) +
                   ",level:" + std::to_string(parts.dungeon.DungeonLevel()) + ",room:" + std::to_string(position));
    const auto& rooms = parts.dungeonData.Level(parts.dungeon.DungeonID(), parts.dungeon.DungeonLevel()).RoomParameters;
    // The smaller of the two counts keeps the loop inside a short list; an empty one goes straight
    // to the fallback rank.
    const size_t examined = std::min(rooms.size(), static_cast<size_t>(RANK_RECORDS_EXAMINED));
    for (size_t i = 0; i < examined; ++i) {
        parts.log.Info("i:" + std::to_string(i));
        // The position already counts the room being played.
        if (rooms[i].EndPosition + 1 >= position) return rooms[i].Rank;
    }
    parts.log.Info("some error occured.");
    return 1;
}

void EventManager::ShowEvent(const std::shared_ptr<IEvent>& ev, int32_t rank) {
    parts.game.EnterRandomEvent(Prepare(ev, CurrentPlayer(), rank));
}

// Marks are set here, not when the window opens: a cursed skull that is prepared but not shown
// already counts as met.
std::shared_ptr<IEvent> EventManager::Prepare(std::shared_ptr<IEvent> ev, Player& player, int32_t rank) {
    ev->UpdateRandomValue(player, rank);
    ev->OnHappen(player);
    return ev;
}

// The drawn event is the pool's own object, so its random values are updated in place each time it
// comes up.
std::shared_ptr<IEvent> EventManager::CreateRandomEvent(Player& player, int32_t rank) {
    return Prepare(GetEventRandom(player, rank), player, rank);
}

// Made anew for each call, like the other fixed events below, so nothing carries over from an
// earlier showing.
std::shared_ptr<IEvent> EventManager::CreateHealEvent(Player& player, int32_t rank) {
    return Prepare(std::make_shared<EventHeal>(context), player, rank);
}

std::shared_ptr<IEvent> EventManager::CreateInfomationEvent(Player& player, int32_t rank) {
    return Prepare(std::make_shared<EventForesee>(context), player, rank);
}

std::shared_ptr<IEvent> EventManager::CreateBossDefeatedEvent(Player& player, int32_t rank) {
    return Prepare(std::make_shared<EventBossDefeated>(context), player, rank);
}

std::shared_ptr<IEvent> EventManager::CreateLastBossDefeatedHardEvent(Player& player, int32_t rank) {
    return Prepare(std::make_shared<EventLastBossDefeatedHard>(context), player, rank);
}

std::shared_ptr<IEvent> EventManager::CreateLastBossSecondFormEvent(Player& player, int32_t rank) {
    return Prepare(std::make_shared<EventLastBossSecondForm>(context), player, rank);
}

bool EventManager::OnSkillHealPicked(int32_t slot) {
    if (!choiceInProgress) return false;
    // Valid slots run from 0 to PLAYER_SKILL_MAX - 1. A refusal here or below changes nothing, and
    // the selection stays open for another pick.
    if (slot < 0 || slot >= Defs::PLAYER_SKILL_MAX) return false;
    const std::shared_ptr<Skill> skill = CurrentPlayer().GetSkill(slot);
    if (!skill || !ChoiceThink::CanRecover(*skill, parts.maniac)) return false;
    ChoiceThink::Recover(*skill, parts.maniac);
    // The button's own choice is not kept for this, so a new ChoiceThink takes its place;
    // NotifyChoiceEnd uses it only for the priest's type check.
    NotifyChoiceEnd(std::make_shared<ChoiceThink>(context));
    return true;
}

// The window stays open with its buttons as they were.
void EventManager::OnSkillHealCancelled() {
    // Clearing the flag lets buttons be pushed again, so another choice can still be made. No
    // bonus is given and the game state does not move.
    if (!choiceInProgress) return;
    parts.skillHeal.EndSkillHeal();
    choiceInProgress = false;
}

}  // namespace qb
