#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "flow/IAchievementComponent.h"
#include "flow/IBattleComponent.h"
#include "flow/IDungeonComponent.h"
#include "flow/IEventComponent.h"
#include "flow/IPlayerComponent.h"
#include "flow/IRewardComponent.h"
#include "flow/ISaveLoadComponent.h"
#include "flow/IShopComponent.h"
#include "flow/ISoundComponent.h"
#include "flow/IStatisticsComponent.h"
#include "flow/ITipsCheckerComponent.h"
#include "flow/ITipsComponent.h"
#include "host/services/ILog.h"

namespace qb {

class Enemy;
class IEvent;
class PlayerObj;

// The spine of a run: which of the five phases it is in, the only way from one phase to the next, the
// count of running modal animations and, from phase and count, whether the door, skill and item
// buttons may be used. The work of each phase belongs to the component it is handed to.
class GameManager {
public:
    enum class GameState : int32_t { move = 0, battle = 1, reward = 2, shop = 3, randomEvent = 4 };

    // The item whose keeping to the end of a hard run earns NoUseLastElixir.
    static constexpr int32_t LAST_ELIXIR_ITEM_ID = 24;

    // Everything the state machine hands work to. Nothing is called while the GameManager is built,
    // so components that need the GameManager themselves can be made after it.
    struct Collaborators {
        IPlayerComponent& playerManager;
        ISaveLoadComponent& saveLoadManager;
        IBattleComponent& battleManager;
        IRewardComponent& rewardManager;
        IShopComponent& shopManager;
        IEventComponent& eventManager;
        IDungeonComponent& dungeonManager;
        ITipsComponent& tipsManager;
        ITipsCheckerComponent& tipsChecker;
        IAchievementComponent& trophyManager;
        IStatisticsComponent& statisticsManager;
        ISoundComponent& soundManager;
        ILog& log;
    };

    explicit GameManager(const Collaborators& collaborators) : parts(collaborators) {}

    // When the main scene starts: the field music, then the game-start tips unless this is a continue.
    void Start();

    void EnterBattleState(std::shared_ptr<Enemy> enemy);
    void EnterRewardState(std::shared_ptr<Enemy> enemy);
    void EnterRewardState(std::vector<std::shared_ptr<PlayerObj>> rewards);
    void DefeatBoss();
    void EnterShopState(std::vector<std::shared_ptr<PlayerObj>> goods);
    void EnterRandomEvent(std::shared_ptr<IEvent> ev);
    void EnterMoveState();
    void ReserveEvent(std::shared_ptr<IEvent> ev);
    void OnGameOver();
    void SetLastBossSecondForm();

    void AddModalAnime();
    void RemoveModalAnime();
    bool IsAnimating() const { return modalAnimeNum > 0; }
    bool IsAllowMoveButton() const;
    bool isAllowSkillButton(int32_t button_num) const;
    bool isAllowItemButton(int32_t button_num) const;

    GameState GetGameState() const { return gameState; }
    int32_t GetModalAnimeNum() const { return modalAnimeNum; }
    const std::shared_ptr<IEvent>& GetReservedEvent() const { return reservedEvent; }
    bool IsLastBossSecondForm() const { return lastBossSecondForm; }

private:
    void SaveBetweenRooms();
    void ReportRunWon();
    void ReportHardClear();
    void ReportManiacClear();

    Collaborators parts;
    GameState gameState = GameState::move;
    int32_t modalAnimeNum = 0;
    std::shared_ptr<IEvent> reservedEvent;
    bool lastBossSecondForm = false;
};

}  // namespace qb
