/*
 * Draws the house video as a heading, a swaying lantern and a progress bar, driven by the seconds
 * played. ShowVideo builds the nodes and Update advances the time, with Refresh deriving the
 * picture from it. Both the skip button and the end of the time go through End, which removes the
 * nodes before it reports the result.
 */
#include "ads/screens/HouseVideoScreen.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "ads/screens/AdPalette.h"
#include "ads/screens/AdWidgets.h"
#include "ads/screens/HouseVideoLayout.h"

namespace qb::ads {

HouseVideoScreen::HouseVideoScreen(ui::Node& overlayNode, const AdText& adTexts, Options screenOptions)
    : ui::Behaviour(NAME), overlay(overlayNode), texts(adTexts), options(screenOptions) {}

void HouseVideoScreen::ShowVideo(const std::string& /*placement*/, std::function<void(ShowResult)> ended) {
    onEnded = std::move(ended);
    played = 0.0f;
    const AdFonts fonts = FontsFor(texts.Language());
    ui::Panel& cover = MakeAdCover(overlay, root, ROOT_NODE, "HouseVideoLabel", texts.Get(AdText::TextID::VideoLabel), fonts);

    ui::Node& screen = MakeFramedPanel(cover, "HouseVideoFrame", video::SCREEN_TOP, video::SCREEN_SIZE);
    auto& heading = MakeText(screen, "HouseVideoHeading", texts.Get(AdText::TextID::VideoHeading), video::HEADING_TEXT, GOLD, fonts.title);
    PlaceTop(heading, 0.0f, video::HEADING_TOP, video::HEADING_SIZE);
    heading.style.wrap = false;
    auto& body = MakeText(screen, "HouseVideoBody", texts.Get(AdText::TextID::VideoBody), video::BODY_TEXT, TEXT, fonts.body);
    PlaceTop(body, 0.0f, video::BODY_TOP, video::BODY_SIZE);
    auto& light = screen.Create<ui::Panel>("HouseVideoLantern");
    PlaceTop(light, 0.0f, video::LANTERN_TOP, video::LANTERN_SIZE);
    light.color = GOLD;
    lantern = &light;

    auto& bar = cover.Create<ui::Panel>("HouseVideoBar");
    PlaceTop(bar, 0.0f, video::BAR_TOP, video::BAR_SIZE);
    bar.color = BAR_BACK;
    auto& fill = bar.Create<ui::Panel>("HouseVideoBarFill");
    // Anchor and pivot sit at the left edge, so the fill grows rightwards as Refresh widens it.
    fill.anchor = {0.0f, 0.5f};
    fill.pivot = {0.0f, 0.5f};
    fill.color = GOLD;
    barFill = &fill;

    remainingLabel = &MakeText(cover, "HouseVideoRemaining", "", video::REMAINING_TEXT, DIM_TEXT, fonts.body);
    PlaceTop(*remainingLabel, 0.0f, video::REMAINING_TOP, video::REMAINING_SIZE);
    auto& close = MakeButton(cover, CLOSE_BUTTON, texts.Get(AdText::TextID::VideoClose), video::CLOSE_TOP, video::CLOSE_SIZE, fonts.body);
    close.click.Connect([this] { Skip(); });
    Refresh();
}

void HouseVideoScreen::Update(float dt) {
    if (!IsPlaying()) return;
    // Capped at the full length, so a long frame still ends with a full bar and 0 seconds left.
    played = std::min(options.videoSeconds, played + dt);
    Refresh();
    if (played >= options.videoSeconds) End(ShowResult::Finished);
}

void HouseVideoScreen::Refresh() {
    if (!IsPlaying()) return;
    const float progress = std::clamp(Progress(), 0.0f, 1.0f);
    // At 3 of 6 seconds progress is 0.5, and the fill is 640 * 0.5 = 320 units wide.
    barFill->size = {video::BAR_SIZE.x * progress, video::BAR_SIZE.y};
    // A full sway takes 2 seconds: centre at 0, 240 units to one side at 0.5, centre at 1, the
    // other side at 1.5.
    lantern->position.x = video::LANTERN_SWING * std::sin(played * std::numbers::pi_v<float>);
    const auto left = static_cast<int32_t>(std::ceil(options.videoSeconds - played));
    remainingLabel->text = texts.Format(AdText::TextID::VideoRemaining, {left});
}

void HouseVideoScreen::End(ShowResult result) {
    // A late skip, after the video has already ended, reports nothing.
    if (!IsPlaying()) return;
    root.Get()->Destroy();
    root = ui::NodeRef();
    barFill = lantern = nullptr;
    remainingLabel = nullptr;
    // Emptying the member first lets the callback start another video without losing the new
    // callback stored by ShowVideo.
    if (onEnded) std::exchange(onEnded, nullptr)(result);
}

}  // namespace qb::ads
