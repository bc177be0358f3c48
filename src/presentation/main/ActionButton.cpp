#include "presentation/main/ActionButton.h"

#include "presentation/Theme.h"
#include "presentation/draw/Shapes.h"

namespace qb::presentation {

ActionButton::ActionButton(std::string nodeName, std::string action) : Button(std::move(nodeName)), actionId(std::move(action)) {
    drawBackground = false;
    icon = &Create<ui::Image>("Icon");
    icon->visible = false;
    label = &Create<ui::Label>("Label");
    label->fillParent = true;
    label->style.size = theme::TEXT_BODY;
    label->style.shrinkToFit = true;
    label->style.minSize = theme::TEXT_MIN;
    label->color = theme::TEXT;
}

void ActionButton::SetEnabled(bool value) {
    enabled = value;
    label->opacity = value ? 1.0f : 0.45f;
    icon->opacity = value ? 1.0f : 0.35f;
}

void ActionButton::DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const {
    const ui::Vec2 s = Size();
    if (!enabled) {
        FillRoundedRect(canvas, world, {0, 0, s.x, s.y}, radius, theme::BUTTON_DISABLED.MultipliedAlpha(alpha));
        return;
    }
    const bool pressedNow = IsPressed();
    // A drop under the plate; a pressed plate sinks onto it.
    const float lift = pressedNow ? 1.0f : 5.0f;
    FillRoundedRect(canvas, world, {0, lift, s.x, s.y}, radius, theme::SHADOW.MultipliedAlpha(alpha));
    FillRoundedRect(canvas, world, {0, 0, s.x, s.y - (pressedNow ? 0.0f : 0.0f)}, radius, frame.MultipliedAlpha(alpha));
    const ui::Color body = pressedNow ? platePressed : plate;
    FillRoundedRect(canvas, world, {theme::FRAME, theme::FRAME, s.x - 2 * theme::FRAME, s.y - 2 * theme::FRAME},
                    radius - theme::FRAME, body.MultipliedAlpha(alpha));
    // The upper half a shade lighter: light from above.
    const ui::Color top{255, 255, 255, static_cast<uint8_t>(pressedNow ? 26 : 16)};
    FillRoundedRect(canvas, world, {theme::FRAME, theme::FRAME, s.x - 2 * theme::FRAME, s.y * 0.45f}, radius - theme::FRAME,
                    top.MultipliedAlpha(alpha));
}

}  // namespace qb::presentation
