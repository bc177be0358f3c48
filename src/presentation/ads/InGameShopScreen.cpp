/*
 * Builds the advertisement window as one node tree under a dark cover and keeps a reference to
 * that cover as the sign that the window is open. Open creates the tree, Show then writes the
 * button state and the reason into it, and Close destroys it. The watch and reason pointers refer
 * to nodes inside the tree, so they may be used only while IsOpen holds.
 */
#include "presentation/ads/InGameShopScreen.h"

#include "ads/screens/AdPalette.h"
#include "ads/screens/AdWidgets.h"
#include "host/ui/Animator.h"
#include "presentation/ads/InGameShopLayout.h"

namespace qb::presentation {

namespace lay = ingameshop;
using ID = AdText::TextID;

void InGameShopScreen::Open(ui::Node& parent, std::function<void()> onWatch, std::function<void()> onClose) {
    // Opening again replaces the earlier window, so two covers do not lie on top of each other.
    if (ui::Node* old = root.Get()) old->Destroy();
    const ads::AdFonts fonts = ads::FontsFor(texts.Language());
    auto& cover = parent.Create<ui::Panel>(ROOT_NODE);
    cover.fillParent = true;
    cover.color = ui::Color::Black().WithAlpha(lay::COVER_OPACITY);
    // The cover fills the parent and takes the touches, so the screen behind cannot be pressed.
    cover.blocksPointer = true;
    root = ui::NodeRef(&cover);

    ui::Node& window = ads::MakeFramedPanel(cover, "InGameShopWindow", lay::WINDOW_TOP, lay::WINDOW_SIZE);
    auto& title = ads::MakeText(window, "InGameShopTitle", texts.Get(ID::ShopTitle), lay::TITLE_TEXT, ads::GOLD, fonts.title);
    ads::PlaceTop(title, 0.0f, lay::TITLE_TOP, lay::TITLE_SIZE);
    title.style.wrap = false;
    auto& note = ads::MakeText(window, "InGameShopNote", texts.Get(ID::ShopNote), lay::NOTE_TEXT, ads::TEXT, fonts.body);
    ads::PlaceTop(note, 0.0f, lay::NOTE_TOP, lay::NOTE_SIZE);

    watch = &ads::MakeButton(window, WATCH_BUTTON, texts.Get(ID::ShopWatch), lay::WATCH_TOP, lay::WATCH_SIZE, fonts.body);
    watch->click.Connect(std::move(onWatch));
    // Starts empty; the text comes with the first Show.
    reason = &ads::MakeText(window, REASON_LABEL, "", lay::REASON_TEXT, ads::DIM_TEXT, fonts.body);
    ads::PlaceTop(*reason, 0.0f, lay::REASON_TOP, lay::REASON_SIZE);
    auto& close = ads::MakeButton(window, CLOSE_BUTTON, texts.Get(ID::ShopClose), lay::CLOSE_TOP, lay::CLOSE_SIZE, fonts.body);
    close.click.Connect(std::move(onClose));

    // The animation runs on the window's parent, so the frame grows and fades together with its
    // content.
    ui::Node& frame = *window.Parent();
    ui::Animation open;
    open.name = "Open";
    open.tweens = {ui::Tween::Scaling({lay::OPEN_FROM_SCALE, lay::OPEN_FROM_SCALE}, {1.0f, 1.0f}, 0.0f,
                                      lay::OPEN_SECONDS, ui::Ease::OutBack),
                   ui::Tween::Fade(0.0f, 1.0f, 0.0f, lay::OPEN_SECONDS)};
    frame.Animation().Add(open);
    frame.Animation().Play("Open");
}

void InGameShopScreen::Close() {
    if (ui::Node* node = root.Get()) node->Destroy();
    root = ui::NodeRef();
    watch = nullptr;
    reason = nullptr;
}

void InGameShopScreen::Show(bool watchUsable, const std::string& reasonText) {
    // Without an open window both pointers below may be null or refer to destroyed nodes.
    if (!IsOpen()) return;
    ads::SetButtonEnabled(*watch, watchUsable);
    reason->text = reasonText;
}

bool InGameShopScreen::IsWatchUsable() const { return IsOpen() && watch->enabled; }

std::string InGameShopScreen::Reason() const { return IsOpen() ? reason->text : std::string(); }

}  // namespace qb::presentation
