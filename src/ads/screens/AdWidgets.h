#pragma once

#include <string>

#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "host/ui/Node.h"

namespace qb::ads {

// A node placed by its top-centre point, `top` units below the top of its parent.
void PlaceTop(ui::Node& node, float x, float top, ui::Vec2 size);
// The game's panel: a 2-unit frame around a filled body; children go on the returned body.
ui::Node& MakeFramedPanel(ui::Node& parent, const std::string& name, float top, ui::Vec2 size);
ui::Label& MakeText(ui::Node& parent, const std::string& name, const std::string& text, float size, ui::Color color);
// A button with its label; a disabled one is drawn flat and its label greyed (see SetButtonEnabled).
ui::Button& MakeButton(ui::Node& parent, const std::string& name, const std::string& text, float top, ui::Vec2 size);
void SetButtonEnabled(ui::Button& button, bool enabled);

}  // namespace qb::ads
