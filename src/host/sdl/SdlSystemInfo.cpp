#include "host/sdl/SdlSystemInfo.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

namespace qb {

std::string SdlSystemInfo::LanguageOfLocale(std::string_view locale) {
    std::string language;
    for (const char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        language.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (language.size() < 2 || language.size() > 3 || language == "c" || language == "posix") return {};
    return language;
}

std::string SdlSystemInfo::SystemLanguage() const {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string language;
        if (locales[0].language) language = LanguageOfLocale(locales[0].language);
        SDL_free(locales);
        if (!language.empty()) return language;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string language = LanguageOfLocale(value);
            if (!language.empty()) return language;
        }
    }
    return "en";
}

}  // namespace qb
