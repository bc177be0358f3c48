#pragma once

#include <string>

#include "host/services/ISystemInfo.h"

namespace qb {

// The system language from the user's preferred locales (the phone's setting), or from the locale
// variables (LC_ALL, LC_MESSAGES, LANG) where the system gives none; English when nothing says otherwise.
class SdlSystemInfo final : public ISystemInfo {
public:
    std::string SystemLanguage() const override;
};

}  // namespace qb
