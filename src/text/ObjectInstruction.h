#pragma once

#include <string>

#include "rules/Defs.h"
#include "text/GameString.h"

namespace qb {

class ManiacManager;
class PlayerObj;

// The description balloon of whatever a slot, reward or shop button holds: the object's own kind of
// balloon (equipment with its ATK and DEF, a skill with its uses, a relic marked when spent, an item
// with its description). An empty slot and a growth option have none: the text is empty.
class ObjectInstruction {
public:
    static std::string Of(const PlayerObj& obj, const GameString& texts, const ManiacManager& maniac,
                          Defs::LANGUAGE language);
};

}  // namespace qb
