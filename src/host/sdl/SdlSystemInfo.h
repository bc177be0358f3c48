#pragma once

#include <string>
#include <string_view>

#include "host/services/ISystemInfo.h"

namespace qb {

// The system language from the user's preferred locales, or from the locale variables (LC_ALL,
// LC_MESSAGES, LANG) where the system gives none; English when nothing says otherwise.
class SdlSystemInfo final : public ISystemInfo {
public:
    std::string SystemLanguage() const override;

    // "ja_JP.UTF-8" -> "ja"; "C", "POSIX" and "" give nothing.
    static std::string LanguageOfLocale(std::string_view locale);
};

}  // namespace qb
