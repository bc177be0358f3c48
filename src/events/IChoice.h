#pragma once

#include <cstdint>
#include <string>

namespace qb {

class Player;

// One button of an event: its label, the outcome it tells, whether it can be pushed, and the outcome
// itself. The numbers a choice shows and uses are prepared by UpdateValue before every showing.
class IChoice {
public:
    virtual ~IChoice() = default;

    // The button's label in the current language.
    virtual std::string GetName() const = 0;
    // The outcome text, with the prepared numbers in its places.
    virtual std::string GetDesc() const = 0;
    // Prepares the numbers (and, for a fight, the enemy) from the adventurer's state and the rank.
    virtual void UpdateValue(Player& player, int32_t rank) = 0;
    virtual bool IsAvailable(const Player& player) const = 0;
    // Performs the outcome and moves the game on to its next phase itself. True when the choice is
    // finished and the window may close; false when it goes on interactively with the window open.
    virtual bool Execute(Player& player) = 0;
};

}  // namespace qb
