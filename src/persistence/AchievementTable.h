#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "flow/IAchievementComponent.h"

namespace qb {

// The fixed facts of the twenty-five achievements: kind, line and the key each carries on the other
// platform, which is also the default game-services identifier.
class AchievementTable {
public:
    using Achievements = IAchievementComponent::Achievements;

    enum class Kind : int32_t {
        oneTime = 0,  // earned by the first report
        counted = 1,  // one step per report; the game-services side earns it at its total (the line)
        scored = 2,   // the best value so far; earned once a value reaches the line
    };

    struct Row {
        Achievements id;
        std::string_view name;  // the member name, which forms the preference keys
        Kind kind;
        int32_t line;
        bool lowerIsBetter;
        std::string_view endPointIOS;
    };

    static constexpr int32_t COUNT = 25;

    // Every row, in member order.
    static std::span<const Row> Rows();
    // Throws NotImplementedError for a value that is not a member.
    static const Row& Find(Achievements id);
    static std::string_view GetName(Achievements id) { return Find(id).name; }
};

}  // namespace qb
