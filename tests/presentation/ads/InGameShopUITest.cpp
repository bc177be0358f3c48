/*
 * Drives the advertisement window through an application with null audio, in-memory preferences
 * and a clock set by hand, so no window or real time is involved. ShopWorld wires these parts
 * together, and its Push sends a pointer press to a button on the overlay. The window must be
 * open, and have had a frame, before a button is pushed. From there one test follows the reward
 * from the video to the refusal and its end a day later, and the other covers the refused and the
 * close button.
 */
#include "presentation/ads/InGameShopUI.h"

#include <gtest/gtest.h>

#include "ads/screens/DesktopAds.h"
#include "host/null/FixedClock.h"
#include "host/null/MemoryLog.h"
#include "host/null/MemoryPreferenceStore.h"
#include "host/ui/Application.h"
#include "host/ui/NullAudio.h"
#include "text/FixedLanguageSource.h"
#include "text/TextStore.h"

namespace qb::presentation {
namespace {

const TextStore& Texts() {
    static const TextStore store(QB_DATA_DIR);
    return store;
}
const TextTable& AdTable() {
    static const TextTable table = AdText::LoadTable(QB_DATA_DIR);
    return table;
}

// The order of the members matters: ads takes references to the ones above it and shop is built
// from ads, so both stay last.
struct ShopWorld {
    ShopWorld()
        : ads({app, AdTable(), Texts().TipsTable(), language, preferences, clock, log}, {}),
          shop(app.AddPersistent<InGameShopUI>(ads.Getter(), ads.Texts())) {}

    void Frame() { app.Frame(1.0 / 60.0); }
    // Presses and releases at the middle of the named node, then runs one frame so the result can
    // be read. A missing node records a failure and returns from Push only; the test itself goes
    // on.
    void Push(const char* button) {
        auto* node = app.Overlay().Find(button);
        ASSERT_NE(node, nullptr) << button;
        const ui::Rect r = node->LocalRect();
        const ui::Vec2 at = node->WorldTransform().Apply({r.w * 0.5f, r.h * 0.5f});
        app.Pointer({0, ui::PointerPhase::Down, at});
        app.Pointer({0, ui::PointerPhase::Up, at});
        Frame();
    }

    MemoryLog log;
    ui::NullAudio audio;
    ui::Application app{log, audio};
    FixedLanguageSource language{Defs::LANGUAGE::en};
    MemoryPreferenceStore preferences;
    FixedClock clock{LocalDateTime{2026, 12, 25, 12, 0, 0}};
    ads::DesktopAds ads;
    InGameShopUI& shop;
};

TEST(InGameShopUITest, TheWatchButtonPlaysTheRewardedVideoAndIsRefusedForADayAfterIt) {
    ShopWorld w;
    w.shop.Open(w.app.Overlay());
    w.Frame();
    ASSERT_TRUE(w.shop.IsOpen());
    EXPECT_TRUE(w.shop.Screen().IsWatchUsable());
    EXPECT_EQ(w.shop.Screen().Reason(), "");

    w.Push(InGameShopScreen::WATCH_BUTTON);
    ASSERT_TRUE(w.ads.VideoScreen().IsPlaying());
    // The limit of 400 frames, under seven seconds, keeps a video that never ends from hanging the
    // test; the removal check then fails.
    for (int i = 0; i < 400 && w.ads.VideoScreen().IsPlaying(); ++i) w.Frame();
    EXPECT_TRUE(w.ads.Getter().IsAdRemoved());
    EXPECT_FALSE(w.shop.Screen().IsWatchUsable()) << "refreshed every frame while open";
    EXPECT_EQ(w.shop.Screen().Reason(), "Ads are already removed.");
    w.language.Set(Defs::LANGUAGE::jp);
    w.Frame();
    EXPECT_EQ(w.shop.Screen().Reason(), "既に広告が消去されています。");

    // One day and one second after the starting time, just past the refusal. The next frame must
    // make the button usable again.
    w.clock.Set(LocalDateTime{2026, 12, 26, 12, 0, 1});
    w.Frame();
    EXPECT_TRUE(w.shop.Screen().IsWatchUsable());
}

TEST(InGameShopUITest, ADisabledWatchButtonShowsNoVideoAndTheCloseButtonClosesTheWindow) {
    ShopWorld w;
    w.ads.Getter().RemoveAdOneday();
    w.shop.Open(w.app.Overlay());
    w.Frame();
    // The press is still delivered to the disabled button; it must simply start nothing.
    w.Push(InGameShopScreen::WATCH_BUTTON);
    EXPECT_FALSE(w.ads.VideoScreen().IsPlaying());
    w.Push(InGameShopScreen::CLOSE_BUTTON);
    EXPECT_FALSE(w.shop.IsOpen());
    w.shop.Activate();
    EXPECT_TRUE(w.shop.IsOpen()) << "Activate opens it again over the same screen";
}

}  // namespace
}  // namespace qb::presentation
