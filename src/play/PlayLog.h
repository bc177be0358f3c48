#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/Effect.h"
#include "battle/EffectTextTable.h"
#include "battle/ICharacterEventListener.h"
#include "play/PlayText.h"

namespace qb {
class Character;
class Enemy;
class HeadlessGame;
class Player;
}  // namespace qb

namespace qb::play {

// What happened during a request, in the order it happened: the rules tell every change of HP (with
// its cause: attack, poison, regeneration, drain, item, relic, event), every change of the maximum and
// every effect stored or run out as it happens; the battle screen's floating texts (dodge, block,
// resist, …) are read in between. What the rules change without telling (a growth reward, the
// continue's bonus, ATK and DEF, money, objects, the level) is found by comparing the game before and
// after. Each entry has a kind, its numbers and a line in the current language.
class PlayLog final : public ICharacterEventListener {
public:
    PlayLog(const PlayText& text, const EffectTextTable& effectTexts) : words(text), effects(effectTexts) {}
    ~PlayLog() override = default;
    PlayLog(const PlayLog&) = delete;
    PlayLog& operator=(const PlayLog&) = delete;

    // Before a request; `action` is the action it carries out, if any (it tells a used item from a
    // lost one, a sale from a loss).
    void Begin(HeadlessGame& game, std::string_view action = {});
    // After it has been carried out and the game has settled. Drains the battle screen's, the tips
    // window's and the information panel's records, so they never grow.
    void End(HeadlessGame& game);
    // The entries since the last Take.
    nlohmann::json Take();

    void OnHPChange(const Character& character, int32_t from, int32_t to, HPCause cause) override;
    void OnHPMaxChange(const Character& character, int32_t fromMax, int32_t toMax, int32_t fromHP, int32_t toHP) override;
    void OnEffectStored(const Character& character, const Effect& stored) override;
    void OnEffectRanOut(const Character& character, const Effect& ended) override;

    static const char* CauseName(HPCause cause);

private:
    struct Side {
        std::string name;
        int32_t hp = 0, hpMax = 0, atk = 0, def = 0;
        std::vector<Effect> effects;
    };
    struct Snapshot {
        bool inMain = false;
        int32_t mainEntry = 0;
        Player* player = nullptr;
        Side you;
        std::shared_ptr<Enemy> enemy;
        Side foe;
        int32_t money = 0;
        int32_t goldUsed = 0;
        int32_t level = 0;
        bool playerDead = false;
        std::vector<std::pair<std::string, std::string>> owned;  // kind:id and the shown name
        std::string scene;
    };

    Snapshot Capture(HeadlessGame& game) const;
    Side Describe(const Character& character, std::string name) const;
    // The differences the rules did not tell: max HP and HP beyond what was told, ATK, DEF, effects.
    void CompareSides(const Side& told, const Side& after, const char* who);
    void Add(const char* kind, nlohmann::json fields, std::string line);
    void ReadBattleScreen();
    // Makes the listener of the adventurer and the enemies of this request (null: none).
    void Listen(HeadlessGame& game, ICharacterEventListener* listener);
    Side* TrackedSide(const Character& character, const char** who);
    std::string EffectName(Defs::EFFECTS type) const;
    std::string EffectLine(const std::string& who, const Effect& effect) const;
    std::string SideName(const std::string& side) const;

    const PlayText& words;
    const EffectTextTable& effects;
    HeadlessGame* game = nullptr;
    std::string action;
    Snapshot before;
    // The two sides as the rules' reports leave them during a request.
    Side toldYou, toldFoe;
    nlohmann::json entries = nlohmann::json::array();
};

}  // namespace qb::play
