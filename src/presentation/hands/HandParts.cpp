#include "presentation/hands/HandParts.h"

#include "host/ui/ICanvas.h"
#include "presentation/Theme.h"
#include "presentation/draw/Shapes.h"
#include "presentation/text/Localized.h"

namespace qb::presentation {

// ---------------------------------------------------------------- LongPushReceiver

void LongPushReceiver::Attach(ui::Button& button) {
    button.down.Connect([this] { Press(); });
    button.up.Connect([this] { Release(); });
    button.cancel.Connect([this] { Cancel(); });
}

void LongPushReceiver::Press() {
    if (held) return;  // a press in progress keeps its count
    held = true;
    steps = 0;
}

void LongPushReceiver::Release() {
    if (!held) return;
    held = false;
    const int32_t lasted = steps;
    steps = 0;
    if (onRelease) onRelease(lasted);
}

void LongPushReceiver::Cancel() {
    held = false;
    steps = 0;
}

void LongPushReceiver::FixedStep() {
    if (!held) return;
    ++steps;
    if (longWhileHeld && steps >= TIME_SHORT_PUSH) {
        held = false;
        steps = 0;
        if (onLong) onLong();
    }
}

// ---------------------------------------------------------------- HandButton

HandButton::HandButton(std::string nodeName, std::string action) : ActionButton(std::move(nodeName), std::move(action)) {}

void HandButton::Focus(const HandContext& context) {
    down.Connect([this] {
        grown = growsOnPress;
        if (grown) scale = {growth, growth};
    });
    const auto shrink = [this] {
        grown = false;
        scale = {1.0f, 1.0f};
    };
    up.Connect([this, &context, shrink] {
        if (grown && usable) context.Play(pressSound);
        shrink();
    });
    cancel.Connect(shrink);
}

void HandButton::TransparentDisabled() { Text().color = usable ? theme::TEXT : theme::DISABLE; }

void HandButton::DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const {
    const ui::Vec2 s = Size();
    if (usable) FillRoundedRect(canvas, world, {0, 4, s.x, s.y}, radius, theme::SHADOW.MultipliedAlpha(alpha));
    FillRoundedRect(canvas, world, {0, 0, s.x, s.y}, radius, border.MultipliedAlpha(alpha));
    // The plate: the panel's dark under the button's own fill, so a white fill at 30 % reads as lit.
    const ui::Rect inner{borderWidth, borderWidth, s.x - 2 * borderWidth, s.y - 2 * borderWidth};
    FillRoundedRect(canvas, world, inner, radius - borderWidth, theme::PANEL_RAISED.MultipliedAlpha(alpha));
    FillRoundedRect(canvas, world, inner, radius - borderWidth, fill.MultipliedAlpha(alpha));
    if (IsPressed() && usable)
        FillRoundedRect(canvas, world, inner, radius - borderWidth, ui::Color{255, 255, 255, 30}.MultipliedAlpha(alpha));
}

// ---------------------------------------------------------------- helpers

void ApplyHandFonts(ui::Node& root, Defs::LANGUAGE language) {
    const auto visit = [&](const auto& self, ui::Node& node) -> void {
        if (auto* label = dynamic_cast<ui::Label*>(&node)) {
            const bool title = node.name.size() >= 5 && node.name.compare(node.name.size() - 5, 5, "Title") == 0;
            label->style.font = title && language != Defs::LANGUAGE::en ? "bold" : FontSetter::FontFor(language);
        }
        for (const auto& child : node.Children()) self(self, *child);
    };
    visit(visit, root);
}

ui::Label& AddHandLabel(ui::Node& parent, const std::string& name, ui::Rect r, float size, ui::Color color,
                        ui::HorizontalAlign align) {
    auto& l = PlaceTopLeft(parent.Create<ui::Label>(name), r);
    l.style.size = size;
    l.style.wrap = true;
    l.style.shrinkToFit = true;
    l.style.minSize = theme::TEXT_MIN;
    l.style.horizontal = align;
    l.color = color;
    return l;
}

}  // namespace qb::presentation
