#pragma once

#include "text/TextStore.h"

namespace qb::testing_texts {

// The text tables the game ships, read once for the whole test program.
inline const TextStore& ShippedTexts() {
    static const TextStore store(QB_DATA_DIR);
    return store;
}

}  // namespace qb::testing_texts
