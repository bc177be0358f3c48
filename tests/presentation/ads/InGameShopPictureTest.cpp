// The advertisement window drawn by SDL's software renderer under the offscreen driver, usable and
// refused, compared with its golden pictures (QB_UPDATE_GOLDEN=1 rewrites them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "host/GoldenFrame.h"
#include "ads/screens/DesktopAds.h"
#include "host/null/FixedClock.h"
#include "host/null/MemoryLog.h"
#include "host/null/MemoryPreferenceStore.h"
#include "host/sdl/PngFile.h"
#include "host/sdl/SdlHost.h"
#include "host/sdl/TestHost.h"
#include "presentation/ads/InGameShopUI.h"
#include "text/FixedLanguageSource.h"
#include "text/TextStore.h"

namespace qb::presentation {
namespace {

// The size of the golden pictures; changing it means rewriting them.
HostOptions Headless() { return test_support::HeadlessGameWindow(360, 640); }

// Passes no tolerance, so the comparison uses the helper's own default.
void ExpectGolden(const CanvasPixels& actual, const std::string& name) {
    ::qb::test::ExpectGolden(actual, QB_GOLDEN_DIR, QB_GOLDEN_ACTUAL_DIR, name);
}

TEST(InGameShopPictureTest, TheWindowWithItsButtonUsableAndRefused) {
    static const TextStore texts(QB_DATA_DIR);
    static const TextTable adTable = AdText::LoadTable(QB_DATA_DIR);
    MemoryLog log;
    SdlHost host(Headless(), log);
    // Takes its audio from the host, so the host has to be declared first and outlive it.
    ui::Application app(log, host.Audio());
    FixedLanguageSource language(Defs::LANGUAGE::en);
    MemoryPreferenceStore preferences;
    // A fixed time, so the one-day removal below does not depend on the day the test runs.
    FixedClock clock(LocalDateTime{2026, 12, 25, 12, 0, 0});
    ads::DesktopAds ads({app, adTable, texts.TipsTable(), language, preferences, clock, log}, {});
    auto& shop = app.AddPersistent<InGameShopUI>(ads.Getter(), ads.Texts());
    // The window is drawn on the application's overlay, with no scene loaded beneath it.
    shop.Open(app.Overlay());
    for (int i = 0; i < 30; ++i) app.Frame(1.0 / 60.0);  // past the open animation
    ExpectGolden(host.ReadCanvas(app), "in_game_shop_usable");
    // Grants the removal directly instead of playing the video, which keeps the video screen out
    // of the picture.
    ads.Getter().RemoveAdOneday();
    // One frame lets the open window read the new state; a picture taken before it would still
    // show the usable button.
    app.Frame(1.0 / 60.0);
    ExpectGolden(host.ReadCanvas(app), "in_game_shop_refused");
}

}  // namespace
}  // namespace qb::presentation
