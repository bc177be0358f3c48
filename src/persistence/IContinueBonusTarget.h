#pragma once

#include <functional>

namespace qb {

// The adventurer's side of a continue, called once the continue file has been loaded and adopted: the
// player gains its continue bonus (maximum HP +3, ATK +1, DEF +1, healed by 999 as healing) and then
// calls `writeContinueSave`, which writes the continue file again so that the raised state is what the
// next continue starts from.
class IContinueBonusTarget {
public:
    virtual ~IContinueBonusTarget() = default;
    virtual void OnContinue(const std::function<void()>& writeContinueSave) = 0;
};

}  // namespace qb
