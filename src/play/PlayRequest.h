#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "rules/Defs.h"

namespace qb::play {

// One request of the play protocol, read and checked. A request is an object with a "cmd" and only
// the members that command takes:
//   {"cmd":"new","job":"rogue","difficulty":"maniac","maniacLevel":3}   (maniacLevel only on maniac)
//   {"cmd":"load"}  {"cmd":"continue"}  {"cmd":"state"}  {"cmd":"quit"}
//   {"cmd":"act","action":"door:left"}
//   {"cmd":"set","key":"enableTips","value":0}
class PlayRequest {
public:
    enum class Cmd : int32_t { newRun = 0, load = 1, continueRun = 2, state = 3, act = 4, set = 5, quit = 6 };

    // Throws PlayError naming what is wrong: not an object, an unknown command, a missing, unknown or
    // mistyped member, an unknown job or difficulty, a maniac level out of range.
    static PlayRequest From(const nlohmann::json& request);

    Cmd cmd = Cmd::state;
    Defs::JOB_TYPE job = Defs::JOB_TYPE::warrior;
    Defs::DIFFICULTY_TYPE difficulty = Defs::DIFFICULTY_TYPE::normal;
    int32_t maniacLevel = 0;
    std::string action;
    std::string key;
    nlohmann::json value;
};

}  // namespace qb::play
