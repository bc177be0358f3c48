#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

class Skill;

// Thinking things over at the rest: the player picks one skill, which gets half its maximum uses
// back. Picking goes on with the window open, so Execute only starts it.
class ChoiceThink final : public ChoiceBase {
public:
    explicit ChoiceThink(const EventContext& eventContext);
    std::string GetDesc() const override;
    bool IsAvailable(const Player& player) const override;
    bool Execute(Player& player) override;

    // A valid skill with fewer uses left than its maximum.
    static bool CanRecover(const Skill& skill, const ManiacManager& maniac);
    // Half the maximum, halves rounded up, never beyond the maximum.
    static void Recover(Skill& skill, const ManiacManager& maniac);
};

}  // namespace qb
