#pragma once

#include <string>

#include "battle/BattleManager.h"
#include "dungeon/DungeonManager.h"
#include "flow/GameOverText.h"
#include "persistence/HistorySaveLoad.h"
#include "persistence/StatisticsManager.h"
#include "player/PlayerManager.h"
#include "rules/Catalogues.h"

namespace qb {

// The rules of the game-over screen, shown once the adventurer's death has been played: the death
// record, the run written to the history as lost, and the label of the retry button.
class GameOverResult {
public:
    struct Parts {
        const GameOverText& texts;
        const ILanguageSource& language;
        HistorySaveLoad& history;
        const StatisticsManager& statistics;
        PlayerManager& playerManager;
        const DungeonManager& dungeonManager;
        const DungeonData& dungeonData;
        const BattleManager& battleManager;
    };

    explicit GameOverResult(const Parts& collaborators) : parts(collaborators) {}

    // Each showing: the record is made, the adventurer's effects are cleared and the run goes into the
    // history with the record.
    void SetData();

    // Where and how the adventurer died, in the current language.
    std::string DeathRecord() const;
    // "Continue" on normal, "Retry" otherwise.
    const std::string& RetryLabel() const;

    bool IsShown() const { return shown; }
    const std::string& GetRecordText() const { return recordText; }
    bool IsNormal() const { return isNormal; }

private:
    Parts parts;
    std::string recordText;
    bool isNormal = false;
    bool shown = false;
};

}  // namespace qb
