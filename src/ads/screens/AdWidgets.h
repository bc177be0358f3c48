#pragma once

#include <string>

#include "host/ui/Button.h"
#include "rules/Defs.h"
#include "host/ui/Label.h"
#include "host/ui/Node.h"

namespace qb::ads {

// The font chains of a language: English in the Latin face, Japanese in Noto, its titles in the serif.
struct AdFonts {
    std::string body;
    std::string title;
};
AdFonts FontsFor(Defs::LANGUAGE language);

// A node placed by its top-centre point, `top` units below the top of its parent.
void PlaceTop(ui::Node& node, float x, float top, ui::Vec2 size);
// The game's panel: a 2-unit frame around a filled body; children go on the returned body.
ui::Node& MakeFramedPanel(ui::Node& parent, const std::string& name, float top, ui::Vec2 size);
ui::Label& MakeText(ui::Node& parent, const std::string& name, const std::string& text, float size, ui::Color color,
                    const std::string& font);
// The cover of a house ad over the whole screen, taking every touch, with the ad's small label at its
// top; `root` is set to it (an ad shown again replaces the one before).
ui::Panel& MakeAdCover(ui::Node& overlay, ui::NodeRef& root, const std::string& name, const std::string& labelName,
                       const std::string& label, const AdFonts& fonts);
// A button with its label; a disabled one is drawn flat and its label greyed (see SetButtonEnabled).
ui::Button& MakeButton(ui::Node& parent, const std::string& name, const std::string& text, float top, ui::Vec2 size,
                       const std::string& font);
void SetButtonEnabled(ui::Button& button, bool enabled);

}  // namespace qb::ads
