/*
 * Holds only compile-time checks, so a list length or member value that drifts from the expected
 * numbers stops the build.
 */
#include "rules/Defs.h"

namespace qb::Defs {

static_assert(EnumNames<ATTACKS>::names.size() == 111);
static_assert(EnumNames<ENEMYS>::names.size() == 50);
static_assert(EnumNames<RELICS>::names.size() == 30);
static_assert(EnumNames<EFFECTS>::names.size() == 44);
// A name dropped or inserted before entry 69 shifts the list and fails here.
static_assert(ToString(ATTACKS::GetSerious) == "GetSerious");
static_assert(static_cast<int32_t>(ATTACKS::GetSerious) == 69);
static_assert(static_cast<int32_t>(ENEMYS::Mimic) == 49);
static_assert(static_cast<int32_t>(RELICS::curse_thunder) == 29);
static_assert(static_cast<int32_t>(EFFECTS::weakenCurse) == 43);

}  // namespace qb::Defs
