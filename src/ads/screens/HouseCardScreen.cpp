/*
 * Builds the house card as nodes under the overlay, counts its time down and removes it again.
 * ShowCard sets the time and Update runs it down, while Refresh turns what remains into the label
 * text and the button's state. A live root node is what marks the card as open, so the child
 * pointers are used only while it is set.
 */
#include "ads/screens/HouseCardScreen.h"

#include <cmath>
#include <utility>

#include "ads/screens/AdPalette.h"
#include "ads/screens/AdWidgets.h"
#include "ads/screens/HouseCardLayout.h"

namespace qb::ads {

HouseCardScreen::HouseCardScreen(ui::Node& overlayNode, const AdText& adTexts, Options screenOptions)
    : ui::Behaviour(NAME), overlay(overlayNode), texts(adTexts), options(screenOptions) {}

void HouseCardScreen::ShowCard(const HouseCard& card, std::function<void()> closed) {
    onClosed = std::move(closed);
    remaining = options.countdownSeconds;
    const AdFonts fonts = FontsFor(texts.Language());
    ui::Panel& cover = MakeAdCover(overlay, root, ROOT_NODE, "HouseCardLabel", texts.Get(AdText::TextID::CardLabel), fonts);

    ui::Node& panel = MakeFramedPanel(cover, "HouseCardPanel", card::PANEL_TOP, card::PANEL_SIZE);
    auto& heading = MakeText(panel, "HouseCardHeading", card.heading, card::HEADING_TEXT, GOLD, fonts.title);
    PlaceTop(heading, 0.0f, card::HEADING_TOP, card::HEADING_SIZE);
    heading.style.wrap = false;
    auto& rule = panel.Create<ui::Panel>("HouseCardRule");
    PlaceTop(rule, 0.0f, card::RULE_TOP, card::RULE_SIZE);
    rule.color = GOLD.WithAlpha(0.5f);
    auto& body = MakeText(panel, "HouseCardBody", card.body, card::BODY_TEXT, TEXT, fonts.body);
    PlaceTop(body, 0.0f, card::BODY_TOP, card::BODY_SIZE);
    body.style.vertical = ui::VerticalAlign::Top;

    countdown = &MakeText(cover, "HouseCardCountdown", "", card::COUNTDOWN_TEXT, DIM_TEXT, fonts.body);
    PlaceTop(*countdown, 0.0f, card::COUNTDOWN_TOP, card::COUNTDOWN_SIZE);
    close = &MakeButton(cover, CLOSE_BUTTON, texts.Get(AdText::TextID::CardClose), card::CLOSE_TOP, card::CLOSE_SIZE, fonts.body);
    close->click.Connect([this] { Close(); });
    // Needs root, countdown and close to be set; it fills the empty countdown text now instead of
    // at the first Update.
    Refresh();
}

void HouseCardScreen::Update(float dt) {
    if (!IsOpen() || remaining <= 0.0f) return;
    remaining = std::max(0.0f, remaining - dt);
    Refresh();
    if (remaining <= 0.0f && options.autoClose) Close();
}

void HouseCardScreen::Refresh() {
    if (!IsOpen()) return;
    const bool canClose = remaining <= 0.0f;
    // Rounded up, so 2.1 seconds left shows 3, and 1 stays until the time has run out.
    countdown->text = canClose ? std::string()
                               : texts.Format(AdText::TextID::CardCountdown,
                                              {static_cast<int32_t>(std::ceil(remaining))});
    SetButtonEnabled(*close, canClose);
}

void HouseCardScreen::Close() {
    // A click during the countdown stops here, as does a second close once root is empty.
    if (!CanClose()) return;
    root.Get()->Destroy();
    root = ui::NodeRef();
    countdown = nullptr;
    close = nullptr;
    // The member is emptied before the call, so the callback runs once and may itself show another
    // card.
    if (onClosed) std::exchange(onClosed, nullptr)();
}

}  // namespace qb::ads
