/*
 * Draws a plate button tied to an action id and searches a node tree for such buttons. Both
 * searches walk depth first, a parent before its children, and drop a whole subtree once its top
 * node is hidden or destroyed. The plate is painted from `enabled` and the pressed state on each
 * draw, while SetEnabled also fades the label and icon.
 */
#include "presentation/main/ActionButton.h"

#include <algorithm>

#include "presentation/Theme.h"
#include "presentation/draw/Shapes.h"

namespace qb::presentation {

// Disabled buttons are found too, so a caller that wants to press one must check `enabled` itself.
// With duplicate ids the first in walk order wins, and an empty id matches a button without an
// action.
ActionButton* FindActionButton(ui::Node& root, const std::string& id) {
    ActionButton* found = nullptr;
    const auto visit = [&](const auto& self, ui::Node& node) -> void {
        if (found || !node.visible || node.IsDestroyed()) return;
        if (auto* b = dynamic_cast<ActionButton*>(&node); b && b->actionId == id) {
            found = b;
            return;
        }
        for (const auto& child : node.Children()) self(self, *child);
    };
    visit(visit, root);
    return found;
}

std::vector<std::string> OfferedActionIds(const ui::Node& root) {
    std::vector<std::string> ids;
    const auto visit = [&](const auto& self, const ui::Node& node) -> void {
        // Disabled input cuts off the whole subtree, whereas a button with `enabled` false is only
        // left out itself and its children are still visited.
        if (!node.visible || node.IsDestroyed() || !node.inputEnabled) return;
        if (const auto* b = dynamic_cast<const ActionButton*>(&node); b && b->enabled && !b->actionId.empty())
            ids.push_back(b->actionId);
        for (const auto& child : node.Children()) self(self, *child);
    };
    visit(visit, root);
    return ids;
}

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

// Change the state through here: writing `enabled` directly greys the plate but leaves the label
// and icon at their old opacity.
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
    // A drop under the plate; a pressed plate sinks onto it. The frame is the plate's outer ring and
    // the lit upper part its inner one, so each pixel is filled at most twice.
    const float lift = pressedNow ? 1.0f : 5.0f;
    FillRoundedRect(canvas, world, {0, lift, s.x, s.y}, radius, ui::Color{6, 7, 11, 255}.MultipliedAlpha(alpha));
    FillRoundedRect(canvas, world, {0, 0, s.x, s.y}, radius, frame.MultipliedAlpha(alpha));
    const ui::Color body = pressedNow ? platePressed : plate;
    // The sums are capped as ints before the cast, because 250 + 14 would wrap to 8 in a byte. The
    // default plate 47, 58, 88 becomes 61, 72, 104.
    const ui::Color lit{static_cast<uint8_t>(std::min(255, body.r + 14)), static_cast<uint8_t>(std::min(255, body.g + 14)),
                        static_cast<uint8_t>(std::min(255, body.b + 16)), body.a};
    const float inner = theme::FRAME;
    const float split = s.y * 0.45f;
    FillRoundedRect(canvas, world, {inner, inner, s.x - 2 * inner, s.y - 2 * inner}, radius - inner, body.MultipliedAlpha(alpha));
    FillRoundedRect(canvas, world, {inner + 4, inner + 3, s.x - 2 * inner - 8, split}, radius - inner - 2, lit.MultipliedAlpha(alpha));
}

}  // namespace qb::presentation
