#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "flow/HeadlessGame.h"
#include "play/PlayData.h"
#include "play/PlayText.h"

namespace qb::play {

// The state of a headless game as one value with lowerCamelCase members: the scene and phase, the
// adventurer, the dungeon with its door plates, the battle with its previews, the reward list, the
// shop, the event, the menu and game-over screens and the run statistics. Texts are in the current
// language. Writing it changes nothing in the game.
class PlayStateWriter {
public:
    PlayStateWriter(const PlayData& playData, const PlayText& text) : data(playData), words(text) {}

    nlohmann::json Write(HeadlessGame& game, uint64_t seed) const;
    // What the screens show besides the state, worked out from it by the rules: the room counter, the
    // job and difficulty texts, the resistance panels of both sides, the boss the informant told of,
    // what the title offers and the history screen's list. Not part of the state's digest, so that
    // recordings made before it was added still replay.
    nlohmann::json Shown(HeadlessGame& game) const;
    // The history screen: every recorded run (job, difficulty, result, time played, date) and the
    // lifetime totals.
    nlohmann::json History(HeadlessGame& game) const;
    // The resistance panel of a character: fire, ice, thunder, curse, then silence, paralyze, poison
    // and darkness, each with its value and symbol (○ 1, － 0, ◎ 2 or more, × below 0).
    nlohmann::json Resistances(const Character& character) const;

    // The kind of an owned or offered object: equip, item, skill, relic or statusChange.
    static const char* KindOf(const PlayerObj& obj);
    // One object as the reward, shop and slot buttons show it, with the text of its description
    // balloon.
    nlohmann::json Object(const PlayerObj& obj, const MainSceneManagers& managers) const;
    // A room as its door plate shows it.
    nlohmann::json Room(const IDungeonEvent& room, const GameString& texts) const;
    // The text on a room's door plate.
    std::string RoomText(const IDungeonEvent& room, const GameString& texts) const;

private:
    nlohmann::json Player(const HeadlessGame::MainScene& main) const;
    nlohmann::json Dungeon(const HeadlessGame::MainScene& main) const;
    nlohmann::json Battle(HeadlessGame::MainScene& main) const;
    nlohmann::json Reward(const HeadlessGame::MainScene& main) const;
    nlohmann::json Shop(HeadlessGame::MainScene& main) const;
    nlohmann::json Event(const HeadlessGame::MainScene& main) const;
    nlohmann::json Effects(const Character& character) const;
    nlohmann::json Preview(const DamageForeseeData& preview) const;

    const PlayData& data;
    const PlayText& words;
};

}  // namespace qb::play
