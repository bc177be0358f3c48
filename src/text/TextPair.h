#pragma once

#include <string>

#include "rules/Defs.h"

namespace qb {

// One text in both languages.
struct TextPair {
    std::string jp;
    std::string en;

    // English only for `en`; any other value, even one outside the enumeration, reads Japanese.
    const std::string& In(Defs::LANGUAGE language) const { return language == Defs::LANGUAGE::en ? en : jp; }
};

}  // namespace qb
