#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "dungeon/DungeonCreater.h"
#include "dungeon/DungeonMoveType.h"
#include "dungeon/DungeonNextData.h"
#include "dungeon/DungeonRestoreContext.h"
#include "dungeon/IDungeonAdvanceEffect.h"
#include "dungeon/IDungeonButtonUI.h"
#include "dungeon/IDungeonChangeEffect.h"
#include "dungeon/IEventFactory.h"
#include "dungeon/IStatisticsCountStop.h"
#include "flow/GameManager.h"
#include "flow/IDungeonComponent.h"
#include "flow/ISaveLoadComponent.h"
#include "flow/ISoundComponent.h"
#include "flow/ITipsCheckerComponent.h"
#include "host/services/IRandomSource.h"
#include "persistence/ISaveLoadTarget.h"
#include "persistence/ManiacManager.h"
#include "persistence/ManiacProgress.h"
#include "player/PlayerManager.h"
#include "rules/Catalogues.h"
#include "text/ILanguageSource.h"

namespace qb {

class IEvent;

// Moves the adventurer through the dungeon: the first level's rows when the main scene starts, one
// position per chosen door with the rows ahead kept filled, the level-clear sequence (the last boss's
// second form, the clear event, the change of level), the won run, and when the run is due a
// continue checkpoint. Its saved part of the run is the place in the dungeon with the rows ahead.
class DungeonManager final : public IDungeonComponent, public ISaveLoadTarget {
public:
    using DungeonMoveType = qb::DungeonMoveType;

    // The boss choice is one of three, drawn at the start of the run and of every level.
    static constexpr int32_t BOSS_ID_COUNT = 3;
    // The clear event is prepared at rank 3 after level 0, 5 after level 1, 7 after level 2.
    static constexpr int32_t LEVEL_CLEAR_RANK_BASE = 3;
    static constexpr int32_t LEVEL_CLEAR_RANK_PER_LEVEL = 2;
    static constexpr int32_t SECOND_FORM_RANK = 0;
    // Rooms of a new row after the first three rows of a level.
    static constexpr int32_t ROW_ROOM_NUM = 4;

    struct Collaborators {
        const DungeonData& dungeonData;
        const DungeonCreater& creater;
        IRandomSource& random;
        GameManager& gameManager;
        PlayerManager& playerManager;
        IEventFactory& events;
        // The run's difficulty, maniac level and modifiers.
        const ManiacManager& maniac;
        ManiacProgress& maniacProgress;
        IStatisticsCountStop& statistics;
        ISaveLoadComponent& saveLoadManager;
        ISoundComponent& soundManager;
        ITipsCheckerComponent& tipsChecker;
        const ILanguageSource& language;
        IDungeonButtonUI& dungeonButtonUI;
        IDungeonAdvanceEffect& dungeonAdvanceEffect;
        IDungeonChangeEffect& dungeonChangeEffect;
        // What stored rooms are rebuilt from when a run is loaded.
        DungeonRestoreContext restore;
    };

    explicit DungeonManager(const Collaborators& collaborators) : parts(collaborators) {}

    // When the main scene starts: level 0, position 0, a boss choice, and the rows of 2, 3 and 4 rooms.
    void Start();

    // A door was chosen (right after its room's event started): one position further, the rows
    // narrowed and moved up, a new row of four made two positions ahead. A move type other than left
    // or right raises NotImplementedError and changes nothing.
    void OnMove(DungeonMoveType moveType);

    // IDungeonComponent
    bool CheckLevelCleared() const override;
    bool GoNextLevel() override;
    bool IsSaveTimingForContinue() const override;
    int32_t DungeonLevel() const override { return data.dungeonLevel; }
    int32_t DungeonPosition() const override { return data.dungeonPosition; }

    // Clearing the current level wins the run: level index 1 on normal, level index 2 otherwise.
    bool IsGameClearedOnLevelClear() const;
    // The fight just ended was the run's final room (told to the battle through a port, since the
    // battle is made before the dungeon).
    bool isGameClearedOnEvent() const;

    void NextLevelEvent();
    // The level's clear event, prepared at rank 2 x level + 3: the victory when clearing wins the run,
    // otherwise the fallen lord.
    std::shared_ptr<IEvent> GetLevelClearEvent();
    void OnGameCleared();
    // Called back by the level-change effect when the screen is black. A dungeon without a next level
    // raises InputWrongException and changes and saves nothing.
    void ToNextLevel();
    // Puts the adventurer before the doors of `position` on `level` of this dungeon with fresh rows
    // ahead, as the developers' panel does. A level or position outside the dungeon is
    // InputWrongException and changes nothing.
    void JumpTo(int32_t level, int32_t position);

    // ISaveLoadTarget. The stored value: the DungeonNextData members and "BossID".
    nlohmann::json Save() const override;
    // Reads and checks a stored value against the dungeon catalogue; throws DataFileError naming the
    // member. The returned step puts it in place and shows its doors and lighting.
    AdoptStep Load(const nlohmann::json& stored) override;

    int32_t DungeonID() const { return data.dungeonID; }
    void SetDungeonID(int32_t value) { data.dungeonID = value; }
    void SetDungeonLevel(int32_t value) { data.dungeonLevel = value; }
    void SetDungeonPosition(int32_t value) { data.dungeonPosition = value; }
    int32_t GetBossID() const { return BossID; }
    void SetBossID(int32_t value) { BossID = value; }

    const DungeonNextData& GetData() const { return data; }
    bool IsClearEventCalled() const { return clearEventCalled; }
    bool IsSecondFormEventCalled() const { return secondFormEventCalled; }

private:
    const DungeonLevelParameter& CurrentLevel() const;
    int32_t DrawBossID() const;
    // The rows of 2, 3 and 4 rooms of positions 0, 1 and 2 of a level, pushed into rows.
    void AddFirstRows(DungeonNextData& rows) const;
    std::string NextLevelName() const;
    Player& GetPlayer() { return parts.playerManager.GetPlayer(); }

    Collaborators parts;
    DungeonNextData data;
    int32_t BossID = 0;
    bool clearEventCalled = false;
    bool secondFormEventCalled = false;
};

}  // namespace qb
