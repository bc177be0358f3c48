#pragma once

#include <string>

#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "host/ui/Node.h"

namespace qb::sample {

// Sizes and colours of the sample screens.
inline constexpr float MARGIN = 30.0f;
inline constexpr float CONTENT_WIDTH = 720.0f - 2.0f * MARGIN;
inline constexpr ui::Vec2 BUTTON_SIZE{315.0f, 96.0f};
inline constexpr float BUTTON_TEXT = 30.0f;
inline constexpr ui::Color BACKGROUND{26, 30, 42, 255};
inline constexpr ui::Color CREDITS_BACKGROUND{38, 28, 40, 255};
inline constexpr ui::Color ICON_TINT{255, 196, 64, 255};
inline constexpr float FADE_RATE = 3.0f;

// A node placed by its top-centre point, `top` units below the top of the canvas.
inline void PlaceTop(ui::Node& node, float x, float top, ui::Vec2 size) {
    node.anchor = {0.5f, 0.0f};
    node.pivot = {0.5f, 0.0f};
    node.position = {x, top};
    node.size = size;
}

inline ui::Button& MakeButton(ui::Node& parent, const std::string& name, const std::string& text, float x, float top) {
    auto& button = parent.Create<ui::Button>(name);
    PlaceTop(button, x, top, BUTTON_SIZE);
    auto& label = button.Create<ui::Label>(name + "Text", text);
    label.fillParent = true;
    label.style.size = BUTTON_TEXT;
    label.style.shrinkToFit = true;
    label.style.wrap = false;
    return button;
}

}  // namespace qb::sample
