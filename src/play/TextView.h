#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace qb::play {

// An answer of the play protocol as plain text for a person at a terminal: what happened, where the
// adventurer stands, what is in front of them, and the legal actions numbered from 1.
class TextView {
public:
    static std::string Render(const nlohmann::json& answer);
    // The help shown at the start and on "help".
    static std::string Help();
};

}  // namespace qb::play
