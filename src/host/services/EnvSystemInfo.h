#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/services/ISystemInfo.h"

namespace qb {

// The system language from the locale variables, in their usual precedence: LC_ALL, then LC_MESSAGES,
// then LANG. "ja_JP.UTF-8" gives "ja"; an unset, "C" or "POSIX" locale gives "en".
class EnvSystemInfo final : public ISystemInfo {
public:
    using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

    EnvSystemInfo();
    explicit EnvSystemInfo(EnvLookup env);

    std::string SystemLanguage() const override;
    static std::string LanguageOfLocale(const std::string& locale);

private:
    EnvLookup env;
};

}  // namespace qb
