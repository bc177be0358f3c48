#pragma once

#include <cstdint>
#include <string>

namespace qb {

// One full-screen card of the stand-in interstitial network: a tip of the game, the credits or a
// feature of the game, with its texts in the current language.
struct HouseCard {
    enum class Kind : int32_t { Tip = 0, Credits = 1, Feature = 2 };
    Kind kind = Kind::Tip;
    std::string heading;
    std::string body;
};

}  // namespace qb
