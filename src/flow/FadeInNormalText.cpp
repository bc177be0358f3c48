/*
 * Counts transition updates, then raises the opacity and releases the ending's buttons at the top.
 */
#include "flow/FadeInNormalText.h"

#include <algorithm>

namespace qb {

void FadeInNormalText::Start() {
    if (ending.IsFromStatsUI() && isNormal) {
        ending.ClearFromStatsUI();
        alfa = maxAlfa;
    }
}

void FadeInNormalText::FixedUpdate() {
    if (ending.IsTransition()) ++count;
    if (!isNormal || count <= WAIT_UPDATES || alfa >= maxAlfa) return;
    // Steps begin at the 101st counted update and number about 160 (0.8 / 0.005).
    alfa = std::min(alfa + speed, maxAlfa);
    if (alfa >= maxAlfa) ending.EndTransition();
}

}  // namespace qb
