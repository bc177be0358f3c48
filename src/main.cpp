// The game program: the drawn game over the one composition of the rules. Without --new it starts at
// the privacy notice (the first time) or the title; --new JOB DIFFICULTY starts a run at once;
// --autoplay lets the game play itself through its screens.
#include <CLI/CLI.hpp>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/screens/DesktopAds.h"
#include "host/sdl/ImGuiOverlay.h"
#include "host/sample/SampleScenes.h"
#include "host/sdl/PngFile.h"
#include "host/sdl/SdlAudio.h"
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
#include "presentation/main/DrawnMainSceneScreens.h"
#include "presentation/main/MainScreen.h"
#include "presentation/main/UiDump.h"
#include "presentation/scenes/AppAutoPlayer.h"
#include "presentation/scenes/AppFlow.h"
#include "presentation/scenes/SoundForwarder.h"
#include "presentation/sound/SoundSetup.h"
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

// The full-screen ads as the run asks for them, handed on to the request side once it is made (it
// reads the run's own preferences, so it comes after the run's session).
struct LaterAds final : qb::IInterstitialAdComponent {
    void RequestInterstitialAd(std::function<void()> actionOnClose) override {
        if (target) {
            target->RequestInterstitialAd(std::move(actionOnClose));
        } else {
            actionOnClose();
        }
    }
    qb::IInterstitialAdComponent* target = nullptr;
};


// The hand that plays by itself, as the one loop of playing by itself drives it.
struct SelfPlay {
    // One frame of game time; the hand is made at its first frame (or once its screen shows).
    std::function<void(const qb::presentation::AutoPlayer::Options&, float)> update;
    std::function<bool()> finished;
    // The hand is not there yet (its screen has not come).
    std::function<bool()> notStarted;
    // Says how it went; the program's exit code.
    std::function<int()> finish;
};

struct GameOptions {
    std::vector<std::string> newRun;  // JOB DIFFICULTY
    int32_t maniacLevel = 1;
    std::optional<uint64_t> seed;
    std::string lang;
    std::string autoplay;
    std::string hand = "app";
    std::string until = "end";
    std::string record;
    std::string shots;
    std::string uiDump;
    bool sample = false;
    std::string saveDir;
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
    std::string adsMode = "ready";
    bool debugPanel = false;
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
    cli.add_option("--autoplay", game.autoplay,
                   "play by itself with a bot's policy: random or greedy; tour (from the start-up scene only) plays the "
                   "first run with random and the continued ones with greedy")
        ->check(CLI::IsMember({"random", "greedy", "tour"}));
    cli.add_option("--until", game.until, "end, or actions:N");
    cli.add_option("--hand", game.hand,
                   "what carries --autoplay's presses: app (straight to the game) or page (in the browser: each press is "
                   "published to the page, which gives it with its own touch events)")
        ->check(CLI::IsMember({"app", "page"}));
    cli.add_option("--record", game.record, "write the run's record (as play --record does) to FILE");
    cli.add_option("--shots", game.shots, "write a PNG after every action into DIR");
    cli.add_option("--ui-dump", game.uiDump, "write the visible node tree as JSON after every action into DIR");
    cli.add_option("--save-dir", game.saveDir,
                   "the game's data folder (options, progress, saves); by default $XDG_DATA_HOME/quendrabask (or "
                   "~/.local/share/quendrabask), and none (nothing kept) with --new or --autoplay");
    cli.add_flag("--sample", game.sample, "show the host's sample scenes instead of the game");
    cli.add_option("--ads", adsMode, "the desktop's stand-in ad networks: every ad ready, none ready, or failing")
        ->check(CLI::IsMember({"ready", "none", "fail"}));
    CLI::Option* debugOption =
        cli.add_flag("--debug,!--no-debug", debugPanel, "the developers' panel over every scene (F1 hides it); on in a debug build");
    CLI11_PARSE(cli, argc, argv);
    options.sound = !noSound;
    // A debug build shows the panel unless asked not to, but never over a game that plays itself
    // unasked (its pictures show the game).
    if (debugOption->count() == 0) debugPanel = DEBUG_BUILD && game.autoplay.empty();

    qb::StdLog stdLog;
    qb::presentation::DebugLog log(stdLog);
    try {
        std::optional<int32_t> until = ParseUntil(game.until);
        if (game.hand == "page" && !qb::PageHand::Available()) throw std::invalid_argument("--hand page works only in the browser");
        qb::presentation::AutoPlayer::Hand hand;
        if (game.hand == "page") hand = {qb::PageHand::Touch, qb::PageHand::Arrived};
        // In the browser the sound device opens once the first frame is on screen: opening it decodes
        // the first music, which the first frame need not wait for (the desktop's own loop does the same).
        const bool soundAfterFirstFrame = qb::IN_BROWSER && options.sound;
        if (soundAfterFirstFrame) options.sound = false;
        qb::SdlHost host(options, log);
        qb::SystemClock clock;
        qb::SdlSystemInfo systemInfo;
        // The one composition of the rules, seeded, made before the application so that the screens
        // (which read it until they go) go first; its files stay in memory unless a data folder is given.
        // In the browser the catalogues are loaded and checked once the first screen is on screen (the
        // privacy notice and the title read none of them), before the next frame takes any input; a
        // broken one still stops the game with its message.
        const qb::play::PlayData data(catalogueDir, qb::IN_BROWSER ? qb::play::PlayData::Check::later
                                                                   : qb::play::PlayData::Check::now);
        if (qb::IN_BROWSER) {
            qb::AfterFirstFrame([&host, &data, &log, soundAfterFirstFrame] {
                try {
                    data.CheckCatalogues();
                } catch (const std::exception& e) {
                    log.Error(std::string("Quendrabask cannot start: ") + e.what());
#ifdef __EMSCRIPTEN__
                    emscripten_force_exit(1);
#endif
                    return;
                }
                if (soundAfterFirstFrame)
                    qb::AfterFirstFrame([&host] { static_cast<qb::SdlAudio&>(host.Audio()).OpenDevice(); });
            });
        }
        // A player's game keeps its options, progress and saves in the user's data folder; a run started
        // at once or played by itself keeps nothing unless it is given a folder.
        if (game.saveDir.empty() && game.newRun.empty() && game.autoplay.empty()) {
            const char* xdg = std::getenv("XDG_DATA_HOME");
            const char* home = std::getenv("HOME");
            if (xdg && *xdg) game.saveDir = (std::filesystem::path(xdg) / "quendrabask").string();
            else if (home && *home) game.saveDir = (std::filesystem::path(home) / ".local" / "share" / "quendrabask").string();
        }
        std::optional<std::filesystem::path> saveDir;
        if (!game.saveDir.empty()) {
            std::filesystem::create_directories(game.saveDir);
            saveDir = std::filesystem::path(game.saveDir);
        }
        // The rules are given the sound before its manager exists; it needs the session's options.
        qb::presentation::SoundForwarder soundOut;
        // The full-screen ads likewise: their request side reads the session's preferences.
        LaterAds laterAds;
        qb::play::PlayOptions playOptions{game.seed, game.lang, saveDir, false, &soundOut, &soundOut};
        playOptions.ads = &laterAds;
        // The main scenes show themselves on the drawn screens (--sample shows none).
        if (!game.sample) playOptions.shownScreens = qb::presentation::DrawnMainSceneScreens::Factory();
        qb::play::PlaySession session(data, playOptions);
        qb::ui::Application* appPtr = nullptr;
        qb::ui::PlatformServices services = host.Services([&appPtr](const std::string& text) {
            if (appPtr) appPtr->ShowNotice(text);
        });
        services.clock = &clock;
        services.systemInfo = &systemInfo;
        qb::ui::Application app(log, host.Audio(), services);
        appPtr = &app;
        // What the page may ask in the browser: the run's state and its digest, the scene on screen.
        qb::AnswerPage("state", [&session] { return session.State().dump(); });
        qb::AnswerPage("digest", [&session] { return session.Digest(); });
        qb::AnswerPage("scene", [&app] { return app.CurrentScene() ? app.CurrentScene()->Name() : std::string(); });
        // Asked every frame by the page's test (frame times while a battle animates): no whole state.
        qb::AnswerPage("battle", [&session] {
            const qb::HeadlessGame::MainScene* main = session.Game().Main();
            return std::string(main && main->managers.GetGameManager().GetGameState() == qb::GameManager::GameState::battle ? "1" : "0");
        });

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

        soundOut.Attach(&qb::AddSoundManager(app, qb::GameEnvironment(session.Preferences(), session.Device()),
                                             std::filesystem::path(options.dataDir) / "sounds", log));
        // The manager goes with the application; the rules hear of it first.
        struct SoundDetach {
            qb::presentation::SoundForwarder& out;
            ~SoundDetach() { out.Attach(nullptr); }
        } soundDetach{soundOut};
        // The advertisements, made before the first scene: the continue and the change of level ask
        // for them, the title and the menu open the rewarded-video window (Open(parent)) over themselves.
        // Their texts come from the folder of the catalogues and texts, as every other text does.
        const qb::TextTable adTable = qb::AdText::LoadTable(catalogueDir);
        const qb::EnvironmentLanguageSource adLanguage(qb::GameEnvironment(session.Preferences(), session.Device()));
        qb::ads::DesktopAds::Settings adSettings;
        adSettings.mode = *qb::StandInAdModeFromName(adsMode);
        adSettings.card.autoClose = !game.autoplay.empty();  // nobody is there to press its close button
        qb::ads::DesktopAds ads({app, adTable, data.Texts().TipsTable(), adLanguage, session.Preferences(), clock, log},
                                adSettings);
        laterAds.target = &ads.Getter();
        // The ads go before the session that asks for them: it finds none from then on.
        struct AdsDetach {
            LaterAds& later;
            ~AdsDetach() { later.target = nullptr; }
        } adsDetach{laterAds};
        auto& rewardWindow = app.AddPersistent<qb::presentation::InGameShopUI>(ads.Getter(), ads.Texts());

        // The developers' panel over the run of the main scene.
        std::unique_ptr<qb::ImGuiOverlay> overlay;
        std::unique_ptr<qb::presentation::DebugPanel> panel;
        if (debugPanel) {
            overlay = std::make_unique<qb::ImGuiOverlay>(host);
            qb::presentation::DebugPanel::Parts parts;
            parts.currentRun = [&session] {
                return session.Game().Main() ? &session.Game().Main()->managers : nullptr;
            };
            parts.saves = &session.Game().Persistent().GetSaveLoadManager();
            parts.preferences = &session.Preferences();
            parts.log = &log;
            parts.memoryBytes = qb::presentation::ResidentMemoryBytes;
            parts.timeScale = [&app] { return app.TimeScale(); };
            parts.setTimeScale = [&app](double factor) { app.SetTimeScale(factor); };
            panel = std::make_unique<qb::presentation::DebugPanel>(std::move(parts));
            overlay->build = [&panel] { panel->Build(); };
        }
        std::ofstream record;
        if (!game.record.empty()) {
            record.open(game.record, std::ios::binary | std::ios::trunc);
            if (!record) throw std::runtime_error("cannot write the record file " + game.record);
            record << qb::play::RunRecord::HeaderLine(session.Seed(), game.lang) << '\n';
        }
        for (const std::string& dir : {game.shots, game.uiDump})
            if (!dir.empty()) std::filesystem::create_directories(dir);

        // Playing by itself, from the title or in a run started at once: frames of game time (a
        // sixtieth of a second at the time scale, the same game time on every machine), a picture and a
        // node tree after every action once the screen has come to rest (at most 1.5 s on), back to
        // back on the desktop and one a display frame in the browser (a loop of its own would freeze
        // the page).
        const auto playByItself = [&](SelfPlay& self) -> int {
            // What the frames share is kept by them: in the browser the frame of this function is gone
            // once RunEachFrame has handed the steps to the page (only main's own objects stay).
            struct Play {
                qb::presentation::AutoPlayer::Options o;
                std::vector<std::string> pendingShots;
                double frame = 1.0 / 60.0;
                double gameFrame = 0.0;
                int64_t frames = 0;
                int32_t shot = 0;
                int32_t shotWait = 0;
            };
            const auto play = std::make_shared<Play>();
            Play& p = *play;
            p.o.policy = game.autoplay;
            p.o.seed = session.Seed() ^ 0x9e3779b97f4a7c15ull;
            p.o.maxActions = until;
            p.o.record = record.is_open() ? &record : nullptr;
            p.o.hand = hand;
            const bool shooting = !game.shots.empty() || !game.uiDump.empty();
            if (shooting) {
                p.o.afterAction = [&p](int32_t, const std::string& id) { p.pendingShots.push_back(id); };
                p.o.hold = [&p] { return !p.pendingShots.empty(); };
            }
            app.SetTimeScale(options.timeScale);
            p.gameFrame = std::min(p.frame, qb::ui::Application::MAX_FRAME_DELTA) * options.timeScale;
            SelfPlay* selfPlay = &self;
            const auto playFrame = [&, play, selfPlay]() -> bool {
                Play& state = *play;
                SelfPlay& playing = *selfPlay;
                if (playing.finished() || app.QuitRequested()) return false;
                if (!host.PumpEvents(app)) return false;
                // While the page brings a touch the game's clock waits for it, so that every press is held
                // as long as the player holds it, whatever the browser's latency (a long one would be a long press).
                if (!qb::presentation::AutoPlayer::Touched(hand)) return true;
                app.Frame(state.frame);
                ++state.frames;
                playing.update(state.o, static_cast<float>(state.gameFrame));
                if (!state.pendingShots.empty()) ++state.shotWait;
                const bool settled = !app.IsAnimating() || state.shotWait > 90;
                if (!state.pendingShots.empty() && !settled && !playing.finished()) {
                    if (!options.headless) host.Render(app);
                    return true;
                }
                state.shotWait = 0;
                if (!options.headless || !state.pendingShots.empty()) host.Render(app);
                for (const std::string& id : state.pendingShots) {
                    char name[32];
                    std::snprintf(name, sizeof name, "%05d", ++state.shot);
                    if (!game.shots.empty()) qb::WritePng(host.ReadCanvas(app), game.shots + "/" + name + ".png");
                    if (!game.uiDump.empty() && app.CurrentScene()) {
                        std::ofstream dump(game.uiDump + "/" + name + ".json", std::ios::binary | std::ios::trunc);
                        nlohmann::json tree = qb::presentation::DumpVisibleTree(app.CurrentScene()->Root());
                        tree["afterAction"] = id;
                        dump << tree.dump(1) << '\n';
                    }
                }
                state.pendingShots.clear();
                if (playing.notStarted && playing.notStarted() && state.frames > 600) throw std::runtime_error("the main scene never started");
                return !playing.finished() && !app.QuitRequested();
            };
            const auto finish = [&, selfPlay]() -> int {
                if (record.is_open()) record.close();  // whole before the page reads it
                return selfPlay->finish();
            };
            return qb::RunEachFrame(playFrame, finish);
        };

        if (game.newRun.empty()) {
            // The whole app: the privacy notice or the title, and every screen around the run.
            qb::presentation::AppFlow::Options flowOptions;
            flowOptions.catalogueDir = catalogueDir;
            flowOptions.saveDir = game.saveDir;
            flowOptions.sound = soundOut.Target();
            flowOptions.openRewardWindow = [&rewardWindow](qb::ui::Node& parent) { rewardWindow.Open(parent); };
            flowOptions.record = record.is_open() ? &record : nullptr;
            auto& flow = app.AddPersistent<qb::presentation::AppFlow>(app, session, flowOptions);
            flow.RegisterScenes();
            flow.Begin();
            if (game.autoplay.empty()) return host.Run(app, run);
            std::unique_ptr<qb::presentation::AppAutoPlayer> player;
            SelfPlay self;
            self.update = [&](const qb::presentation::AutoPlayer::Options& o, float dt) {
                if (!player) player = std::make_unique<qb::presentation::AppAutoPlayer>(app, flow, o);
                player->Update(dt);
            };
            self.finished = [&] { return player && player->IsFinished(); };
            self.finish = [&]() -> int {
                if (!player) return 1;
                std::cout << "autoplay: " << player->Actions() << " actions, " << player->Runs() << " runs, "
                          << (player->Won() ? "won" : "not won") << ", seed " << session.Seed() << "\n"
                          << "screens: " << player->Path() << "\n";
                if (!player->Error().empty()) {
                    std::cerr << "autoplay: " << player->Error() << '\n';
                    return 1;
                }
                return session.LoggedErrors() == 0 ? 0 : 1;
            };
            return playByItself(self);
        }

        nlohmann::json start{{"cmd", "new"},
                             {"job", game.newRun[0]},
                             {"difficulty", game.newRun[1]}};
        if (start["difficulty"] == "maniac") start["maniacLevel"] = game.maniacLevel;
        const nlohmann::json answer = session.Handle(start);
        if (!answer.value("ok", false)) {
            std::cerr << "quendrabask: cannot start the run: " << answer.value("error", std::string("?")) << '\n';
            return 2;
        }
        if (record.is_open())
            record << qb::play::RunRecord::StepLine({start, true, qb::play::PlaySession::DigestOf(answer.at("state"))}) << '\n'
                   << std::flush;

        app.Scenes().Register(qb::presentation::MainScreen::NAME,
                              [&session](qb::ui::Application& a) { return std::make_unique<qb::presentation::MainScreen>(a, session); });
        app.Scenes().LoadScene(qb::presentation::MainScreen::NAME);

        if (game.autoplay.empty()) return host.Run(app, run);
        std::unique_ptr<qb::presentation::AutoPlayer> player;
        SelfPlay self;
        // The hand starts once the main screen is showing.
        self.update = [&](const qb::presentation::AutoPlayer::Options& o, float dt) {
            auto* screen = dynamic_cast<qb::presentation::MainScreen*>(app.CurrentScene());
            if (!player && screen) player = std::make_unique<qb::presentation::AutoPlayer>(app, *screen, o);
            if (player) player->Update(dt);
        };
        self.finished = [&] { return player && player->IsFinished(); };
        self.notStarted = [&] { return !player; };
        self.finish = [&]() -> int {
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
        return playByItself(self);
    } catch (const std::exception& e) {
        log.Error(std::string("Quendrabask cannot start: ") + e.what());
        return 1;
    }
}
