#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/Effect.h"
#include "battle/EffectTextTable.h"
#include "play/PlayText.h"

namespace qb {
class Character;
class Enemy;
class HeadlessGame;
class Player;
}  // namespace qb

namespace qb::play {

// What happened during a request, told from the game as it stood before and after: damage dealt and
// taken, healing, changes of the stats, effects gained, resisted or ended, dodges and blocks, deaths,
// money, objects gained and lost, changes of level and the tips shown. Each entry has a kind, its
// numbers and a line in the current language.
class PlayLog {
public:
    PlayLog(const PlayText& text, const EffectTextTable& effectTexts) : words(text), effects(effectTexts) {}

    // Before a request.
    void Begin(HeadlessGame& game);
    // After it has been carried out and the game has settled. Drains the battle screen's and the
    // tips window's records, so they never grow.
    void End(HeadlessGame& game);
    // The entries since the last Take.
    nlohmann::json Take();

private:
    struct Side {
        std::string name;
        int32_t hp = 0, hpMax = 0, atk = 0, def = 0;
        std::vector<Effect> effects;
    };
    struct Snapshot {
        bool inMain = false;
        int32_t mainEntry = 0;
        const Player* player = nullptr;
        Side you;
        std::shared_ptr<Enemy> enemy;
        Side foe;
        int32_t money = 0;
        int32_t level = 0;
        bool playerDead = false;
        std::vector<std::pair<std::string, std::string>> owned;  // kind:id and the shown name
        std::string scene;
    };

    Snapshot Capture(HeadlessGame& game) const;
    Side Describe(const Character& character, std::string name) const;
    void CompareSides(const Side& before, const Side& after, const char* who);
    void Add(const char* kind, nlohmann::json fields, std::string line);
    void ReadBattleScreen(HeadlessGame& game);
    std::string EffectName(Defs::EFFECTS type) const;
    std::string SideName(const std::string& side, HeadlessGame& game) const;

    const PlayText& words;
    const EffectTextTable& effects;
    Snapshot before;
    nlohmann::json entries = nlohmann::json::array();
};

}  // namespace qb::play
