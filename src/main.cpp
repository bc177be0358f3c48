// The game program. For now it runs the host's sample scenes; the game's own screens come later.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "ads/screens/DesktopAds.h"
#include "host/sample/SampleScenes.h"
#include "host/sdl/ImGuiOverlay.h"
#include "host/sdl/SdlHost.h"
#include "host/sdl/SdlSystemInfo.h"
#include "host/services/FilePreferenceStore.h"
#include "host/services/GameDataFolder.h"
#include "host/services/LocalFileSystem.h"
#include "host/services/StdLog.h"
#include "host/services/SystemClock.h"
#include "host/ui/Application.h"
#include "presentation/ads/InGameShopUI.h"
#include "presentation/debug/DebugPanel.h"
#include "presentation/debug/ProcessMemory.h"
#include "text/EnvironmentLanguageSource.h"
#include "text/TextStore.h"

namespace {
#ifdef NDEBUG
constexpr bool DEBUG_BUILD = false;
#else
constexpr bool DEBUG_BUILD = true;
#endif
}  // namespace

int main(int argc, char** argv) {
    qb::HostOptions options;
    options.dataDir = QB_DEFAULT_DATA_DIR;
    options.spriteDir = QB_DEFAULT_SPRITE_DIR;
    options.fontDir = QB_DEFAULT_FONT_DIR;
    double benchIdle = 0.0;
    double quitAfter = 0.0;
    bool noSound = false;
    std::string adsMode = "ready";
    bool debugPanel = DEBUG_BUILD;

    CLI::App cli{"Quendrabask"};
    cli.add_option("--data", options.dataDir, "the data folder (fonts/, sounds/)");
    cli.add_option("--sprites", options.spriteDir, "the folder of the extracted icons");
    cli.add_option("--font", options.fontPath, "a font file to draw every text with");
    cli.add_option("--fonts", options.fontDir, "the folder of the fonts the build makes");
    cli.add_option("--width", options.windowWidth, "window width")->check(CLI::Range(64, 16384));
    cli.add_option("--height", options.windowHeight, "window height")->check(CLI::Range(64, 16384));
    cli.add_flag("--headless", options.headless, "no display: offscreen video and the software renderer");
    cli.add_flag("--software", options.softwareRenderer, "the software renderer even where a faster one exists");
    cli.add_flag("--no-sound", noSound, "no sound device");
    cli.add_option("--quit-after", quitAfter, "quit after this many seconds");
    cli.add_option("--time-scale", options.timeScale, "run the game's clock this many times faster (animations, timers)")
        ->check(CLI::Range(qb::ui::Application::MIN_TIME_SCALE, qb::ui::Application::MAX_TIME_SCALE));
    cli.add_option("--bench-idle", benchIdle,
                   "print \"first-frame\" once the first frame is drawn, then wait this many seconds and quit");
    cli.add_option("--ads", adsMode, "the desktop's stand-in ad networks: every ad ready, none ready, or failing")
        ->check(CLI::IsMember({"ready", "none", "fail"}));
    cli.add_flag("--debug,!--no-debug", debugPanel, "the developers' panel over every scene (F1 hides it); on in a debug build");
    CLI11_PARSE(cli, argc, argv);
    options.sound = !noSound;

    qb::StdLog stdLog;
    qb::presentation::DebugLog log(stdLog);
    try {
        qb::SdlHost host(options, log);
        qb::SystemClock clock;
        qb::SdlSystemInfo systemInfo;
        qb::ui::Application* appPtr = nullptr;
        qb::ui::PlatformServices services = host.Services([&appPtr](const std::string& text) {
            if (appPtr) appPtr->ShowNotice(text);
        });
        services.clock = &clock;
        services.systemInfo = &systemInfo;
        qb::ui::Application app(log, host.Audio(), services);
        appPtr = &app;

        // The advertisements are made at start, before any scene may ask for one; the game's flow asks
        // through ads.Getter() (the continue and the change of level) and opens the rewarded-video window
        // (presentation/ads/InGameShopUI) over it.
        qb::LocalFileSystem gameFiles(qb::GameDataFolder::Open(std::nullopt), log);
        qb::FilePreferenceStore preferences(gameFiles, log, clock);
        const qb::TextStore texts(options.dataDir);
        const qb::TextTable adTable = qb::AdText::LoadTable(options.dataDir);
        const qb::EnvironmentLanguageSource language(qb::GameEnvironment(preferences, systemInfo));
        qb::ads::DesktopAds::Settings adSettings;
        adSettings.mode = *qb::StandInAdModeFromName(adsMode);
        qb::ads::DesktopAds ads({app, adTable, texts.TipsTable(), language, preferences, clock, log}, adSettings);
        // Found by its name by the title and the menu, which open it over themselves (Open(parent)).
        app.AddPersistent<qb::presentation::InGameShopUI>(ads.Getter(), ads.Texts());

        // The developers' panel; it edits the run of the main scene once one is showing.
        std::unique_ptr<qb::ImGuiOverlay> overlay;
        std::unique_ptr<qb::presentation::DebugPanel> panel;
        if (debugPanel) {
            overlay = std::make_unique<qb::ImGuiOverlay>(host);
            qb::presentation::DebugPanel::Parts parts;
            parts.currentRun = [] { return static_cast<qb::MainSceneManagers*>(nullptr); };
            parts.preferences = &preferences;
            parts.log = &log;
            parts.memoryBytes = qb::presentation::ResidentMemoryBytes;
            parts.timeScale = [&app] { return app.TimeScale(); };
            parts.setTimeScale = [&app](double factor) { app.SetTimeScale(factor); };
            panel = std::make_unique<qb::presentation::DebugPanel>(std::move(parts));
            overlay->build = [&panel] { panel->Build(); };
        }

        log.Info("The game's screens come later; this shows the host's sample scenes.");
        qb::sample::RegisterSampleScenes(app);
        app.Scenes().LoadScene(qb::sample::SAMPLE_SCENE);

        qb::SdlHost::RunOptions run;
        run.quitAfterSeconds = benchIdle > 0.0 ? benchIdle : quitAfter;
        if (benchIdle > 0.0) {
            run.onFirstFrame = [] {
                std::fputs("first-frame\n", stdout);
                std::fflush(stdout);
            };
        }
        return host.Run(app, run);
    } catch (const std::exception& e) {
        log.Error(std::string("Quendrabask cannot start: ") + e.what());
        return 1;
    }
}
