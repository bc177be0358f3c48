// The game program: the drawn main scene over the one composition of the rules. A run starts at once
// (--new JOB DIFFICULTY) until the title screens come; --autoplay lets the game play itself through
// its screens.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/sample/SampleScenes.h"
#include "host/sdl/PngFile.h"
#include "host/sdl/SdlHost.h"
#include "host/sdl/SdlSystemInfo.h"
#include "host/sdl/WebMainLoop.h"
#include "host/null/MemoryPreferenceStore.h"
#include "host/services/StdLog.h"
#include "host/services/SystemClock.h"
#include "host/ui/Application.h"
#include "host/ui/SceneManager.h"
#include "play/PlayData.h"
#include "play/PlaySession.h"
#include "play/RunRecord.h"
#include "presentation/main/AutoPlayer.h"
#include "presentation/main/MainScreen.h"
#include "presentation/main/UiDump.h"
#include "presentation/sound/SoundSetup.h"

namespace {

struct GameOptions {
    std::vector<std::string> newRun;  // JOB DIFFICULTY
    int32_t maniacLevel = 1;
    std::optional<uint64_t> seed;
    std::string lang;
    std::string autoplay;
    std::string until = "end";
    std::string record;
    std::string shots;
    std::string uiDump;
    bool sample = false;
};

// "end" or "actions:N".
std::optional<int32_t> ParseUntil(const std::string& until) {
    if (until == "end") return std::nullopt;
    if (until.rfind("actions:", 0) == 0) {
        const int32_t n = std::stoi(until.substr(8));
        if (n < 0) throw std::invalid_argument("--until actions:N needs N ≥ 0");
        return n;
    }
    throw std::invalid_argument("--until takes end or actions:N, not " + until);
}

}  // namespace

int main(int argc, char** argv) {
    qb::HostOptions options;
    options.dataDir = QB_DEFAULT_DATA_DIR;
    options.spriteDir = QB_DEFAULT_SPRITE_DIR;
    options.windowWidth = 540;
    options.windowHeight = 960;
    options.fontDir = QB_DEFAULT_FONT_DIR;
    double benchIdle = 0.0;
    double quitAfter = 0.0;
    bool noSound = false;
    GameOptions game;
    std::string catalogueDir = QB_DEFAULT_DATA_DIR;

    CLI::App cli{"Quendrabask"};
    cli.add_option("--data", options.dataDir, "the data folder (fonts/, sounds/)");
    cli.add_option("--catalogues", catalogueDir, "the folder of the catalogues and texts");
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
    cli.add_option("--new", game.newRun, "start a run at once: JOB (warrior, rogue, priest, tourist) DIFFICULTY (normal, hard, maniac)")
        ->expected(2);
    cli.add_option("--maniac-level", game.maniacLevel, "the maniac level of a maniac run")->check(CLI::Range(1, 10));
    cli.add_option("--seed", game.seed, "seed of the rules' random source (the same seed plays the same run)");
    cli.add_option("--lang", game.lang, "en or jp; empty keeps the stored option")->check(CLI::IsMember({"", "en", "jp"}));
    cli.add_option("--autoplay", game.autoplay, "play by itself with a bot's policy: random or greedy")
        ->check(CLI::IsMember({"random", "greedy"}));
    cli.add_option("--until", game.until, "end, or actions:N");
    cli.add_option("--record", game.record, "write the run's record (as play --record does) to FILE");
    cli.add_option("--shots", game.shots, "write a PNG after every action into DIR");
    cli.add_option("--ui-dump", game.uiDump, "write the visible node tree as JSON after every action into DIR");
    cli.add_flag("--sample", game.sample, "show the host's sample scenes instead of the game");
    CLI11_PARSE(cli, argc, argv);
    options.sound = !noSound;

    qb::StdLog log;
    try {
        std::optional<int32_t> until = ParseUntil(game.until);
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

        qb::SdlHost::RunOptions run;
        run.quitAfterSeconds = benchIdle > 0.0 ? benchIdle : quitAfter;
        if (benchIdle > 0.0) {
            run.onFirstFrame = [] {
                std::fputs("first-frame\n", stdout);
                std::fflush(stdout);
            };
        }
        if (game.sample) {
            qb::sample::RegisterSampleScenes(app);
            app.Scenes().LoadScene(qb::sample::SAMPLE_SCENE);
            return host.Run(app, run);
        }

        // The sound manager, made before the first scene; its volumes are the defaults of the options
        // until the options screen comes.
        qb::MemoryPreferenceStore soundPreferences;
        qb::SoundManager& sound = qb::AddSoundManager(app, qb::GameEnvironment(soundPreferences, systemInfo),
                                                      std::filesystem::path(options.dataDir) / "sounds", log);
        // The one composition of the rules, seeded; its files stay in memory, like the recorded play.
        const qb::play::PlayData data(catalogueDir);
        qb::play::PlaySession session(data, qb::play::PlayOptions{game.seed, game.lang, std::nullopt, false, &sound, &sound});
        nlohmann::json start{{"cmd", "new"},
                             {"job", game.newRun.empty() ? "warrior" : game.newRun[0]},
                             {"difficulty", game.newRun.empty() ? "normal" : game.newRun[1]}};
        if (start["difficulty"] == "maniac") start["maniacLevel"] = game.maniacLevel;
        const nlohmann::json answer = session.Handle(start);
        if (!answer.value("ok", false)) {
            std::cerr << "quendrabask: cannot start the run: " << answer.value("error", std::string("?")) << '\n';
            return 2;
        }
        std::ofstream record;
        if (!game.record.empty()) {
            record.open(game.record, std::ios::binary | std::ios::trunc);
            if (!record) throw std::runtime_error("cannot write the record file " + game.record);
            record << qb::play::RunRecord::HeaderLine(session.Seed(), game.lang) << '\n';
            record << qb::play::RunRecord::StepLine({start, true, qb::play::PlaySession::DigestOf(answer.at("state"))}) << '\n'
                   << std::flush;
        }

        app.Scenes().Register(qb::presentation::MainScreen::NAME,
                              [&session](qb::ui::Application& a) { return std::make_unique<qb::presentation::MainScreen>(a, session); });
        app.Scenes().LoadScene(qb::presentation::MainScreen::NAME);

        if (game.autoplay.empty()) return host.Run(app, run);

        // Playing by itself: frames of game time, pictures and node trees after every action.
        for (const std::string& dir : {game.shots, game.uiDump})
            if (!dir.empty()) std::filesystem::create_directories(dir);
        // Frames of a sixtieth of a second at the time scale: the same game time on every machine.
        const double frame = 1.0 / 60.0;
        app.SetTimeScale(options.timeScale);
        const double gameFrame = std::min(frame, qb::ui::Application::MAX_FRAME_DELTA) * options.timeScale;
        std::unique_ptr<qb::presentation::AutoPlayer> player;
        std::vector<std::pair<int32_t, std::string>> pendingShots;
        int64_t frames = 0;
        int32_t shotWait = 0;
        // One frame of playing by itself: back to back on the desktop, one a display frame in the
        // browser (a loop of its own would freeze the page).
        const auto playFrame = [&]() -> bool {
            if (!host.PumpEvents(app)) return false;
            app.Frame(frame);
            ++frames;
            auto* screen = dynamic_cast<qb::presentation::MainScreen*>(app.CurrentScene());
            if (!player && screen) {
                qb::presentation::AutoPlayer::Options o;
                o.policy = game.autoplay;
                o.seed = session.Seed() ^ 0x9e3779b97f4a7c15ull;
                o.maxActions = until;
                o.record = record.is_open() ? &record : nullptr;
                if (!game.shots.empty() || !game.uiDump.empty()) {
                    o.afterAction = [&pendingShots](int32_t step, const std::string& id) { pendingShots.emplace_back(step, id); };
                    o.hold = [&pendingShots] { return !pendingShots.empty(); };
                }
                player = std::make_unique<qb::presentation::AutoPlayer>(app, *screen, o);
            }
            if (player) player->Update(static_cast<float>(gameFrame));
            // A picture shows the screen once its windows and texts have come to rest (at most 1.5 s on).
            if (!pendingShots.empty()) ++shotWait;
            const bool settled = !app.IsAnimating() || shotWait > 90;
            const bool shoot = !pendingShots.empty() && settled && (!game.shots.empty() || !game.uiDump.empty());
            if (!pendingShots.empty() && !settled && player && !player->IsFinished()) {
                if (!options.headless) host.Render(app);
                return true;
            }
            shotWait = 0;
            if (!options.headless || shoot) host.Render(app);
            for (const auto& [step, id] : pendingShots) {
                char name[32];
                std::snprintf(name, sizeof name, "%05d", step);
                if (!game.shots.empty()) qb::WritePng(host.ReadCanvas(app), game.shots + "/" + name + ".png");
                if (!game.uiDump.empty() && app.CurrentScene()) {
                    std::ofstream dump(game.uiDump + "/" + name + ".json", std::ios::binary | std::ios::trunc);
                    nlohmann::json tree = qb::presentation::DumpVisibleTree(app.CurrentScene()->Root());
                    tree["afterAction"] = id;
                    dump << tree.dump(1) << '\n';
                }
            }
            pendingShots.clear();
            if (!player && frames > 600) throw std::runtime_error("the main scene never started");
            return !player || !player->IsFinished();
        };
        const auto finish = [&]() -> int {
            if (record.is_open()) record.close();  // whole before the page reads it
            const std::string digest = session.Digest();
            if (!player) return 1;
            if (!player->Error().empty()) {
                std::cerr << "autoplay: " << player->Error() << " (after " << player->Actions() << " actions)\n";
                std::cout << "digest " << digest << '\n';
                return 1;
            }
            std::cout << "autoplay: " << player->Actions() << " actions, "
                      << (player->Won() ? "won" : (session.Game().Main() && session.Game().Main()->gameOverResult.IsShown() ? "lost" : "stopped"))
                      << ", seed " << session.Seed() << "\n"
                      << "digest " << digest << '\n';
            return 0;
        };
        return qb::RunEachFrame(playFrame, finish);
    } catch (const std::exception& e) {
        log.Error(std::string("Quendrabask cannot start: ") + e.what());
        return 1;
    }
}
