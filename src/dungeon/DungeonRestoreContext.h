#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/Enemy.h"
#include "player/Player.h"
#include "rules/Catalogues.h"
#include "rules/DataFileError.h"

namespace qb {

// What stored rooms are rebuilt from: the catalogues their objects point at again and the run an
// enemy lives in.
struct DungeonRestoreContext {
    const EnemyData& enemies;
    const EnemyContext& enemyContext;
    Player::Catalogues objects;
};

// Runs read(); a DataFileError raised inside has `where` put in front of each of its problems that
// does not already start with it, so the message tells which room of which row could not be read.
template <typename Read>
auto ReadAt(std::string_view where, Read&& read) -> decltype(read()) {
    try {
        return std::forward<Read>(read)();
    } catch (const DataFileError& e) {
        std::vector<std::string> problems;
        for (const auto& p : e.Problems())
            problems.push_back(p.starts_with(where) ? p : std::string(where) + ": " + p);
        throw DataFileError(std::move(problems));
    }
}

}  // namespace qb
