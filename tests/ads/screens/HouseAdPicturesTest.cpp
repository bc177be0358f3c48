// The house card and the house video drawn by SDL's software renderer under the offscreen driver,
// compared with their golden pictures (QB_UPDATE_GOLDEN=1 rewrites them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "host/GoldenFrame.h"
#include "ads/AdsWorld.h"
#include "ads/screens/DesktopAds.h"
#include "host/sdl/PngFile.h"
#include "host/sdl/SdlHost.h"
#include "host/sdl/TestHost.h"

namespace qb::test {
namespace {

HostOptions Headless() { return test_support::HeadlessGameWindow(360, 640); }

// The qualified name reaches the four-argument function of the enclosing namespace; a plain call
// would find this three-argument one first.
void ExpectGolden(const CanvasPixels& actual, const std::string& name) {
    ::qb::test::ExpectGolden(actual, QB_GOLDEN_DIR, QB_GOLDEN_ACTUAL_DIR, name);
}

// The order of the members matters: the application takes its audio from the host, and the ads
// take references to the application and the rest, so the host comes before both and is destroyed
// after them.
struct Pictures {
    Pictures()
        : ads({app, ShippedAdTable(), ShippedTextStore().TipsTable(), language, preferences, clock, log},
              ads::DesktopAds::Settings{StandInAdMode::ready, {3.0f, false}, {6.0f}}) {}
    void Seconds(double seconds) {
        for (double t = 0.0; t < seconds; t += 0.05) app.Frame(0.05);
    }

    MemoryLog log;
    SdlHost host{Headless(), log};
    ui::Application app{log, host.Audio()};
    FixedLanguageSource language{Defs::LANGUAGE::jp};
    MemoryPreferenceStore preferences;
    FixedClock clock{LocalDateTime{2026, 12, 25, 12, 0, 0}};
    ads::DesktopAds ads;
};

TEST(HouseAdPicturesTest, TheHouseVideoHalfwayAndTheHouseCardDuringItsCountdown) {
    Pictures p;
    p.ads.Getter().ShowRewardAd();
    // 3 s of the 6 s video, which gives the halfway picture.
    p.Seconds(3.0);
    ExpectGolden(p.host.ReadCanvas(p.app), "house_video_halfway");
    // The video has to be over before the card opens, or the second picture would not show the
    // card alone.
    p.ads.VideoScreen().Skip();
    // Asking the network directly passes by the request side, so no earlier request is needed to
    // make a card due.
    p.ads.InterstitialNetwork().Show();
    p.Seconds(1.0);
    ExpectGolden(p.host.ReadCanvas(p.app), "house_card_countdown");
}

}  // namespace
}  // namespace qb::test
