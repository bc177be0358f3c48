// The screens around the run, drawn over the one composition of the rules: the maniac level selector,
// the history's list, the options' sliders, the statistics' share, moving progress to a new device, and
// golden frames of every screen in both languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "host/GoldenFrame.h"
#include "flow/SceneNames.h"
#include "host/null/MemoryLog.h"
#include "host/sdl/PngFile.h"
#include "host/sdl/SdlHost.h"
#include "host/ui/Application.h"
#include "host/ui/IPlatform.h"
#include "host/ui/NoticeBanner.h"
#include "host/ui/SceneFader.h"
#include "persistence/GameEnvironment.h"
#include "flow/IInterstitialAdComponent.h"
#include "persistence/HistorySaveLoad.h"
#include "persistence/ManiacProgress.h"
#include "persistence/ProgressTransfer.h"
#include "play/PlayData.h"
#include "play/PlaySession.h"
#include "player/Player.h"
#include "text/TipsManager.h"
#include "presentation/scenes/AppFlow.h"
#include "presentation/Theme.h"
#include "presentation/main/MainScreen.h"
#include "presentation/main/DrawnMainSceneScreens.h"
#include "presentation/scenes/RunOverlays.h"
#include "presentation/scenes/Screens.h"

namespace qb::presentation::test {
namespace {

const play::PlayData& Data() {
    static const play::PlayData data(QB_DATA_DIR);
    return data;
}

HostOptions Headless() {
    HostOptions o;
    o.headless = true;
    o.windowWidth = 360;
    o.windowHeight = 640;
    o.dataDir = QB_DATA_DIR;
    o.spriteDir = QB_SPRITE_DIR;
    o.fontDir = QB_FONT_DIR;  // English in Fresca, as the game draws it
    o.sound = false;
    return o;
}

// Writes the picture it is asked for (a grey square), counting the captures.
class FakeCapture final : public ui::IScreenCapture {
public:
    void CaptureToPng(const std::string& path, std::function<void(bool ok)> done) override {
        ++captures;
        std::ofstream(path, std::ios::binary) << "picture";
        done(true);
    }
    int32_t captures = 0;
};

class FakeShare final : public ui::IShareService {
public:
    void Share(const std::string& text, const std::string& imagePath) override {
        ++shares;
        lastText = text;
        lastPath = imagePath;
    }
    int32_t shares = 0;
    std::string lastText, lastPath;
};

// The whole app from its first screen over a seeded session, one frame at a time.
class AppFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    AppFixture() : host(Headless(), log) {}
    ~AppFixture() override {
        app.Scenes().LoadScene(AppFlow::PRIVACY);  // the screens go before the session they draw
        Frames(2);
        for (const auto& dir : made) std::filesystem::remove_all(dir);
    }

    std::filesystem::path FreshFolder(const std::string& name) {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("qb-app-" + name + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        made.push_back(dir);
        return dir;
    }

    void Start(const std::string& lang = "en", std::optional<std::filesystem::path> saveDir = std::nullopt,
               bool privacyAccepted = true) {
        play::PlayOptions playOptions = WithDrawnScreens(play::PlayOptions{11, lang, saveDir});
        if (holdAds) playOptions.ads = &heldAds;
        session = std::make_unique<play::PlaySession>(Data(), playOptions);
        if (privacyAccepted) session->Preferences().SetInt(AppFlow::KEY_PRIVACY_OK, 1);
        AppFlow::Options o;
        o.catalogueDir = QB_DATA_DIR;
        o.saveDir = saveDir ? *saveDir : FreshFolder("shots");
        flow = &app.AddPersistent<AppFlow>(app, *session, o);
        flow->RegisterScenes();
        flow->Begin();
        Frames(3);
    }

    FlowScreen* Screen() { return dynamic_cast<FlowScreen*>(app.CurrentScene()); }
    std::string SceneName() { return app.CurrentScene() ? app.CurrentScene()->Name() : std::string(); }

    void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            host.PumpEvents(app);
            app.Frame(FRAME);
        }
    }
    // Frames until no cover and no load is under way (at most five seconds of game time).
    void Settle() {
        Frames(1);
        for (int32_t i = 0; i < 300 && (app.Fader().IsFading() || app.Scenes().IsLoading()); ++i) Frames(1);
        Frames(2);
    }
    bool Tap(const std::string& id) {
        FlowScreen* screen = Screen();
        ActionButton* button = screen ? screen->FindButton(id) : nullptr;
        if (!button || !button->enabled) return false;
        const ui::Rect r = button->LocalRect();
        const ui::Vec2 p = button->WorldTransform().Apply({r.w * 0.5f, r.h * 0.5f});
        host.InjectTouch(ui::PointerPhase::Down, p, 5);
        Frames(2);
        host.InjectTouch(ui::PointerPhase::Up, p, 5);
        Frames(1);
        Settle();
        return true;
    }
    // Puts the rules in a scene and shows its screen.
    void Show(std::string_view scene) {
        session->Game().JumpTo(std::string(scene));
        flow->Sync(true);
        Settle();
    }

    void ExpectGolden(const std::string& name) {
        host.Render(app);
        ::qb::test::ExpectGolden(host.ReadCanvas(app), std::string(QB_GOLDEN_DIR) + "/scenes",
                           std::string(QB_GOLDEN_ACTUAL_DIR) + "/scenes", name, ::qb::test::SMALL_TOLERANCE);
    }

    // Full-screen ads that stay on screen until the test closes them.
    struct HeldAds final : IInterstitialAdComponent {
        void RequestInterstitialAd(std::function<void()> actionOnClose) override {
            if (holding) onClose = std::move(actionOnClose);
            else actionOnClose();
        }
        bool holding = false;
        std::function<void()> onClose;
    };
    bool holdAds = false;
    HeldAds heldAds;

    MemoryLog log;
    // Before the application: its screens read the session until they go.
    std::unique_ptr<play::PlaySession> session;
    SdlHost host;
    ui::Application app{log, host.Audio(), host.Services([](const std::string&) {})};
    AppFlow* flow = nullptr;
    std::vector<std::filesystem::path> made;
};

// ---------------------------------------------------------------- start-up

TEST_F(AppFixture, ThePrivacyNoticeComesUntilAcceptedAndAcceptingStoresItAndGoesToTheTitle) {
    Start("en", std::nullopt, false);
    EXPECT_EQ(SceneName(), AppFlow::PRIVACY);
    ASSERT_TRUE(Tap("privacy:accept"));
    EXPECT_EQ(SceneName(), SceneNames::TITLE);
    EXPECT_EQ(session->Preferences().GetInt(AppFlow::KEY_PRIVACY_OK, 0), 1);
}

TEST_F(AppFixture, DecliningThePrivacyNoticeQuits) {
    Start("en", std::nullopt, false);
    ASSERT_TRUE(Tap("privacy:decline"));
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(session->Preferences().GetInt(AppFlow::KEY_PRIVACY_OK, 0), 0);
}

TEST_F(AppFixture, TheTitleOffersLoadOnlyWithAnAutomaticSaveAndAStartedRunCanBeLoadedAfterLeaving) {
    Start();
    ASSERT_EQ(SceneName(), SceneNames::TITLE);
    ASSERT_NE(Screen()->Root().FindAs<ActionButton>("Load"), nullptr);
    EXPECT_FALSE(Screen()->Root().FindAs<ActionButton>("Load")->visible);
    // A run begun and left by the menu: the automatic save stays and the title offers it.
    ASSERT_TRUE(Tap("title:start"));
    ASSERT_EQ(SceneName(), SceneNames::GAME_SETTING);
    ASSERT_TRUE(Tap("setting:decide"));
    ASSERT_EQ(SceneName(), SceneNames::GAME_START);
    ASSERT_TRUE(Tap("gamestart:start"));
    ASSERT_EQ(SceneName(), SceneNames::MAIN);
    for (int32_t i = 0; i < 20 && session->Game().Main(); ++i) {
        const auto ids = session->ActionIds();
        const auto door = std::find_if(ids.begin(), ids.end(), [](const std::string& id) { return id.rfind("door:", 0) == 0; });
        if (session->Game().Persistent().GetSaveLoadManager().HasSaveData(ISaveLoadComponent::SaveDataType::autoSave)) break;
        session->Act(door != ids.end() ? *door : ids.front());
    }
    session->Act("menu:title");
    Settle();
    ASSERT_EQ(SceneName(), SceneNames::TITLE);
    ASSERT_TRUE(Screen()->Root().FindAs<ActionButton>("Load")->visible);
    ASSERT_TRUE(Tap("title:load"));
    EXPECT_EQ(SceneName(), SceneNames::MAIN);
}

TEST_F(AppFixture, ASecondPressWhileTheSceneChangesDoesNothing) {
    Start();
    FlowScreen* title = Screen();
    ASSERT_TRUE(title->Press("title:start"));
    EXPECT_TRUE(title->IsOperated());
    const int32_t entries = session->Game().MainSceneEntries();
    EXPECT_TRUE(title->Press("title:history"));  // heard, but the guard holds
    Settle();
    EXPECT_EQ(SceneName(), SceneNames::GAME_SETTING);
    EXPECT_EQ(session->Game().MainSceneEntries(), entries);
}

// The Back key takes each screen its own way back, and the title, which has none, keeps it.
TEST_F(AppFixture, TheBackKeyLeavesEachScreenItsOwnWayAndTheTitleKeepsIt) {
    Start();
    EXPECT_FALSE(Screen()->OnBack());
    for (const char* open : {"title:options", "title:credits", "title:start"}) {
        ASSERT_TRUE(Tap(open)) << open;
        const std::string opened = SceneName();
        ASSERT_NE(opened, std::string(SceneNames::TITLE)) << open;
        EXPECT_TRUE(Screen()->OnBack()) << opened;
        Settle();
        EXPECT_EQ(SceneName(), SceneNames::TITLE) << opened;
    }
}

TEST_F(AppFixture, AFailedWriteIsToldOnTheNextScreenInItsLanguageOnce) {
    Start("jp");
    session->Game().Persistent().GetWriteFailureNotice().Report("SaveData/History.dat", "disk full");
    ASSERT_TRUE(Tap("title:history"));
    ASSERT_TRUE(app.Notices().IsShowing());
    EXPECT_EQ(app.Notices().Text(), "記録を保存できませんでした（SaveData/History.dat）。それまでの記録は残っています。");
    EXPECT_FALSE(session->Game().Persistent().GetWriteFailureNotice().HasNotice());
    EXPECT_EQ(SceneName(), SceneNames::HISTORY);  // the game goes on
}

// ---------------------------------------------------------------- maniac level selector

struct SelectorCase {
    int32_t clearedManiac;
    int32_t highest;
};

class ManiacSelector : public AppFixture, public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(ManiacSelector, OffersLevelsUpToOneAboveTheBestClearAtMostTen) {
    Start();
    IPreferenceStore& prefs = session->Preferences();
    prefs.SetInt(ManiacProgress::KEY_CLEARED_NORMAL, 1);
    prefs.SetInt(ManiacProgress::KEY_CLEARED_HARD, 1);
    prefs.SetInt(ManiacProgress::KEY_CLEARED_MANIAC, GetParam().clearedManiac);
    ASSERT_TRUE(Tap("title:start"));
    ASSERT_TRUE(Tap("setting:difficulty:2"));
    int32_t taps = 0;
    while (Tap("maniac:up")) ++taps;
    EXPECT_EQ(prefs.GetInt(ManiacProgress::KEY_SETTING_MANIAC_LEVEL, 0), GetParam().highest);
    EXPECT_EQ(taps, GetParam().highest - 1);
    auto* level = Screen()->Root().FindAs<ui::Label>("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_NE(level->text.find(std::to_string(GetParam().highest)), std::string::npos) << level->text;
    // The lines of the levels in force are bright, the others dim.
    auto* last = Screen()->Root().FindAs<ui::Label>("Explain" + std::to_string(GetParam().highest));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->color, theme::TEXT);
    if (GetParam().highest < 10) {
        EXPECT_EQ(Screen()->Root().FindAs<ui::Label>("Explain10")->color, theme::TEXT_DIM);
    }
    while (Tap("maniac:down")) {}
    EXPECT_EQ(prefs.GetInt(ManiacProgress::KEY_SETTING_MANIAC_LEVEL, 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Cleared, ManiacSelector,
                         ::testing::Values(SelectorCase{0, 1}, SelectorCase{4, 5}, SelectorCase{9, 10}, SelectorCase{10, 10}),
                         [](const auto& p) { return "cleared" + std::to_string(p.param.clearedManiac); });

TEST_F(AppFixture, SwitchingAwayFromManiacDimsTheSelectorAtOnce) {
    Start();
    IPreferenceStore& prefs = session->Preferences();
    prefs.SetInt(ManiacProgress::KEY_CLEARED_NORMAL, 1);
    prefs.SetInt(ManiacProgress::KEY_CLEARED_HARD, 1);
    prefs.SetInt(ManiacProgress::KEY_CLEARED_MANIAC, 3);
    ASSERT_TRUE(Tap("title:start"));
    ui::Node* panel = Screen()->Root().Find("ManiacLevel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->opacity, ManiacLevelUI::DIMMED);
    ASSERT_TRUE(Tap("setting:difficulty:2"));
    ASSERT_TRUE(Tap("maniac:up"));
    EXPECT_FLOAT_EQ(panel->opacity, 1.0f);
    EXPECT_TRUE(Screen()->FindButton("maniac:up")->visible);
    // The frame of the press already shows it dimmed, its buttons and lines gone.
    Screen()->Press("setting:difficulty:1");
    Frames(1);
    EXPECT_FLOAT_EQ(panel->opacity, ManiacLevelUI::DIMMED);
    EXPECT_FALSE(Screen()->FindButton("maniac:up"));
    EXPECT_FALSE(Screen()->Root().Find("Explain1")->visible);
    // Back on maniac the stored level is there again.
    ASSERT_TRUE(Tap("setting:difficulty:2"));
    EXPECT_NE(Screen()->Root().FindAs<ui::Label>("Level")->text.find('2'), std::string::npos);
}

TEST_F(AppFixture, LockedDifficultiesShowTheirNoteAndCannotBeChosen) {
    Start("jp");
    ASSERT_TRUE(Tap("title:start"));
    EXPECT_FALSE(Screen()->FindButton("setting:difficulty:1")->enabled);
    EXPECT_TRUE(Screen()->Root().Find("Locked1")->visible);
    EXPECT_FALSE(Screen()->Root().Find("Locked0")->visible);
    EXPECT_FALSE(Tap("setting:difficulty:2"));
    EXPECT_EQ(session->Preferences().GetInt(Player::KEY_SETTING_DIFFICULTY, 0), 0);
}

// ---------------------------------------------------------------- history

TEST_F(AppFixture, AHistoryOfAHundredRunsFillsOverAHundredFramesNewestFirst) {
    Start();
    HistorySaveLoad& history = session->Game().Persistent().GetHistory();
    for (int32_t i = 0; i < 100; ++i) {
        StatisticsData run;
        run.gameTime = static_cast<float>(i);
        ASSERT_TRUE(history.AddData(run, nlohmann::json::object(), i % 3 == 1, i % 3 == 1 ? "" : "run " + std::to_string(i)));
    }
    ASSERT_TRUE(Tap("title:history"));
    ASSERT_EQ(SceneName(), SceneNames::HISTORY);
    auto* screen = dynamic_cast<HistoryScreen*>(Screen());
    ASSERT_NE(screen, nullptr);
    const int32_t before = screen->EntriesMade();
    EXPECT_LT(before, 100);
    Frames(10);
    EXPECT_EQ(screen->EntriesMade(), std::min(100, before + 10));
    Frames(100);
    EXPECT_EQ(screen->EntriesMade(), 100);
    // The newest run (the 99th, a defeat) stands at the top; the first entry made is it.
    auto* first = screen->Root().FindAs<ui::Label>("TimeCap");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "run 99");
    auto* result = screen->Root().FindAs<ui::Label>("Result");
    EXPECT_EQ(result->text, "Defeat");
    EXPECT_EQ(result->color, theme::LIGHT_RED);
}

class HistoryNone : public AppFixture, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(HistoryNone, WithNothingClearedTheHistoryReadsItsNoneWord) {
    Start(GetParam().first);
    ASSERT_TRUE(Tap("title:history"));
    auto* best = Screen()->Root().FindAs<ui::Label>("Value0");
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->text, GetParam().second);
    EXPECT_EQ(Screen()->Root().FindAs<ui::Label>("Value1")->text, "99:59:59");
}

INSTANTIATE_TEST_SUITE_P(Languages, HistoryNone,
                         ::testing::Values(std::pair{"en", "----"}, std::pair{"jp", "なし"}),
                         [](const auto& p) { return std::string(p.param.first); });

// ---------------------------------------------------------------- options

TEST_F(AppFixture, TheVolumeSlidersWriteWholeNumbersAndShowThem) {
    Start();
    ASSERT_TRUE(Tap("title:options"));
    ASSERT_EQ(SceneName(), AppFlow::OPTIONS);
    auto* slider = Screen()->Root().FindAs<ui::Slider>("EnvironmentSlider5");
    ASSERT_NE(slider, nullptr);
    const GameEnvironment env(session->Preferences(), session->Device());
    for (const float t : {0.0f, 0.37f, 0.52f, 1.0f}) {
        const ui::Affine world = slider->WorldTransform();
        const ui::Vec2 a = world.Apply(slider->KnobCentre(0)), b = world.Apply(slider->KnobCentre(10));
        const ui::Vec2 p{a.x + (b.x - a.x) * t, a.y};
        host.InjectTouch(ui::PointerPhase::Down, p, 6);
        Frames(1);
        host.InjectTouch(ui::PointerPhase::Up, p, 6);
        Frames(1);
        const int32_t v = env.GetValue(GameEnvironment::EnvID::volumeBGM);
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 10);
        EXPECT_EQ(v, slider->Value());
        EXPECT_EQ(v, static_cast<int32_t>(std::lround(t * 10.0f))) << t;
        EXPECT_EQ(Screen()->Root().FindAs<ui::Label>("Value5")->text, std::to_string(v));
    }
}

TEST_F(AppFixture, TheHintResetReadsClearedAndForgetsTheShownHints) {
    Start();
    const std::string key = TipsManager::GetKey(static_cast<TipsManager::TipsID>(0));
    session->Preferences().SetInt(key, 1);
    ASSERT_TRUE(Tap("title:options"));
    ActionButton* reset = Screen()->FindButton("options:clearread");
    EXPECT_EQ(reset->Text().text, "既読クリア");
    ASSERT_TRUE(Tap("options:clearread"));
    EXPECT_EQ(reset->Text().text, "Cleared");
    EXPECT_FALSE(reset->enabled);
    EXPECT_EQ(session->Preferences().GetInt(key, 0), 0);
}

// ---------------------------------------------------------------- statistics and share

TEST_F(AppFixture, SharingTwiceCapturesOnePictureAndLeavingDeletesIt) {
    Start();
    FakeCapture capture;
    FakeShare share;
    app.Platform().capture = &capture;
    app.Platform().share = &share;
    Show(SceneNames::STAT);
    ASSERT_EQ(SceneName(), SceneNames::STAT);
    ASSERT_TRUE(Tap("stat:share"));
    ASSERT_TRUE(Tap("stat:share"));
    EXPECT_EQ(capture.captures, 1);
    EXPECT_EQ(share.shares, 2);
    EXPECT_EQ(share.lastText, "今回の到達深度はここ！　#Quendrabask");
    const std::string picture = share.lastPath;
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_NE(picture.find("ScreenShot"), std::string::npos);
    ASSERT_TRUE(Tap("stat:return"));
    EXPECT_EQ(SceneName(), SceneNames::ENDING);
    EXPECT_FALSE(std::filesystem::exists(picture));
    app.Platform().capture = nullptr;
    app.Platform().share = nullptr;
}

// ---------------------------------------------------------------- menu and game over

class RunFixture : public AppFixture {
protected:
    void StartRun(const std::string& difficulty = "normal", const std::string& lang = "en") {
        Start(lang);
        IPreferenceStore& prefs = session->Preferences();
        prefs.SetInt(ManiacProgress::KEY_CLEARED_NORMAL, 1);
        prefs.SetInt(ManiacProgress::KEY_CLEARED_HARD, 1);
        ASSERT_TRUE(Tap("title:start"));
        ASSERT_TRUE(Tap(difficulty == "hard" ? "setting:difficulty:1" : "setting:difficulty:0"));
        ASSERT_TRUE(Tap("setting:decide"));
        ASSERT_TRUE(Tap("gamestart:start"));
        ASSERT_EQ(SceneName(), SceneNames::MAIN);
    }
    // Takes the first legal action until the adventurer dies; false when the run ends otherwise.
    bool PlayToDeath() {
        for (int32_t i = 0; i < 4000; ++i) {
            const HeadlessGame::MainScene* main = session->Game().Main();
            if (!main) {
                ADD_FAILURE() << "left the main scene for " << session->Game().CurrentScene() << " after " << i;
                return false;
            }
            if (main->gameOverResult.IsShown()) break;
            std::vector<std::string> ids = session->ActionIds();
            std::erase_if(ids, [](const std::string& id) {
                return id.rfind("menu:", 0) == 0 || id.rfind("item:", 0) == 0 || id.rfind("sell", 0) == 0 || id.rfind("buy:", 0) == 0;
            });
            if (ids.empty()) {  // the defeat is still being shown
                session->Settle();
                Frames(1);
                continue;
            }
            // Fights rather than skills: a careless adventurer.
            const auto fight = std::ranges::find(ids, std::string("fight"));
            // Pressed as the screen's own button does, so the screen plays the action's steps.
            auto* screen = dynamic_cast<MainScreen*>(app.CurrentScene());
            if (!screen || !screen->Press(fight != ids.end() ? *fight : ids.front())) session->Act(fight != ids.end() ? *fight : ids.front());
            for (int32_t f = 0; f < 600 && screen && screen->IsBusy(); ++f) Frames(1);
            Frames(1);
        }
        const bool shownNow = session->Game().Main() && session->Game().Main()->gameOverResult.IsShown();
        Settle();
        const bool shown = session->Game().Main() && session->Game().Main()->gameOverResult.IsShown();
        if (!shown) ADD_FAILURE() << "shown before settling " << shownNow << ", scene " << session->Game().CurrentScene() << " " << session->State().dump().substr(0, 300);
        return shown;
    }
    ActionButton* Overlay(const std::string& id) { return flow->FindOverlayButton(id); }
    bool TapOverlay(const std::string& id) {
        ActionButton* button = Overlay(id);
        if (!button || !button->enabled) return false;
        const ui::Rect r = button->LocalRect();
        const ui::Vec2 p = button->WorldTransform().Apply({r.w * 0.5f, r.h * 0.5f});
        host.InjectTouch(ui::PointerPhase::Down, p, 5);
        Frames(2);
        host.InjectTouch(ui::PointerPhase::Up, p, 5);
        Frames(1);
        Settle();
        return true;
    }
};

TEST_F(RunFixture, TheMenuClosesOnAReleaseAnywhereOnlyAfterItsFirstFrame) {
    StartRun();
    flow->OpenMenu();
    ASSERT_NE(flow->Menu(), nullptr);
    const ui::Vec2 outside{20, 1250};
    // A release in the frame it opened (the one of the press that opened it) keeps it open.
    host.InjectTouch(ui::PointerPhase::Down, outside, 7);
    host.InjectTouch(ui::PointerPhase::Up, outside, 7);
    host.PumpEvents(app);
    ASSERT_NE(flow->Menu(), nullptr);
    EXPECT_FALSE(flow->Menu()->IsClosed());
    Frames(1);
    ASSERT_NE(flow->Menu(), nullptr);
    host.InjectTouch(ui::PointerPhase::Down, outside, 7);
    Frames(1);
    host.InjectTouch(ui::PointerPhase::Up, outside, 7);
    Frames(2);
    EXPECT_EQ(flow->Menu(), nullptr);
    EXPECT_EQ(SceneName(), SceneNames::MAIN);
}

TEST_F(RunFixture, GivingUpOnHardAsksFirstAndRethinkKeepsTheRun) {
    StartRun("hard");
    const int32_t entries = session->Game().MainSceneEntries();
    flow->OpenMenu();
    Frames(1);
    ASSERT_NE(Overlay("menu:giveup"), nullptr);
    EXPECT_EQ(Overlay("menu:continue"), nullptr);
    ASSERT_TRUE(TapOverlay("menu:giveup"));
    ASSERT_NE(Overlay("confirm"), nullptr);
    ASSERT_TRUE(TapOverlay("cancel"));
    EXPECT_EQ(flow->Menu(), nullptr);
    EXPECT_FALSE(session->Game().Main()->menu.PendingRestart().has_value());
    EXPECT_EQ(session->Game().MainSceneEntries(), entries);
    flow->OpenMenu();
    Frames(1);
    ASSERT_TRUE(TapOverlay("menu:giveup"));
    ASSERT_TRUE(TapOverlay("confirm"));
    EXPECT_EQ(session->Game().MainSceneEntries(), entries + 1);
    EXPECT_EQ(SceneName(), SceneNames::MAIN);
}

TEST_F(RunFixture, TheGameOverScreenContinuesOnNormalAndSharesOnePicture) {
    StartRun();
    FakeCapture capture;
    FakeShare share;
    app.Platform().capture = &capture;
    app.Platform().share = &share;
    ASSERT_TRUE(PlayToDeath());
    Frames(2);
    ASSERT_NE(flow->GameOver(), nullptr);
    EXPECT_EQ(Overlay("gameover:retry"), nullptr);
    ASSERT_NE(Overlay("gameover:continue"), nullptr);
    EXPECT_EQ(Overlay("gameover:continue")->Text().text, "Continue");
    ASSERT_TRUE(TapOverlay("gameover:share"));
    ASSERT_TRUE(TapOverlay("gameover:share"));
    EXPECT_EQ(capture.captures, 1);
    EXPECT_EQ(share.shares, 2);
    const std::string picture = share.lastPath;
    EXPECT_TRUE(std::filesystem::exists(picture));
    const int32_t entries = session->Game().MainSceneEntries();
    ASSERT_TRUE(TapOverlay("gameover:continue"));
    EXPECT_EQ(session->Game().MainSceneEntries(), entries + 1);
    EXPECT_EQ(flow->GameOver(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(picture));
    EXPECT_EQ(SceneName(), SceneNames::MAIN);
    app.Platform().capture = nullptr;
    app.Platform().share = nullptr;
}

TEST_F(RunFixture, TheContinuePassageWaitsForItsAdAndTheRunGoesOnOnceItCloses) {
    holdAds = true;
    StartRun();
    ASSERT_TRUE(PlayToDeath());
    Frames(2);
    heldAds.holding = true;
    const int32_t entries = session->Game().MainSceneEntries();
    ASSERT_TRUE(TapOverlay("gameover:continue"));
    for (int32_t i = 0; i < 120 && !heldAds.onClose; ++i) Frames(1);
    ASSERT_TRUE(heldAds.onClose) << "no ad was asked for; the scene is " << SceneName();
    Frames(120);
    EXPECT_EQ(SceneName(), SceneNames::DUMMY);
    EXPECT_EQ(session->Game().MainSceneEntries(), entries);
    const auto close = std::exchange(heldAds.onClose, nullptr);
    close();
    for (int32_t i = 0; i < 600 && SceneName() != SceneNames::MAIN; ++i) Frames(1);
    Settle();
    EXPECT_EQ(SceneName(), SceneNames::MAIN);
    EXPECT_EQ(session->Game().MainSceneEntries(), entries + 1);
}

TEST_F(RunFixture, TheGameOverScreenGoesToTheTitleWithoutALoad) {
    StartRun();
    ASSERT_TRUE(PlayToDeath());
    Frames(2);
    ASSERT_TRUE(TapOverlay("gameover:title"));
    EXPECT_EQ(SceneName(), SceneNames::TITLE);
    EXPECT_EQ(flow->GameOver(), nullptr);
    EXPECT_FALSE(Screen()->Root().FindAs<ActionButton>("Load")->visible);
}

TEST_F(RunFixture, TheOptionsOpenFromTheMenuAndComeBackToTheSameRun) {
    StartRun();
    const int32_t entries = session->Game().MainSceneEntries();
    const nlohmann::json before = session->State();
    flow->OpenMenu();
    Frames(1);
    ASSERT_TRUE(TapOverlay("menu:options"));
    ASSERT_EQ(SceneName(), AppFlow::OPTIONS);
    ASSERT_TRUE(Tap("options:close"));
    EXPECT_EQ(SceneName(), SceneNames::MAIN);
    EXPECT_EQ(session->Game().MainSceneEntries(), entries);
    // The same adventurer at the same place (only the run's clock went on).
    const nlohmann::json after = session->State();
    EXPECT_EQ(after["player"], before["player"]);
    EXPECT_EQ(after["dungeon"], before["dungeon"]);
    EXPECT_NE(dynamic_cast<MainScreen*>(app.CurrentScene())->FindButton("door:left"), nullptr);
}

class RunGolden : public RunFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(RunGolden, TheMenuAndTheGameOverScreenInTheirLanguage) {
    const std::string lang = GetParam();
    StartRun("normal", lang);
    flow->OpenMenu();
    Frames(2);
    ExpectGolden("menu-" + lang);
    ASSERT_TRUE(TapOverlay("menu:continue"));
    ExpectGolden("menu-confirm-" + lang);
    ASSERT_TRUE(TapOverlay("cancel"));
    ASSERT_TRUE(PlayToDeath());
    Frames(3);
    ExpectGolden("gameover-" + lang);
}

INSTANTIATE_TEST_SUITE_P(Languages, RunGolden, ::testing::Values("en", "jp"), [](const auto& p) { return p.param; });

// ---------------------------------------------------------------- moving to a new device

TEST_F(AppFixture, AnExportImportedIntoAFreshFolderGivesTheSameProgressAndADamagedFileChangesNothing) {
    const auto oldDevice = FreshFolder("old");
    const auto newDevice = FreshFolder("new");
    Start("en", oldDevice);
    IPreferenceStore& prefs = session->Preferences();
    prefs.SetInt(ManiacProgress::KEY_CLEARED_NORMAL, 1);
    prefs.SetInt(ManiacProgress::KEY_CLEARED_MANIAC, 4);
    StatisticsData run;
    run.enemyDefeated = 17;
    ASSERT_TRUE(session->Game().Persistent().GetHistory().AddData(run, nlohmann::json::object(), true, ""));
    ASSERT_EQ(SceneName(), SceneNames::TITLE) << ::testing::PrintToString(Screen()->OfferedActions());
    ASSERT_TRUE(Tap("title:options")) << ::testing::PrintToString(Screen()->OfferedActions());
    ASSERT_EQ(SceneName(), AppFlow::OPTIONS) << ::testing::PrintToString(Screen()->OfferedActions());
    ASSERT_TRUE(Tap("options:export"));
    ASSERT_EQ(SceneName(), AppFlow::OPTIONS);
    ASSERT_TRUE(std::filesystem::exists(oldDevice / ProgressTransfer::FILE_PATH))
        << Screen()->Root().FindAs<ui::Label>("TransferMessage")->text;
    std::filesystem::copy_file(oldDevice / ProgressTransfer::FILE_PATH, newDevice / ProgressTransfer::FILE_PATH);

    // The new device: a game of its own over the fresh folder.
    play::PlaySession fresh(Data(), WithDrawnScreens(play::PlayOptions{12, "en", newDevice}));
    fresh.Preferences().SetInt(AppFlow::KEY_PRIVACY_OK, 1);
    ui::Application other{log, host.Audio(), host.Services([](const std::string&) {})};
    AppFlow::Options o;
    o.catalogueDir = QB_DATA_DIR;
    o.saveDir = newDevice;
    AppFlow& otherFlow = other.AddPersistent<AppFlow>(other, fresh, o);
    otherFlow.RegisterScenes();
    otherFlow.Begin();
    const auto step = [&](int32_t n) {
        for (int32_t i = 0; i < n; ++i) other.Frame(FRAME);
    };
    step(3);
    otherFlow.OpenOver(AppFlow::OPTIONS);
    step(60);
    auto* options = dynamic_cast<FlowScreen*>(other.CurrentScene());
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->Name(), AppFlow::OPTIONS);
    ASSERT_TRUE(options->Press("options:import"));
    EXPECT_EQ(options->Root().FindAs<ui::Label>("TransferMessage")->text, "Progress imported (unlocks, achievements, history)");
    EXPECT_EQ(fresh.Preferences().GetInt(ManiacProgress::KEY_CLEARED_MANIAC, 0), 4);
    EXPECT_EQ(fresh.Preferences().GetInt(ManiacProgress::KEY_CLEARED_NORMAL, 0), 1);
    ASSERT_EQ(fresh.Game().Persistent().GetHistory().GetData().HistoryDatas.size(), 1u);
    EXPECT_EQ(fresh.Game().Persistent().GetHistory().GetData().HistoryDatas[0].data.enemyDefeated, 17);

    // A file cut short is refused whole, with what is wrong, and nothing changes.
    {
        std::string bytes;
        std::ifstream in(newDevice / ProgressTransfer::FILE_PATH, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        std::ofstream(newDevice / ProgressTransfer::FILE_PATH, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
    }
    fresh.Preferences().SetInt(ManiacProgress::KEY_CLEARED_MANIAC, 6);
    ASSERT_TRUE(options->Press("options:import"));
    const std::string message = options->Root().FindAs<ui::Label>("TransferMessage")->text;
    EXPECT_NE(message.find("Nothing was changed"), std::string::npos) << message;
    EXPECT_EQ(fresh.Preferences().GetInt(ManiacProgress::KEY_CLEARED_MANIAC, 0), 6);
    EXPECT_EQ(fresh.Game().Persistent().GetHistory().GetData().HistoryDatas.size(), 1u);
    other.Scenes().LoadScene(AppFlow::PRIVACY);
    step(2);
}

// ---------------------------------------------------------------- golden frames

class Golden : public AppFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(Golden, EveryScreenInItsLanguage) {
    const std::string lang = GetParam();
    Start(lang, std::nullopt, false);
    ExpectGolden("privacy-" + lang);
    ASSERT_TRUE(Tap("privacy:accept"));
    ExpectGolden("title-" + lang);
    ASSERT_TRUE(Tap("title:start"));
    ExpectGolden("gamesetting-" + lang);
    ASSERT_TRUE(Tap("setting:decide"));
    Frames(5);
    ExpectGolden("gamestart-" + lang);
    for (const char* over : {AppFlow::OPTIONS, AppFlow::ACHIEVEMENTS, AppFlow::CREDITS}) {
        Show(SceneNames::TITLE);
        flow->OpenOver(over);
        Settle();
        ASSERT_EQ(SceneName(), over);
        ExpectGolden(std::string(over) + "-" + lang);
        flow->CloseOver();
        Settle();
    }
    StatisticsData run;
    run.gameTime = 1234.0f;
    run.enemyDefeated = 42;
    // The adventurer of a run just begun, as a record keeps it.
    play::PlaySession elsewhere(Data(), play::PlayOptions{5, lang, std::nullopt});
    elsewhere.NewRun(Defs::JOB_TYPE::rogue, Defs::DIFFICULTY_TYPE::normal, 0);
    const nlohmann::json adventurer = elsewhere.Game().Main()->managers.GetPlayer().ToJson();
    session->Game().Persistent().GetHistory().AddData(run, nlohmann::json::object(), true, "");
    session->Game().Persistent().GetHistory().AddData(run, adventurer, false, lang == "en" ? "Fell to a Slime on level 2" : "レベル2でスライムに倒された");
    Show(SceneNames::HISTORY);
    Frames(4);
    ExpectGolden("history-" + lang);
    Show(SceneNames::STAT);
    ExpectGolden("stat-" + lang);
    Show(SceneNames::ENDING);
    for (int32_t i = 0; i < 400; ++i) Frames(1);
    ExpectGolden("ending-" + lang);
}

INSTANTIATE_TEST_SUITE_P(Languages, Golden, ::testing::Values("en", "jp"), [](const auto& p) { return p.param; });

}  // namespace
}  // namespace qb::presentation::test
