#pragma once

namespace qb {

// The adventurer's side of a continue: once the continue file has been loaded and adopted, the player
// gains its continue bonus (maximum HP +3, ATK +1, DEF +1, healed by 999 as healing). The save manager
// writes the continue file again right afterwards, so the bonus is what the next continue starts from;
// OnContinue itself does not save.
class IContinueBonusTarget {
public:
    virtual ~IContinueBonusTarget() = default;
    virtual void OnContinue() = 0;
};

}  // namespace qb
