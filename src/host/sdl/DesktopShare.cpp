/*
 * Puts the text on the clipboard, then tells the optional callback how text and picture fared.
 */
#include "host/sdl/DesktopShare.h"

#include <SDL.h>

#include <filesystem>

namespace qb {

void DesktopShare::Share(const std::string& text, const std::string& imagePath) {
    const bool copied = SDL_SetClipboardText(text.c_str()) == 0;
    if (!copied) log.Warning(std::string("[Share] the clipboard refused the text: ") + SDL_GetError());
    std::error_code ec;
    // With an error code, exists returns false instead of throwing, so a failed check only drops
    // the picture.
    const bool picture = !imagePath.empty() && std::filesystem::exists(imagePath, ec);
    std::string notice = copied ? "Text copied to the clipboard." : "The text could not be copied.";
    if (picture) notice += " Picture saved: " + imagePath;
    if (notify) notify(notice);
}

}  // namespace qb
