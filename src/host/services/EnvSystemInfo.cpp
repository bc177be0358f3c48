/*
 * Turns the process's locale variables into a lower-case language code. SystemLanguage asks the
 * lookup for one variable after another, and the first non-empty answer goes to LanguageOfLocale,
 * which decides alone. The lookup is a constructor argument, so a caller can supply values without
 * changing the real environment.
 */
#include "host/services/EnvSystemInfo.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace qb {

namespace {

std::optional<std::string> ReadEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace

EnvSystemInfo::EnvSystemInfo() : env(ReadEnv) {}
EnvSystemInfo::EnvSystemInfo(EnvLookup lookup) : env(std::move(lookup)) {}

std::string EnvSystemInfo::LanguageOfLocale(const std::string& locale) {
    // "ja_JP.UTF-8@variant": the language is the letters before '_', '.' or '@'.
    const std::string language = locale.substr(0, locale.find_first_of("_.@-"));
    if (language.empty() || language == "C" || language == "POSIX") return "en";
    std::string lower;
    for (const char c : language) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (!std::isalpha(u)) return "en";
        lower += static_cast<char>(std::tolower(u));
    }
    return lower;
}

std::string EnvSystemInfo::SystemLanguage() const {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset, but "C" does not: LC_ALL="C" with LANG="ja_JP" gives
        // "en".
        if (const auto value = env(name); value && !value->empty()) return LanguageOfLocale(*value);
    }
    return "en";
}

}  // namespace qb
