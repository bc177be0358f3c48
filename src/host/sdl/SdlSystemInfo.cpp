/*
 * Takes the language from SDL's first preferred locale, else falls back to EnvSystemInfo.
 */
#include "host/sdl/SdlSystemInfo.h"

#include <SDL.h>

#include "host/services/EnvSystemInfo.h"

namespace qb {

std::string SdlSystemInfo::SystemLanguage() const {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string language;
        if (locales[0].language) language = EnvSystemInfo::LanguageOfLocale(locales[0].language);
        // The caller must free SDL's list; language holds its own string by now.
        SDL_free(locales);
        if (!language.empty()) return language;
    }
    return EnvSystemInfo().SystemLanguage();
}

}  // namespace qb
