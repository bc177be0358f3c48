/*
 * Supplies the working parts shared by the hands' windows: a receiver that sorts presses into
 * short and long, a button that grows under the finger and paints its own plate, and helpers for
 * labels and fonts. Button signals only start, end or drop a hold; its length grows through
 * FixedStep alone, so the holder of a receiver has to step it at the fixed rate. Attach and Focus
 * connect to the same three signals independently, so one button can use both.
 */
#include "presentation/hands/HandParts.h"

#include <algorithm>

#include "flow/HeadlessGame.h"
#include "host/ui/ICanvas.h"
#include "presentation/Theme.h"
#include "presentation/draw/Shapes.h"
#include "presentation/text/Localized.h"
#include "text/ObjectInstruction.h"

namespace qb::presentation {

std::string HandContext::Instruction(const PlayerObj& obj) const {
    HeadlessGame::MainScene* main = screen.Main();
    if (!main) return {};
    return ObjectInstruction::Of(obj, main->managers.GetGameString(), main->managers.GetManiacManager(), Language());
}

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
    // After a long press has fired, held is already false, so the finger's later release stops
    // here and is not reported as a short press too.
    if (!held) return;
    held = false;
    // The count is copied and the state cleared before the callback, so a handler that looks at
    // the receiver finds it idle.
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
    // The twentieth step of a hold fires onLong; a release after 19 steps reports 19 through
    // onRelease instead.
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
        // The setting is latched at the press, so changing growsOnPress during a hold does not
        // alter whether the release sounds.
        grown = growsOnPress;
        if (grown) scale = {growth, growth};
    });
    const auto shrink = [this] {
        grown = false;
        scale = {1.0f, 1.0f};
    };
    // The sound comes before the shrink because shrink clears grown. The context is captured by
    // reference and must outlive the button's connections.
    up.Connect([this, &context, shrink] {
        if (grown && usable) context.Play(pressSound);
        shrink();
    });
    cancel.Connect(shrink);
}

void HandButton::TransparentDisabled() { Text().color = usable ? theme::TEXT : theme::DISABLE; }

void HandButton::DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const {
    const ui::Vec2 s = Size();
    // The frame and the plate are the button's colours laid over the panel's dark, mixed here and each
    // drawn once opaque, so that no rounded corner shows what lies under a translucent layer; a white
    // fill at 30 % reads as lit.
    const auto over = [](ui::Color under, ui::Color top, float a) {
        const auto mix = [&](uint8_t u, uint8_t o) {
            return static_cast<uint8_t>(static_cast<float>(u) + (static_cast<float>(o) - static_cast<float>(u)) * std::min(a, 1.0f));
        };
        return ui::Color{mix(under.r, top.r), mix(under.g, top.g), mix(under.b, top.b), 255};
    };
    const ui::Color base = theme::PANEL_RAISED;
    if (usable) FillRoundedRect(canvas, world, {0, 4, s.x, s.y}, radius, theme::SHADOW.MultipliedAlpha(alpha));
    FillRoundedRect(canvas, world, {0, 0, s.x, s.y}, radius,
                    over(base, border, static_cast<float>(border.a) / 255.0f).MultipliedAlpha(alpha));
    const ui::Rect inner{borderWidth, borderWidth, s.x - 2 * borderWidth, s.y - 2 * borderWidth};
    // Pressing adds 0.12 to the fill's share: the default alpha of 77 gives about 0.30 at rest and
    // 0.42 pressed. An opaque fill reaches 1.12, which mix clamps to 1 so the byte cannot
    // overflow.
    const float a = static_cast<float>(fill.a) / 255.0f + (IsPressed() && usable ? 0.12f : 0.0f);
    FillRoundedRect(canvas, world, inner, radius - borderWidth, over(base, fill, a).MultipliedAlpha(alpha));
}

// ---------------------------------------------------------------- helpers

void ApplyHandFonts(ui::Node& root, Defs::LANGUAGE language) {
    const auto visit = [&](const auto& self, ui::Node& node) -> void {
        if (auto* label = dynamic_cast<ui::Label*>(&node)) {
            // The length is tested first because size() - 5 would wrap around for a shorter name.
            const bool title = node.name.size() >= 5 && node.name.compare(node.name.size() - 5, 5, "Title") == 0;
            label->style.font = title && language != Defs::LANGUAGE::en ? "bold" : FontSetter::FontFor(language);
        }
        for (const auto& child : node.Children()) self(self, *child);
    };
    visit(visit, root);
}

ui::Label& AddHandLabel(ui::Node& parent, const std::string& name, ui::Rect r, float size, ui::Color color,
                        ui::HorizontalAlign align) {
    return AddLabelAt(parent, name, r, size, color, align, true);
}

}  // namespace qb::presentation
