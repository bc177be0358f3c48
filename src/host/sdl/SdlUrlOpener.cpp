/*
 * Checks an address's scheme and characters before handing it to SDL, and logs a refusal or
 * failure.
 */
#include "host/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace qb {

bool SdlUrlOpener::IsWebAddress(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::ranges::transform(lower, lower.begin(), [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    const bool web = lower.starts_with("https://") || lower.starts_with("http://");
    const bool clean = std::ranges::none_of(url, [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) || c == ' '; });
    return web && clean && url.size() > 8;
}

bool SdlUrlOpener::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        log.Warning("[Browser] refused to open an address that is not http or https");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log.Warning(std::string("[Browser] could not open the address: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace qb
