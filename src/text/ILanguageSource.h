#pragma once

#include <cstdint>

#include "rules/Defs.h"

namespace qb {

// Where the texts learn the language to show. Asked at every fetch, never cached, so a change of the
// option shows in the next text fetched.
class ILanguageSource {
public:
    virtual ~ILanguageSource() = default;
    virtual Defs::LANGUAGE CurrentLanguage() const = 0;
};

// The stored option means English only when it is exactly 1; every other value, including ones
// outside the option's range, means Japanese.
constexpr Defs::LANGUAGE LanguageOfSetting(int32_t settingValue) {
    return settingValue == static_cast<int32_t>(Defs::LANGUAGE::en) ? Defs::LANGUAGE::en : Defs::LANGUAGE::jp;
}

}  // namespace qb
