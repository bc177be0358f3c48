#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "play/PlaySession.h"

namespace qb::play {

// A recorded session, as JSON lines: first the header with the seed and the options, then one line per
// request with whether it was accepted and the digest of the state after it.
//   {"quendrabaskRecord":1,"seed":42,"lang":"en"}
//   {"request":{"cmd":"new",…},"ok":true,"digest":"0123456789abcdef"}
class RunRecord {
public:
    static constexpr int32_t FORMAT = 1;

    struct Step {
        nlohmann::json request;
        bool ok = false;
        std::string digest;  // empty for a refused request
    };

    uint64_t seed = 0;
    std::string lang;
    std::vector<Step> steps;

    static std::string HeaderLine(uint64_t seed, const std::string& lang);
    static std::string StepLine(const Step& step);
    // Throws PlayError naming the line and what is wrong with it.
    static RunRecord Read(std::istream& in);

    // What a replay found: the first step whose outcome differs, if any.
    struct Divergence {
        size_t step = 0;  // 1-based, counting requests
        nlohmann::json request;
        Step expected;
        Step actual;
    };
    // Plays the steps again in a fresh session (files in memory) and compares every outcome.
    std::optional<Divergence> Replay(const PlayData& data) const;
};

}  // namespace qb::play
