#pragma once

#include <string>

#include "host/services/ISystemInfo.h"

namespace qb {

// A device whose system language is whatever the test says ("en" unless told).
class FixedSystemInfo final : public ISystemInfo {
public:
    FixedSystemInfo() = default;
    explicit FixedSystemInfo(std::string languageCode) : language(std::move(languageCode)) {}
    std::string SystemLanguage() const override { return language; }
    void SetLanguage(std::string languageCode) { language = std::move(languageCode); }

private:
    std::string language = "en";
};

}  // namespace qb
