#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

namespace qb {

// A component whose state goes into a run file (the player, the dungeon, the run statistics).
// Loading is split in two so that a file is either taken whole or not at all: Load reads and checks
// the stored value and builds the new state aside, and the step it returns puts that state in place.
// The save manager runs the steps only once every target has read its value without a problem.
class ISaveLoadTarget {
public:
    // Puts the checked state in place. It must not fail: everything that can go wrong is found by Load.
    using AdoptStep = std::function<void()>;

    virtual ~ISaveLoadTarget() = default;
    // This component's state as one value with named members.
    virtual nlohmann::json Save() const = 0;
    // Reads the state back from its stored value without adopting it. Throws DataFileError naming the
    // member that cannot be used (a missing member, a record that is no longer in the catalogue).
    virtual AdoptStep Load(const nlohmann::json& stored) = 0;
};

}  // namespace qb
