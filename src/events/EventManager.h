#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dungeon/IEventFactory.h"
#include "economy/RewardFunc.h"
#include "events/EventContext.h"
#include "events/IEvent.h"
#include "events/IEventWindow.h"
#include "events/ISkillHealSelection.h"
#include "flow/IEventComponent.h"
#include "host/services/ILog.h"
#include "player/PlayerManager.h"

namespace qb {

// The run's random events: the weighted pool, the making of the events other parts show, the event
// window and the resolution of a pushed choice, with its hand-over to the next phase and the
// priest's bonus after a rest.
class EventManager final : public IEventComponent,
                           public IEventFactory,
                           public IEventChoiceReceiver,
                           public ISkillHealListener {
public:
    struct Collaborators {
        const StringGetter& strings;
        IRandomSource& random;
        IEventHandOver& game;
        PlayerManager& playerManager;
        PlayerObjManager& playerObjManager;
        IEventPrizes& prizes;
        const RewardFunc& rewardFunc;
        IEventEnemies& enemies;
        const ManiacManager& maniac;
        const ItemData& items;
        const RelicData& relics;
        const EnemyData& enemyData;
        const DungeonData& dungeonData;
        const IEventDungeon& dungeon;
        IEnemyInfoPanel& info;
        ISkillHealSelection& skillHeal;
        IEndingRoute& ending;
        IEventWindow& eventWindowUI;
        ILog& log;
    };

    // Room ranges GetRank examines at most.
    static constexpr int32_t RANK_RECORDS_EXAMINED = 11;

    // Fills the pool; nothing is asked of the collaborators yet.
    explicit EventManager(const Collaborators& collaborators);
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // The weighted draw among the pool's events that may happen now; one draw R(0, total weight).
    std::shared_ptr<IEvent> GetEventRandom(Player& player, int32_t rank);

    // Opens the window for the event: its texts and up to three buttons, each pushable or not as the
    // adventurer stands now (IEventComponent).
    void EventStart(std::shared_ptr<IEvent> ev) override;
    // The window's report of a pushed button. Refused (false) while no event is shown, while a choice
    // goes on interactively, and for a hidden or unpushable button.
    bool OnChoicePushed(int32_t buttonIndex) override;
    // Performs the choice; when it has finished, closes the window and applies the priest's bonus.
    void EventEnd(const std::shared_ptr<IChoice>& choice);
    // Completes a choice that went on interactively.
    void NotifyChoiceEnd(const std::shared_ptr<IChoice>& choice);
    // After one of the rest's three choices a priest is offered the growth of the current rank.
    void GetStatusUpForPriest(const IChoice& choice);
    // The rank of the room range the adventurer stands in; 1 (with a log line) beyond them all.
    int32_t GetRank();

    // Prepares an event and opens it: UpdateRandomValue(player, rank), OnHappen(player), then
    // GameManager::EnterRandomEvent.
    void ShowEvent(const std::shared_ptr<IEvent>& ev, int32_t rank);

    // IEventFactory: each event made (or drawn) and prepared for showing.
    std::shared_ptr<IEvent> CreateRandomEvent(Player& player, int32_t rank) override;
    std::shared_ptr<IEvent> CreateHealEvent(Player& player, int32_t rank) override;
    std::shared_ptr<IEvent> CreateInfomationEvent(Player& player, int32_t rank) override;
    std::shared_ptr<IEvent> CreateBossDefeatedEvent(Player& player, int32_t rank) override;
    std::shared_ptr<IEvent> CreateLastBossDefeatedHardEvent(Player& player, int32_t rank) override;
    std::shared_ptr<IEvent> CreateLastBossSecondFormEvent(Player& player, int32_t rank) override;

    // ISkillHealListener: the rest's skill selection. A pushed skill that cannot recover is refused.
    bool OnSkillHealPicked(int32_t slot) override;
    void OnSkillHealCancelled() override;

    const std::vector<std::shared_ptr<IEvent>>& GetEvents() const { return events; }
    const std::shared_ptr<IEvent>& GetShownEvent() const { return randomEvent; }
    bool IsChoiceInProgress() const { return choiceInProgress; }
    const EventContext& Context() const { return context; }

private:
    // One button as bound when the window opened.
    struct BoundChoice {
        std::shared_ptr<IChoice> choice;
        bool pushable = false;
    };

    void FillPool();
    std::shared_ptr<IEvent> Prepare(std::shared_ptr<IEvent> ev, Player& player, int32_t rank);
    void CloseWindow();
    Player& CurrentPlayer() { return parts.playerManager.GetPlayer(); }

    Collaborators parts;
    EventContext context;
    std::vector<std::shared_ptr<IEvent>> events;
    std::shared_ptr<IEvent> randomEvent;
    std::vector<BoundChoice> choiceButtons;
    bool choiceInProgress = false;
};

}  // namespace qb
