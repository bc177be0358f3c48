#pragma once

#include <cstdint>

#include "flow/EndingManager.h"
#include "rules/Defs.h"

namespace qb {

// The closing text of the ending after a normal run. After a won run it waits a while and then fades
// in, one step per fixed-rate update; once it is in, the ending's buttons respond. Back from the
// statistics it shows at once.
class FadeInNormalText {
public:
    static constexpr float speed = 0.005f;
    static constexpr float maxAlfa = 0.8f;
    // Fixed-rate updates of the transition before the text starts to appear.
    static constexpr int32_t WAIT_UPDATES = 100;

    // `finishedRun` is the difficulty of the run's statistics.
    FadeInNormalText(EndingManager& endingManager, Defs::DIFFICULTY_TYPE finishedRun)
        : ending(endingManager), isNormal(finishedRun == Defs::DIFFICULTY_TYPE::normal) {}

    // When the scene starts, after the ending has taken its entry.
    void Start();
    void FixedUpdate();

    // The text's opacity.
    float Alfa() const { return alfa; }
    int32_t Count() const { return count; }

private:
    EndingManager& ending;
    bool isNormal;
    float alfa = 0.0f;
    int32_t count = 0;
};

}  // namespace qb
