/*
 * Builds the shared pieces of the house advertisements: the full-screen cover with its label,
 * framed panels, texts and buttons. Each maker creates its node under a given parent and returns a
 * reference for the caller to fill in or adjust. Colours come from the palette, so the pieces look
 * alike on every screen.
 */
#include "ads/screens/AdWidgets.h"

#include "ads/screens/AdPalette.h"

namespace qb::ads {

namespace {
constexpr float FRAME_WIDTH = 2.0f;
constexpr float BUTTON_TEXT = 30.0f;
// The label at the top of a house ad's cover.
constexpr float COVER_LABEL_TOP = 70.0f;
constexpr ui::Vec2 COVER_LABEL_SIZE{640.0f, 40.0f};
constexpr float COVER_LABEL_TEXT = 24.0f;
}  // namespace

ui::Panel& MakeAdCover(ui::Node& overlay, ui::NodeRef& root, const std::string& name, const std::string& labelName,
                       const std::string& label, const AdFonts& fonts) {
    // A cover still held in `root` is destroyed first, so repeated calls do not stack covers.
    // `root` then refers to the new one.
    if (ui::Node* old = root.Get()) old->Destroy();
    auto& cover = overlay.Create<ui::Panel>(name);
    cover.fillParent = true;
    cover.color = BACKGROUND;
    cover.blocksPointer = true;
    cover.drawOrder = AD_DRAW_ORDER;
    root = ui::NodeRef(&cover);
    auto& text = MakeText(cover, labelName, label, COVER_LABEL_TEXT, DIM_TEXT, fonts.body);
    PlaceTop(text, 0.0f, COVER_LABEL_TOP, COVER_LABEL_SIZE);
    return cover;
}

AdFonts FontsFor(Defs::LANGUAGE language) {
    // English uses one font for both roles; every other language has a separate one for each.
    if (language == Defs::LANGUAGE::en) return {"latin", "latin"};
    return {"main", "title"};
}

// Centres the node horizontally: `x` shifts it from the parent's middle and `top` is the distance
// from the upper edge.
void PlaceTop(ui::Node& node, float x, float top, ui::Vec2 size) {
    node.anchor = {0.5f, 0.0f};
    node.pivot = {0.5f, 0.0f};
    node.position = {x, top};
    node.size = size;
}

// Returns the inner body, not the frame, so children land inside the border. A 640 by 40 frame
// leaves a body of 636 by 36.
ui::Node& MakeFramedPanel(ui::Node& parent, const std::string& name, float top, ui::Vec2 size) {
    auto& frame = parent.Create<ui::Panel>(name);
    PlaceTop(frame, 0.0f, top, size);
    frame.color = FRAME;
    auto& body = frame.Create<ui::Panel>(name + "Body");
    body.size = {size.x - 2.0f * FRAME_WIDTH, size.y - 2.0f * FRAME_WIDTH};
    body.color = PANEL;
    return body;
}

ui::Label& MakeText(ui::Node& parent, const std::string& name, const std::string& text, float size, ui::Color color,
                    const std::string& font) {
    auto& label = parent.Create<ui::Label>(name, text);
    label.style.font = font;
    label.style.size = size;
    label.style.shrinkToFit = true;
    // Long translations may shrink, but not below this size.
    label.style.minSize = 20.0f;
    label.color = color;
    return label;
}

ui::Button& MakeButton(ui::Node& parent, const std::string& name, const std::string& text, float top, ui::Vec2 size,
                       const std::string& font) {
    auto& button = parent.Create<ui::Button>(name);
    PlaceTop(button, 0.0f, top, size);
    button.normalColor = BUTTON;
    button.pressedColor = BUTTON_PRESSED;
    button.disabledColor = BUTTON_DISABLED;
    auto& label = MakeText(button, name + "Text", text, BUTTON_TEXT, TEXT, font);
    label.fillParent = true;
    label.style.wrap = false;
    return button;
}

void SetButtonEnabled(ui::Button& button, bool enabled) {
    button.enabled = enabled;
    // Only labels directly under the button are recoloured; other children are left alone.
    for (const auto& child : button.Children()) {
        if (auto* label = dynamic_cast<ui::Label*>(child.get())) label->color = enabled ? TEXT : DIM_TEXT;
    }
}

}  // namespace qb::ads
