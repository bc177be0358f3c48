#pragma once

#include <string>

namespace qb {

// What the device tells about itself: only whether its language is Japanese matters to the rules.
class ISystemInfo {
public:
    virtual ~ISystemInfo() = default;
    // The system language as an ISO 639-1 code ("ja", "en", ...).
    virtual std::string SystemLanguage() const = 0;
    bool IsSystemLanguageJapanese() const { return SystemLanguage().rfind("ja", 0) == 0; }
};

}  // namespace qb
