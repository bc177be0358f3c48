#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/CatalogueLinks.h"
#include "rules/Catalogues.h"

namespace qb {

// What the rules ask of the content beyond the shape of each file: the records they name by position
// are there and are of the kind the rules treat them as, and the skill descriptions hold only the
// placeholders the description passes fill.
//
// An error is content a rule cannot use as written: a named record that is missing, a named record the
// rules would treat against its purpose (a boss or a job relic drawn at random, a skill-restoring item
// that never reaches its behaviour), a growth table missing for a room's rank, a room rank of a level
// normal runs walk whose every enemy normal difficulty leaves out, a placeholder that would show as a
// hole. A warning is content the rules run with, but that does nothing or shows oddly: an item
// whose effect no rule carries out, brace text that no pass fills, a last boss other than the one whose
// second form follows.
//
// The records are named where the rules keep them: the well's potion, the skill-restoring items, the
// last elixir and the item effect table. Every line names the file, the record and the field, like the
// loader's messages. A catalogue that is null is left unchecked.
class ContentChecks {
public:
    struct Report {
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    };

    // The effect type that runs the behaviour of a single item, by its identifier.
    static constexpr int32_t PER_ITEM_EFFECT_TYPE = 99;
    // Effect types that restore the user's HP; the well's potion must be one of them (type 1 with a gain).
    static constexpr int32_t HEAL_EFFECT_TYPE = 1;
    static constexpr std::array<int32_t, 3> OTHER_HEALING_EFFECT_TYPES{23, 27, 28};
    // A normal run walks the first two levels, and meets there no enemy normal difficulty leaves out.
    static constexpr int32_t NORMAL_LEVELS_WALKED = 2;
    // The level whose last boss has a second form on the higher maniac levels: the third, the last of
    // hard and maniac runs.
    static constexpr int32_t SECOND_FORM_LEVEL = 2;

    static Report Check(const CatalogueSet& catalogues);
};

}  // namespace qb
