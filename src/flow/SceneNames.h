#pragma once

#include <string_view>

namespace qb {

// The fixed names of the game's scenes.
struct SceneNames {
    // The privacy notice shown before the title.
    static constexpr std::string_view START_UP = "startup";
    static constexpr std::string_view TITLE = "title";
    static constexpr std::string_view GAME_SETTING = "gamesetting";
    static constexpr std::string_view GAME_START = "gamestart";
    static constexpr std::string_view MAIN = "main scene";
    // The short scene between a death (or giving up) on normal and the continued run.
    static constexpr std::string_view DUMMY = "dummy";
    static constexpr std::string_view ENDING = "ending";
    static constexpr std::string_view STAT = "stat";
    static constexpr std::string_view HISTORY = "history";
};

}  // namespace qb
