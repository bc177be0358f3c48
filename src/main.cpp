// The game program. For now it runs the host's sample scenes; the game's own screens come later.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <string>

#include "host/sample/SampleScenes.h"
#include "host/sdl/SdlHost.h"
#include "host/sdl/SdlSystemInfo.h"
#include "host/services/StdLog.h"
#include "host/services/SystemClock.h"
#include "host/ui/Application.h"

int main(int argc, char** argv) {
    qb::HostOptions options;
    options.dataDir = QB_DEFAULT_DATA_DIR;
    options.spriteDir = QB_DEFAULT_SPRITE_DIR;
    options.fontDir = QB_DEFAULT_FONT_DIR;
    double benchIdle = 0.0;
    double quitAfter = 0.0;
    bool noSound = false;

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
    CLI11_PARSE(cli, argc, argv);
    options.sound = !noSound;

    qb::StdLog log;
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
