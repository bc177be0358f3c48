// The screens around the run, drawn over the one composition of the rules: the maniac level selector,
// the history's list, the options' sliders, the statistics' share, moving progress to a new device, and
// golden frames of every screen in both languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <memory>
#include <string>

#include "host/GoldenFrame.h"
#include "flow/SceneNames.h"
#include "host/null/MemoryLog.h"
#include "host/sdl/PngFile.h"
#include "host/sdl/SdlHost.h"
#include "host/sdl/TestHost.h"
#include "host/ui/Application.h"
#include "host/ui/IPlatform.h"
#include "host/ui/NoticeBanner.h"
#include "host/ui/SceneFader.h"
#include "persistence/GameEnvironment.h"
#include "flow/IInterstitialAdComponent.h"
#include "persistence/HistorySaveLoad.h"
#include "persistence/ManiacProgress.h"
#include "persistence/ProgressTransfer.h"
#include "persistence/LocalGameServicesClient.h"
#include "play/PlayData.h"
#include "play/PlaySession.h"
#include "player/Player.h"
#include "text/TipsManager.h"
#include "presentation/scenes/AppAutoPlayer.h"
#include "presentation/scenes/AppFlow.h"
#include "play/RunRecord.h"
#include "flow/GameScenes.h"
#include <sstream>
#include "presentation/Theme.h"
#include "presentation/main/MainScreen.h"
#include "presentation/main/DrawnMainSceneScreens.h"
#include "presentation/scenes/RunOverlays.h"
#include "presentation/scenes/Screens.h"

namespace qb::presentation::test {
namespace {

// The catalogues are read once, on the first call, and shared by the tests of this program. They
// are const, so no test can change them for the next.
const play::PlayData& Data() {
    static const play::PlayData data(QB_DATA_DIR);
    return data;
}

HostOptions Headless() {
    HostOptions o = test_support::HeadlessGameWindow(360, 640);  // English in Fresca, as the game draws it
    o.spriteDir = QB_SPRITE_DIR;
    return o;
}

// Writes the picture it is asked for (a grey square), counting the captures.
class FakeCapture final : public ui::IScreenCapture {
public:
    // Writes a few bytes of text in place of a real PNG, which is enough for tests that only ask
    // whether the file exists. It calls done at once, inside the request, whereas the real host
    // takes its picture when a frame is drawn.
    void CaptureToPng(const std::string& path, std::function<void(bool ok)> done) override {
        ++captures;
        std::ofstream(path, std::ios::binary) << "picture";
        done(true);
    }
    int32_t captures = 0;
};

class FakeShare final : public ui::IShareService {
public:
    // Only the last text and path are kept; the counter tells how often sharing was asked for.
    // Tests compare it with FakeCapture's counter to see that one picture serves several shares.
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
    // Loading another scene replaces the one on show, and the frames carry that load out while the
    // session is still alive. The test's folders are removed after that.
    ~AppFixture() override {
        app.Scenes().LoadScene(AppFlow::PRIVACY);  // the screens go before the session they draw
        Frames(2);
        for (const auto& dir : made) std::filesystem::remove_all(dir);
    }

    // Makes an empty folder and notes it for removal at the end. Asking again for the same name
    // within a test empties the folder, so a test with two devices needs two names. The name of a
    // parameterised test contains a slash, which is why create_directories has to make the parents
    // as well.
    std::filesystem::path FreshFolder(const std::string& name) {
        // The process in the name too: other builds of the game run these tests on the same machine.
        const auto dir = std::filesystem::temp_directory_path() /
                         ("qb-app-" + name + "-" + std::to_string(getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        made.push_back(dir);
        return dir;
    }

    // Brings up the session, then the flow over it. The holdAds and recordTo members are read
    // here, so a test must set them before this call. Without a saveDir the session gets no
    // folder, while the flow still receives a fresh one.
    void Start(const std::string& lang = "en", std::optional<std::filesystem::path> saveDir = std::nullopt,
               bool privacyAccepted = true) {
        play::PlayOptions playOptions = WithDrawnScreens(play::PlayOptions{11, lang, saveDir});
        if (holdAds) playOptions.ads = &heldAds;
        session = std::make_unique<play::PlaySession>(Data(), playOptions);
        // Stored before Begin, which chooses the first screen: with the notice accepted the app
        // starts at the title, otherwise at the privacy notice.
        if (privacyAccepted) session->Preferences().SetInt(AppFlow::KEY_PRIVACY_OK, 1);
        AppFlow::Options o;
        o.catalogueDir = QB_DATA_DIR;
        o.saveDir = saveDir ? *saveDir : FreshFolder("shots");
        o.record = recordTo;
        flow = &app.AddPersistent<AppFlow>(app, *session, o);
        flow->RegisterScenes();
        flow->Begin();
        Frames(3);
    }

    // Null when no scene is loaded or when the current one is not a FlowScreen. Tap copes with
    // null; tests that use the result directly must know which screen is up.
    FlowScreen* Screen() { return dynamic_cast<FlowScreen*>(app.CurrentScene()); }
    // The window open over the screen, else the screen.
    std::string Showing() {
        if (flow && flow->Window() && flow->Window()->IsOpen()) return flow->Window()->Name();
        return SceneName();
    }
    // The node tree a player is looking at, the open window's before the screen's. With no window
    // open it needs a FlowScreen as the current scene.
    ui::Node& Top() {
        if (flow && flow->Window() && flow->Window()->IsOpen()) return flow->Window()->Root();
        return Screen()->Root();
    }
    std::string SceneName() { return app.CurrentScene() ? app.CurrentScene()->Name() : std::string(); }

    // Events are pumped before each frame, so a touch injected before the call is handled from the
    // first of these frames on.
    void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            host.PumpEvents(app);
            app.Frame(FRAME);
        }
    }
    // Frames until no cover and no load is under way (at most five seconds of game time).
    void Settle() {
        Frames(1);
        const auto windowMoving = [&] { return flow && flow->Window() && flow->Window()->IsMoving(); };
        // Asks for active loads only. The history keeps a title load ready but held back, and
        // counting that one would make each Settle there run its full 300 frames.
        for (int32_t i = 0; i < 300 && (app.Fader().IsFading() || app.Scenes().IsLoadingActively() || windowMoving()); ++i) Frames(1);
        Frames(2);
    }
    // Presses a button as a finger would, at its centre through its world transform, looking among
    // the overlays first and then on the screen. False means there was no such button or it was
    // disabled, and loops use that as their end. True says only that the touch was sent, so tests
    // check its effect themselves.
    bool Tap(const std::string& id) {
        FlowScreen* screen = Screen();
        ActionButton* button = flow ? flow->FindOverlayButton(id) : nullptr;
        if (!button && screen) button = screen->FindButton(id);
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
        // JumpTo moves only the rules; Sync makes the flow show the screen that belongs to the
        // scene they are now in.
        flow->Sync(true);
        Settle();
    }

    void ExpectGolden(const std::string& name) {
        // The canvas is read back from the host, so the current state has to be rendered first;
        // Frames only advances the application.
        host.Render(app);
        ::qb::test::ExpectGolden(host.ReadCanvas(app), std::string(QB_GOLDEN_DIR) + "/scenes",
                           std::string(QB_GOLDEN_ACTUAL_DIR) + "/scenes", name, ::qb::test::SMALL_TOLERANCE);
    }

    // Full-screen ads that stay on screen until the test closes them.
    struct HeldAds final : IInterstitialAdComponent {
        // With holding off, the ad closes at once and the game goes on within the call. With
        // holding on, the callback is kept until the test runs it. There is room for one callback,
        // so a second request would replace the first.
        void RequestInterstitialAd(std::function<void()> actionOnClose) override {
            if (holding) onClose = std::move(actionOnClose);
            else actionOnClose();
        }
        bool holding = false;
        std::function<void()> onClose;
    };
    // Decides in Start whether the session gets heldAds at all. HeldAds::holding can then be
    // switched at any time during the run.
    bool holdAds = false;
    HeldAds heldAds;

    MemoryLog log;
    // Before the application: its screens read the session until they go.
    std::unique_ptr<play::PlaySession> session;
    // The application below is built from this host's audio and services, so the host is declared
    // before it and, as members go in reverse order, destroyed after it.
    SdlHost host;
    ui::Application app{log, host.Audio(), host.Services([](const std::string&) {})};
    AppFlow* flow = nullptr;
    std::ostream* recordTo = nullptr;
    std::vector<std::filesystem::path> made;
};

// ---------------------------------------------------------------- the scene registry

TEST_F(AppFixture, EveryRegisteredSceneHasItsDrawnScreenUnderTheRegistrysName) {
    Start();
    // Without this an empty registry would let the loop below pass without checking a single name.
    ASSERT_FALSE(GameScenes::Names().empty());
    for (const std::string& name : GameScenes::Names()) EXPECT_TRUE(app.Scenes().IsRegistered(name)) << name;
}

TEST(AppFlowScenes, ADrawnScreenForASceneTheRegistryDoesNotKnowIsRefusedByName) {
    EXPECT_NO_THROW(AppFlow::CheckDrawnScenes(GameScenes::Names()));
    try {
        // One known name and one misspelt one: the message has to quote the misspelt name, so that
        // whoever reads it can find the entry. An exception of another type is not caught here and
        // fails the test too.
        AppFlow::CheckDrawnScenes({std::string(SceneNames::TITLE), "titel"});
        FAIL() << "an unknown scene was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"titel\""), std::string::npos) << e.what();
    }
}

// The game playing itself from the privacy notice writes a record that the command line's replay
// plays again headless, every digest matching: the scenes' buttons and the panels over the run are
// recorded with the main scene's actions.
TEST_F(AppFixture, ATourFromTheFirstStartIsRecordedSoThatItReplays) {
    std::ostringstream record;
    // The header carries the seed and language of the run to replay, so they must match what Start
    // uses: seed 11 and the language passed to it.
    record << play::RunRecord::HeaderLine(11, "en") << '\n';
    recordTo = &record;
    Start("en", FreshFolder("tour"), false);
    AutoPlayer::Options o;
    o.policy = AppAutoPlayer::TOUR;
    o.seed = 5;
    o.record = &record;
    AppAutoPlayer player(app, *flow, o);
    // At most 60 * 60 * 30 = 108000 frames, which is half an hour of game time at 60 frames a
    // second. A tour that gets stuck then fails the check below instead of hanging.
    for (int32_t i = 0; i < 60 * 60 * 30 && !player.IsFinished(); ++i) {
        host.PumpEvents(app);
        app.Frame(FRAME);
        player.Update(static_cast<float>(FRAME));
    }
    ASSERT_TRUE(player.IsFinished());
    EXPECT_EQ(player.Error(), "");
    EXPECT_TRUE(player.Won());
    std::istringstream in(record.str());
    const play::RunRecord recorded = play::RunRecord::Read(in);
    // Through the settings, a death and its continue, the ending and the records.
    std::string ids;
    // Each id is followed by a space and searched for together with it, so an id that merely
    // begins with the wanted one is no match. Steps without an action, such as a set command,
    // count as "?".
    for (const auto& step : recorded.steps) ids += step.request.value("action", std::string("?")) + " ";
    for (const char* id : {"title:start", "setting:decide", "gamestart:start", "gameover:continue", "ending:stats", "stat:return",
                           "ending:return", "title:history", "history:back"})
        EXPECT_NE(ids.find(std::string(id) + " "), std::string::npos) << id << " in " << ids;
    const auto divergence = recorded.Replay(Data());
    // The message is evaluated only when the check fails, so divergence is read only when it holds
    // a value.
    EXPECT_FALSE(divergence.has_value()) << "step " << divergence->step << ": " << divergence->request.dump();
}

// The settings chosen on the screens and an option changed in the window are in the record too, so the
// replay begins the same run.
TEST_F(AppFixture, TheChoicesOfTheSettingsAndTheOptionsAreRecordedAndReplay) {
    std::ostringstream record;
    record << play::RunRecord::HeaderLine(11, "en") << '\n';
    recordTo = &record;
    Start("en", FreshFolder("choices"));
    ASSERT_TRUE(Tap("title:options"));
    ASSERT_TRUE(Tap("options:language:jp"));
    ASSERT_TRUE(Tap("options:close"));
    ASSERT_TRUE(Tap("title:start"));
    ASSERT_TRUE(Tap("setting:job:2"));
    ASSERT_TRUE(Tap("setting:decide"));
    ASSERT_TRUE(Tap("gamestart:start"));
    ASSERT_EQ(SceneName(), SceneNames::MAIN);
    std::istringstream in(record.str());
    const play::RunRecord recorded = play::RunRecord::Read(in);
    // The steps are the language change, title:start, setting:job:2, setting:decide and
    // gamestart:start. Opening and closing the options leaves no step, because it changes nothing
    // in the rules.
    ASSERT_EQ(recorded.steps.size(), 5u) << record.str();
    EXPECT_EQ(recorded.steps[0].request.value("cmd", ""), "set");
    EXPECT_EQ(recorded.steps[2].request.value("action", ""), "setting:job:2");
    // The job button is chosen by number and the run knows the job by name, so this checks that
    // the choice on the screen reached the new adventurer.
    EXPECT_EQ(session->State()["player"].value("job", ""), "priest");
    const auto divergence = recorded.Replay(Data());
    EXPECT_FALSE(divergence.has_value()) << "step " << divergence->step << ": " << divergence->request.dump();
}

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
    // Declining stores nothing, so the notice will be shown again at the next start.
    EXPECT_EQ(session->Preferences().GetInt(AppFlow::KEY_PRIVACY_OK, 0), 0);
}

TEST_F(AppFixture, TheTitleOffersLoadOnlyWithAnAutomaticSaveAndAStartedRunCanBeLoadedAfterLeaving) {
    Start();
    ASSERT_EQ(SceneName(), SceneNames::TITLE);
    // The Load button is always part of the title; only its visibility tells whether there is a
    // save to load.
    ASSERT_NE(Screen()->Root().FindAs<ActionButton>("Load"), nullptr);
    EXPECT_FALSE(Screen()->Root().FindAs<ActionButton>("Load")->visible);
    // A run begun and left by the menu: the automatic save stays and the title offers it.
    ASSERT_TRUE(Tap("title:start"));
    ASSERT_EQ(SceneName(), SceneNames::GAME_SETTING);
    ASSERT_TRUE(Tap("setting:decide"));
    ASSERT_EQ(SceneName(), SceneNames::GAME_START);
    ASSERT_TRUE(Tap("gamestart:start"));
    ASSERT_EQ(SceneName(), SceneNames::MAIN);
    // Plays on, through a door where one is offered, until the rules have written an automatic
    // save. The bound of 20 actions keeps the loop finite if none is written.
    for (int32_t i = 0; i < 20 && session->Game().Main(); ++i) {
        const auto ids = session->ActionIds();
        const auto door = std::find_if(ids.begin(), ids.end(), [](const std::string& id) { return id.rfind("door:", 0) == 0; });
        if (session->Game().Persistent().GetSaveLoadManager().HasSaveData(ISaveLoadComponent::SaveDataType::autoSave)) break;
        session->Act(door != ids.end() ? *door : ids.front());
    }
    // Sent to the rules directly and not through a button, so this also shows that the flow
    // follows a scene change it did not start itself.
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
    // Press is used here because Tap would settle first, and the scene change would be over before
    // the second press.
    ASSERT_TRUE(title->Press("title:start"));
    EXPECT_TRUE(title->IsOperated());
    const int32_t entries = session->Game().MainSceneEntries();
    // The return value says that the button was found, not that its action ran. That the press had
    // no effect shows in the scene and the entry count below.
    EXPECT_TRUE(title->Press("title:history"));  // heard, but the guard holds
    Settle();
    EXPECT_EQ(SceneName(), SceneNames::GAME_SETTING);
    EXPECT_EQ(session->Game().MainSceneEntries(), entries);
}

// The Back key takes each screen its own way back and closes a window over the title, and the title,
// which has none, keeps it.
TEST_F(AppFixture, TheBackKeyLeavesEachScreenItsOwnWayAndTheTitleKeepsIt) {
    Start();
    EXPECT_FALSE(Screen()->OnBack());
    // The first three open windows over the title and the last one changes the scene. Showing()
    // names the window or the scene, whichever is in front, so one loop covers both.
    for (const char* open : {"title:options", "title:credits", "title:achievements", "title:start"}) {
        ASSERT_TRUE(Tap(open)) << open;
        const std::string opened = Showing();
        ASSERT_NE(opened, std::string(SceneNames::TITLE)) << open;
        app.Back();
        Settle();
        EXPECT_EQ(Showing(), SceneNames::TITLE) << opened;
        EXPECT_EQ(flow->Window(), nullptr) << opened;  // a closed window is gone
    }
}

// The achievements window shows the progress the game's services keep in the data folder.
TEST_F(AppFixture, TheAchievementsWindowShowsWhatIsUnlocked) {
    Start("en", FreshFolder("achievements"));
    LocalGameServicesClient* services = session->GameServices();
    ASSERT_NE(services, nullptr);
    const std::vector<LocalGameServicesClient::Entry> before = services->List();
    ASSERT_FALSE(before.empty());
    // Progress is given in percent, so 100 unlocks the achievement. It is reported before the
    // window opens, as the window's count is to include it.
    services->ReportProgress(before.front().identifier, 100.0, [](bool) {});
    ASSERT_TRUE(Tap("title:achievements"));
    ASSERT_EQ(Showing(), AppFlow::ACHIEVEMENTS);
    const auto* count = flow->Window()->Root().FindAs<ui::Label>("Count");
    ASSERT_NE(count, nullptr);
    // The expected count of 1 holds because the folder is fresh: no earlier progress can have
    // unlocked anything.
    EXPECT_EQ(count->text, "1 of " + std::to_string(before.size()) + " unlocked");
}

// A window stands over the screen: the title stays beneath it, the window opens and closes with its
// animation, and presses go to the window only.
TEST_F(AppFixture, TheOptionsAreAWindowOverTheTitleThatItsCloseButtonCloses) {
    Start();
    // Kept to compare identity later: the same scene object must stand beneath the window and
    // still be there after it closes, which a reload under the same name would not pass.
    ui::Scene* title = app.CurrentScene();
    ASSERT_TRUE(Tap("title:options"));
    ASSERT_EQ(Showing(), AppFlow::OPTIONS);
    EXPECT_EQ(app.CurrentScene(), title);
    EXPECT_FALSE(app.Fader().IsFading());
    EXPECT_EQ(Screen()->FindButton("title:start") != nullptr, true);
    // The title's buttons are under the window's shade: a tap on one does not reach it.
    ActionButton* start = Screen()->FindButton("title:start");
    const ui::Vec2 p = start->WorldTransform().Apply({start->LocalRect().w * 0.5f, start->LocalRect().h * 0.5f});
    // Any node hit in the overlay at this point takes the touch before the title's button could.
    EXPECT_NE(ui::HitTest(app.Overlay(), p), nullptr);
    ASSERT_TRUE(Tap("options:close"));
    EXPECT_EQ(flow->Window(), nullptr);
    EXPECT_EQ(app.CurrentScene(), title);
    EXPECT_EQ(SceneName(), SceneNames::TITLE);
}

TEST_F(AppFixture, AFailedWriteIsToldOnTheNextScreenInItsLanguageOnce) {
    Start("jp");
    session->Game().Persistent().GetWriteFailureNotice().Report("SaveData/History.dat", "disk full");
    ASSERT_TRUE(Tap("title:history"));
    ASSERT_TRUE(app.Notices().IsShowing());
    // The notice names the file, but not the reason "disk full" that was reported with it.
    EXPECT_EQ(app.Notices().Text(), "記録を保存できませんでした（SaveData/History.dat）。それまでの記録は残っています。");
    // Showing the notice uses it up, so the following screen does not tell it a second time.
    EXPECT_FALSE(session->Game().Persistent().GetWriteFailureNotice().HasNotice());
    EXPECT_EQ(SceneName(), SceneNames::HISTORY);  // the game goes on
}

// ---------------------------------------------------------------- maniac level selector

struct SelectorCase {
    // The best maniac level cleared so far, with 0 for none. The level offered is one more, up to
    // ten: 0 gives 1, 4 gives 5, 9 gives 10, and 10 stays at 10.
    int32_t clearedManiac;
    int32_t highest;
};

class ManiacSelector : public AppFixture, public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(ManiacSelector, OffersLevelsUpToOneAboveTheBestClearAtMostTen) {
    Start();
    IPreferenceStore& prefs = session->Preferences();
    // Maniac can be chosen only once the lower difficulties are cleared, so both are marked before
    // the settings screen opens.
    prefs.SetInt(ManiacProgress::KEY_CLEARED_NORMAL, 1);
    prefs.SetInt(ManiacProgress::KEY_CLEARED_HARD, 1);
    prefs.SetInt(ManiacProgress::KEY_CLEARED_MANIAC, GetParam().clearedManiac);
    ASSERT_TRUE(Tap("title:start"));
    ASSERT_TRUE(Tap("setting:difficulty:2"));
    int32_t taps = 0;
    while (Tap("maniac:up")) ++taps;
    EXPECT_EQ(prefs.GetInt(ManiacProgress::KEY_SETTING_MANIAC_LEVEL, 0), GetParam().highest);
    // The selector starts at level 1, so reaching the highest takes one press less than its
    // number; with nothing cleared there is no press at all.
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
    // Goes down until Tap finds no button it can press, which has to happen at level 1.
    while (Tap("maniac:down")) {}
    EXPECT_EQ(prefs.GetInt(ManiacProgress::KEY_SETTING_MANIAC_LEVEL, 0), 1);
}

// The name generator turns each case into a readable suffix such as cleared4, which has to differ
// between the cases.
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
    // The screen opens on the normal difficulty, so the selector is there but dimmed until maniac
    // is chosen.
    EXPECT_FLOAT_EQ(panel->opacity, ManiacLevelUI::DIMMED);
    ASSERT_TRUE(Tap("setting:difficulty:2"));
    ASSERT_TRUE(Tap("maniac:up"));
    EXPECT_FLOAT_EQ(panel->opacity, 1.0f);
    EXPECT_TRUE(Screen()->FindButton("maniac:up")->visible);
    // The frame of the press already shows it dimmed, its buttons and lines gone.
    Screen()->Press("setting:difficulty:1");
    // A single frame and no Settle: the dimming must not wait for an animation to end.
    Frames(1);
    EXPECT_FLOAT_EQ(panel->opacity, ManiacLevelUI::DIMMED);
    // FindButton gives null for a button that is hidden, so this also covers presses by id, which
    // could otherwise still change the level.
    EXPECT_FALSE(Screen()->FindButton("maniac:up"));
    EXPECT_FALSE(Screen()->Root().Find("Explain1")->visible);
    // Back on maniac the stored level is there again.
    ASSERT_TRUE(Tap("setting:difficulty:2"));
    // The level was raised to 2 before switching away. Choosing another difficulty hides the
    // selector but leaves the stored level alone.
    EXPECT_NE(Screen()->Root().FindAs<ui::Label>("Level")->text.find('2'), std::string::npos);
}

TEST_F(AppFixture, LockedDifficultiesShowTheirNoteAndCannotBeChosen) {
    Start("jp");
    ASSERT_TRUE(Tap("title:start"));
    EXPECT_FALSE(Screen()->FindButton("setting:difficulty:1")->enabled);
    EXPECT_TRUE(Screen()->Root().Find("Locked1")->visible);
    EXPECT_FALSE(Screen()->Root().Find("Locked0")->visible);
    // Tap refuses a disabled button, and the setting below stays at its default, so the lock holds
    // in the stored choice as well as on the screen.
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
        // Every third run, those with i % 3 == 1, is a win and has no caption. Run 99 leaves
        // remainder 0, so the newest is a defeat with the caption "run 99".
        ASSERT_TRUE(history.AddData(run, nlohmann::json::object(), i % 3 == 1, i % 3 == 1 ? "" : "run " + std::to_string(i)));
    }
    ASSERT_TRUE(Tap("title:history"));
    ASSERT_EQ(SceneName(), SceneNames::HISTORY);
    auto* screen = dynamic_cast<HistoryScreen*>(Screen());
    ASSERT_NE(screen, nullptr);
    // The frames that Tap runs to settle have already made some entries, so the count is taken as
    // it is and only its growth is checked.
    const int32_t before = screen->EntriesMade();
    EXPECT_LT(before, 100);
    Frames(10);
    // One entry is made in each frame, which keeps a long history from stalling the screen when it
    // opens. The cap covers a start so far on that ten more frames would finish the list.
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

// Each case pairs a language with the word the history shows in place of a best level when nothing
// was cleared.
class HistoryNone : public AppFixture, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(HistoryNone, WithNothingClearedTheHistoryReadsItsNoneWord) {
    Start(GetParam().first);
    ASSERT_TRUE(Tap("title:history"));
    auto* best = Screen()->Root().FindAs<ui::Label>("Value0");
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->text, GetParam().second);
    // With no cleared run the time field shows its largest value, in either language.
    EXPECT_EQ(Screen()->Root().FindAs<ui::Label>("Value1")->text, "99:59:59");
}

INSTANTIATE_TEST_SUITE_P(Languages, HistoryNone,
                         ::testing::Values(std::pair{"en", "----"}, std::pair{"jp", "なし"}),
                         [](const auto& p) { return std::string(p.param.first); });

// ---------------------------------------------------------------- options

TEST_F(AppFixture, TheVolumeSlidersWriteWholeNumbersAndShowThem) {
    Start();
    ASSERT_TRUE(Tap("title:options"));
    ASSERT_EQ(Showing(), AppFlow::OPTIONS);
    auto* slider = Top().FindAs<ui::Slider>("EnvironmentSlider5");
    ASSERT_NE(slider, nullptr);
    // Reads the setting back through the preferences, so the check covers what was stored and not
    // only what the slider shows.
    const GameEnvironment env(session->Preferences(), session->Device());
    // The ends and two places between steps: 0.37 of the way is 3.7 and gives 4, while 0.52 is 5.2
    // and gives 5.
    for (const float t : {0.0f, 0.37f, 0.52f, 1.0f}) {
        const ui::Affine world = slider->WorldTransform();
        // The touch is placed between the knob's centres at values 0 and 10, taken through the
        // world transform, so the test does not depend on where the window puts its slider.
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
        EXPECT_EQ(Top().FindAs<ui::Label>("Value5")->text, std::to_string(v));
    }
}

TEST_F(AppFixture, TheHintResetReadsClearedAndForgetsTheShownHints) {
    Start();
    const std::string key = TipsManager::GetKey(static_cast<TipsManager::TipsID>(0));
    // Marks the first hint as already shown, so that the reset has something to forget.
    session->Preferences().SetInt(key, 1);
    ASSERT_TRUE(Tap("title:options"));
    ActionButton* reset = flow->FindOverlayButton("options:clearread");
    EXPECT_EQ(reset->Text().text, "Reset hints");
    ASSERT_TRUE(Tap("options:clearread"));
    // The same button object is read before and after the press: it changes its own text and
    // disables itself, so a second reset is not offered.
    EXPECT_EQ(reset->Text().text, "Cleared");
    EXPECT_FALSE(reset->enabled);
    EXPECT_EQ(session->Preferences().GetInt(key, 0), 0);
}

// ---------------------------------------------------------------- history's title and entries

// The title loads behind the history while it shows, its activation held, and the way back shows that
// very load; no other load waits behind it meanwhile.
TEST_F(AppFixture, TheHistorysWayBackShowsTheTitleMadeReadyWhileTheHistoryShowed) {
    Start();
    ASSERT_TRUE(Tap("title:history"));
    ASSERT_EQ(SceneName(), SceneNames::HISTORY);
    Frames(5);
    // Holding a shared pointer keeps the operation readable after the scene change, so its end can
    // be checked below.
    const std::shared_ptr<ui::LoadOperation> title = flow->Preloaded();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->SceneName(), SceneNames::TITLE);
    // Ready but not done means that the title is loaded while its activation is withheld. It takes
    // the screen only once the way back releases it.
    EXPECT_TRUE(title->IsReady());
    EXPECT_FALSE(title->IsDone());
    EXPECT_FALSE(app.Scenes().IsLoadingActively());
    EXPECT_EQ(SceneName(), SceneNames::HISTORY);
    ASSERT_TRUE(Tap("history:back"));
    EXPECT_EQ(SceneName(), SceneNames::TITLE);
    // It is the operation held since before the press that finishes, which proves that no second
    // load of the title was started.
    EXPECT_TRUE(title->IsDone());
    EXPECT_FALSE(app.Scenes().IsLoading());
}

TEST_F(AppFixture, LeavingTheHistoryAnotherWayGivesUpItsTitleAndTheNextScreenShows) {
    Start();
    ASSERT_TRUE(Tap("title:history"));
    Frames(3);
    const std::shared_ptr<ui::LoadOperation> title = flow->Preloaded();
    ASSERT_NE(title, nullptr);
    Show(SceneNames::STAT);
    EXPECT_EQ(SceneName(), SceneNames::STAT);
    // The held title load must be ended when the screen is left another way. While it stayed open,
    // the load of the next scene would have to wait behind it.
    EXPECT_TRUE(title->Failed());
    EXPECT_FALSE(app.Scenes().IsLoading());
}

// A won run's entry returns to the ending once; the title held for the way back is given up.
TEST_F(AppFixture, AWonRunsEntryReturnsToTheEndingOnce) {
    Start();
    StatisticsData run;
    run.gameTime = 600.0f;
    // The defeat is stored first and the win second. The list runs from newest to oldest, so the
    // win becomes entry 0 and the defeat entry 1.
    ASSERT_TRUE(session->Game().Persistent().GetHistory().AddData(run, nlohmann::json::object(), false, "fell"));
    ASSERT_TRUE(session->Game().Persistent().GetHistory().AddData(run, nlohmann::json::object(), true, ""));
    ASSERT_TRUE(Tap("title:history"));
    Frames(4);
    auto* history = dynamic_cast<HistoryScreen*>(app.CurrentScene());
    ASSERT_NE(history, nullptr);
    // Only the won run (the newest, on top) has the button.
    EXPECT_NE(history->List()->Content().Find("StatsMiniUI0")->Find("Ending"), nullptr);
    EXPECT_EQ(history->List()->Content().Find("StatsMiniUI1")->Find("Ending"), nullptr);
    const std::shared_ptr<ui::LoadOperation> title = flow->Preloaded();
    StatsMiniUI* entry = history->Entry(0);
    ASSERT_NE(entry, nullptr);
    // The first call starts the return and sets the guard; the second finds the guard set and
    // reports that it did nothing.
    EXPECT_TRUE(entry->OnReturn());
    EXPECT_TRUE(entry->IsOperated());
    EXPECT_FALSE(entry->OnReturn());  // once
    Settle();
    EXPECT_EQ(SceneName(), SceneNames::ENDING);
    EXPECT_EQ(session->Game().CurrentScene(), SceneNames::ENDING);
    // The history had prepared the title for its Back button. Going to the ending makes that load
    // useless, so it is given up.
    EXPECT_TRUE(title->Failed());
}

// ---------------------------------------------------------------- statistics and share

TEST_F(AppFixture, SharingTwiceCapturesOnePictureAndLeavingDeletesIt) {
    Start();
    FakeCapture capture;
    FakeShare share;
    // The fakes are locals of this test, so the platform's pointers to them are cleared again at
    // its end, before the application goes.
    app.Platform().capture = &capture;
    app.Platform().share = &share;
    Show(SceneNames::STAT);
    ASSERT_EQ(SceneName(), SceneNames::STAT);
    ASSERT_TRUE(Tap("stat:share"));
    EXPECT_EQ(share.shares, 0);  // a second after the picture is there
    // Seventy frames are about 1.17 seconds, enough to pass the one second between the picture and
    // the sharing.
    Frames(70);
    EXPECT_EQ(share.shares, 1);
    ASSERT_TRUE(Tap("stat:share"));
    Frames(70);
    // The second push finds the picture already taken and shares that file again.
    EXPECT_EQ(capture.captures, 1);
    EXPECT_EQ(share.shares, 2);
    // The shared text is this Japanese line, although the session runs in English.
    EXPECT_EQ(share.lastText, "今回の到達深度はここ！　#Quendrabask");
    const std::string picture = share.lastPath;
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_NE(picture.find("ScreenShot"), std::string::npos);
    ASSERT_TRUE(Tap("stat:return"));
    EXPECT_EQ(SceneName(), SceneNames::ENDING);
    // The picture lasts as long as the screen that took it, so the path handed to the share
    // service is valid only until the player leaves.
    EXPECT_FALSE(std::filesystem::exists(picture));
    app.Platform().capture = nullptr;
    app.Platform().share = nullptr;
}

// The same with the real SDL host (offscreen, the software renderer) and its own capture and share
// services: the picture is a real PNG of the screen in the game's data folder, and it goes when the
// screen does.
TEST_F(AppFixture, ShareWithTheRealHostWritesAPngOfTheScreenInTheDataFolderAndLeavingDeletesIt) {
    const auto folder = FreshFolder("share");
    Start("en", folder);
    ASSERT_NE(app.Platform().capture, nullptr);
    ASSERT_NE(app.Platform().share, nullptr);
    Show(SceneNames::STAT);
    ASSERT_EQ(SceneName(), SceneNames::STAT);
    ASSERT_TRUE(Tap("stat:share"));
    auto* stat = dynamic_cast<StatScreen*>(app.CurrentScene());
    ASSERT_NE(stat, nullptr);
    // The path is already fixed when the picture is asked for, so it can be read before the file
    // exists.
    const std::string picture = stat->Shot()->ImagePath();
    EXPECT_FALSE(std::filesystem::exists(picture));  // taken when the frame is drawn
    // Frames does not draw, so the capture waits for this explicit render. The frame after it lets
    // the screen go on with the finished picture.
    host.Render(app);
    Frames(1);
    ASSERT_TRUE(std::filesystem::exists(picture)) << picture;
    EXPECT_EQ(std::filesystem::path(picture).parent_path(), folder);
    const std::optional<CanvasPixels> png = ReadPng(picture);
    ASSERT_TRUE(png.has_value());
    const CanvasPixels shown = host.ReadCanvas(app);
    // Only the sizes are compared: the picture must cover the whole canvas, whatever it shows.
    EXPECT_EQ(png->width, shown.width);
    EXPECT_EQ(png->height, shown.height);
    EXPECT_GT(png->width, 0);
    // A second push shares the same file and takes no new picture.
    ASSERT_TRUE(Tap("stat:share"));
    // Another render gives a second capture its chance, had one been asked for; the count of 1
    // below shows that none was.
    host.Render(app);
    EXPECT_EQ(stat->Shot()->Captures(), 1);
    EXPECT_EQ(stat->Shot()->ImagePath(), picture);
    ASSERT_TRUE(Tap("stat:return"));
    EXPECT_EQ(SceneName(), SceneNames::ENDING);
    EXPECT_FALSE(std::filesystem::exists(picture));
}

// ---------------------------------------------------------------- menu and game over

class RunFixture : public AppFixture {
protected:
    // Goes through the real screens from the title to the dungeon. Normal and hard are marked as
    // cleared first, because hard would otherwise be locked. A difficulty other than "hard" starts
    // a normal run.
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
        // The limit of 4000 actions keeps a run that never ends in death from looping for ever;
        // the check after the loop then reports it.
        for (int32_t i = 0; i < 4000; ++i) {
            const HeadlessGame::MainScene* main = session->Game().Main();
            if (!main) {
                ADD_FAILURE() << "left the main scene for " << session->Game().CurrentScene() << " after " << i;
                return false;
            }
            if (main->gameOverResult.IsShown()) break;
            std::vector<std::string> ids = session->ActionIds();
            // Leaves out the menu, which could end the run in another way, and the use of items
            // and all trading, which could prolong it or go round in circles.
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
            // Where the screen has no button for the action, it is given to the rules directly, so
            // the run still goes on.
            if (!screen || !screen->Press(fight != ids.end() ? *fight : ids.front())) session->Act(fight != ids.end() ? *fight : ids.front());
            // Waits until the screen has played the action, at most 600 frames or ten seconds,
            // before the next actions are asked for.
            for (int32_t f = 0; f < 600 && screen && screen->IsBusy(); ++f) Frames(1);
            Frames(1);
        }
        const bool shownNow = session->Game().Main() && session->Game().Main()->gameOverResult.IsShown();
        Settle();
        // Asked for again from the start, because the main scene may be gone once Settle has run.
        // The earlier answer serves only the failure message.
        const bool shown = session->Game().Main() && session->Game().Main()->gameOverResult.IsShown();
        if (!shown) ADD_FAILURE() << "shown before settling " << shownNow << ", scene " << session->Game().CurrentScene() << " " << session->State().dump().substr(0, 300);
        return shown;
    }
    ActionButton* Overlay(const std::string& id) { return flow->FindOverlayButton(id); }
    // Works like Tap but looks at the overlays alone, so a button of the screen beneath with the
    // same id can never stand in for a missing one.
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
    // A point near the edge of the screen, away from the menu's buttons, so that the release means
    // nothing but closing.
    const ui::Vec2 outside{20, 1250};
    // A release in the frame it opened (the one of the press that opened it) keeps it open.
    host.InjectTouch(ui::PointerPhase::Down, outside, 7);
    host.InjectTouch(ui::PointerPhase::Up, outside, 7);
    // The events are delivered without a frame in between, which puts the release in the same
    // frame as the opening.
    host.PumpEvents(app);
    ASSERT_NE(flow->Menu(), nullptr);
    EXPECT_FALSE(flow->Menu()->IsClosed());
    Frames(1);
    ASSERT_NE(flow->Menu(), nullptr);
    host.InjectTouch(ui::PointerPhase::Down, outside, 7);
    Frames(1);
    host.InjectTouch(ui::PointerPhase::Up, outside, 7);
    // The release closes the menu, and the flow has let go of it by the end of these frames, so
    // Menu() is null.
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
    // On hard the menu offers giving up in the place of continuing, so exactly one of the two ids
    // is there.
    EXPECT_EQ(Overlay("menu:continue"), nullptr);
    ASSERT_TRUE(TapOverlay("menu:giveup"));
    ASSERT_NE(Overlay("confirm"), nullptr);
    ASSERT_TRUE(TapOverlay("cancel"));
    EXPECT_EQ(flow->Menu(), nullptr);
    // Cancelling must leave no restart waiting in the rules, since one left there could end the
    // run later.
    EXPECT_FALSE(session->Game().Main()->menu.PendingRestart().has_value());
    EXPECT_EQ(session->Game().MainSceneEntries(), entries);
    flow->OpenMenu();
    Frames(1);
    ASSERT_TRUE(TapOverlay("menu:giveup"));
    ASSERT_TRUE(TapOverlay("confirm"));
    // Giving up starts the run anew by entering the main scene once more. The scene's name stays
    // the same, so only the entry count shows it.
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
    // Both pushes come before the first sharing is due. They still lead to two shares of one
    // picture.
    ASSERT_TRUE(TapOverlay("gameover:share"));
    ASSERT_TRUE(TapOverlay("gameover:share"));
    Frames(70);
    EXPECT_EQ(capture.captures, 1);
    EXPECT_EQ(share.shares, 2);
    const std::string picture = share.lastPath;
    EXPECT_TRUE(std::filesystem::exists(picture));
    const int32_t entries = session->Game().MainSceneEntries();
    ASSERT_TRUE(TapOverlay("gameover:continue"));
    // Continuing enters the main scene anew, which takes the game over screen away, and its
    // picture with it.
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
    // Switched on only after the death, so ads asked for during the run close at once and only the
    // one of the continue is held.
    heldAds.holding = true;
    const int32_t entries = session->Game().MainSceneEntries();
    ASSERT_TRUE(TapOverlay("gameover:continue"));
    for (int32_t i = 0; i < 120 && !heldAds.onClose; ++i) Frames(1);
    ASSERT_TRUE(heldAds.onClose) << "no ad was asked for; the scene is " << SceneName();
    // Two more seconds show that the passage waits for the ad itself and does not move on after
    // some time.
    Frames(120);
    EXPECT_EQ(SceneName(), SceneNames::DUMMY);
    EXPECT_EQ(session->Game().MainSceneEntries(), entries);
    // The callback is taken out of the member before it runs, so a further ad requested during the
    // call could store its own without being cleared afterwards.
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
    // After a death there is no automatic save to go back to, so the title hides its Load button.
    EXPECT_FALSE(Screen()->Root().FindAs<ActionButton>("Load")->visible);
}

TEST_F(RunFixture, TheOptionsOpenFromTheMenuAndComeBackToTheSameRun) {
    StartRun();
    const int32_t entries = session->Game().MainSceneEntries();
    // The whole state is taken before the menu opens, so the comparison covers the way through the
    // menu as well as the options window.
    const nlohmann::json before = session->State();
    flow->OpenMenu();
    Frames(1);
    ASSERT_TRUE(TapOverlay("menu:options"));
    ASSERT_EQ(Showing(), AppFlow::OPTIONS);
    EXPECT_NE(dynamic_cast<MainScreen*>(app.CurrentScene()), nullptr);  // the run stays beneath the window
    ASSERT_TRUE(Tap("options:close"));
    EXPECT_EQ(flow->Window(), nullptr);
    EXPECT_EQ(SceneName(), SceneNames::MAIN);
    EXPECT_EQ(session->Game().MainSceneEntries(), entries);
    // The same adventurer at the same place (only the run's clock went on).
    const nlohmann::json after = session->State();
    EXPECT_EQ(after["player"], before["player"]);
    EXPECT_EQ(after["dungeon"], before["dungeon"]);
    // The door can be pressed again, so the screen beneath takes input once the window is gone.
    EXPECT_NE(dynamic_cast<MainScreen*>(app.CurrentScene())->FindButton("door:left"), nullptr);
}

class RunGolden : public RunFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(RunGolden, TheMenuAndTheGameOverScreenInTheirLanguage) {
    const std::string lang = GetParam();
    StartRun("normal", lang);
    flow->OpenMenu();
    Frames(2);
    ExpectGolden("menu-" + lang);
    // On normal, continue from the menu asks before it acts; cancelling leaves the run as it was,
    // so the same run can then be played to its death.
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
    // The values differ from a fresh start (4 for the maniac level, 17 defeated enemies), so
    // finding them on the other device proves that they came with the file.
    prefs.SetInt(ManiacProgress::KEY_CLEARED_MANIAC, 4);
    StatisticsData run;
    run.enemyDefeated = 17;
    ASSERT_TRUE(session->Game().Persistent().GetHistory().AddData(run, nlohmann::json::object(), true, ""));
    ASSERT_EQ(SceneName(), SceneNames::TITLE) << ::testing::PrintToString(Screen()->OfferedActions());
    ASSERT_TRUE(Tap("title:options")) << ::testing::PrintToString(Screen()->OfferedActions());
    ASSERT_EQ(Showing(), AppFlow::OPTIONS) << ::testing::PrintToString(Screen()->OfferedActions());
    ASSERT_TRUE(Tap("options:export"));
    ASSERT_EQ(Showing(), AppFlow::OPTIONS);
    ASSERT_TRUE(std::filesystem::exists(oldDevice / ProgressTransfer::FILE_PATH))
        << Top().FindAs<ui::Label>("TransferMessage")->text;
    std::filesystem::copy_file(oldDevice / ProgressTransfer::FILE_PATH, newDevice / ProgressTransfer::FILE_PATH);

    // The new device: a game of its own over the fresh folder.
    play::PlaySession fresh(Data(), WithDrawnScreens(play::PlayOptions{12, "en", newDevice}));
    fresh.Preferences().SetInt(AppFlow::KEY_PRIVACY_OK, 1);
    // A second application with its own scenes, sharing the first one's log and host. It is
    // stepped by hand without pumping events, so touches do not reach it and its buttons are
    // pressed through Press.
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
    // One second of frames, enough for the window to finish opening.
    step(60);
    OverWindow* options = otherFlow.Window();
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->IsOpen());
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
        // Half of the file is written back: enough to look like an export at its start, but cut
        // off before its end.
        std::ofstream(newDevice / ProgressTransfer::FILE_PATH, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
    }
    // Set to 6, which differs from the 4 in the file. If the import took over even a part before
    // refusing, the value would fall back to 4.
    fresh.Preferences().SetInt(ManiacProgress::KEY_CLEARED_MANIAC, 6);
    ASSERT_TRUE(options->Press("options:import"));
    const std::string message = options->Root().FindAs<ui::Label>("TransferMessage")->text;
    EXPECT_NE(message.find("Nothing was changed"), std::string::npos) << message;
    EXPECT_EQ(fresh.Preferences().GetInt(ManiacProgress::KEY_CLEARED_MANIAC, 0), 6);
    EXPECT_EQ(fresh.Game().Persistent().GetHistory().GetData().HistoryDatas.size(), 1u);
    // The second application's screens are replaced while its session still exists, as the fixture
    // does for its own. The options pointer must not be used after this.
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
        // Each window is opened over a title shown anew, so no picture depends on the window
        // before it.
        Show(SceneNames::TITLE);
        flow->OpenOver(over);
        Settle();
        ASSERT_EQ(Showing(), over);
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
    // Stored last, so the defeat stands above the win in the picture, and the two show an entry
    // with an adventurer beside one without.
    session->Game().Persistent().GetHistory().AddData(run, adventurer, false, lang == "en" ? "Fell to a Slime on level 2" : "レベル2でスライムに倒された");
    Show(SceneNames::HISTORY);
    Frames(4);
    ExpectGolden("history-" + lang);
    Show(SceneNames::STAT);
    ExpectGolden("stat-" + lang);
    Show(SceneNames::ENDING);
    // About 6.7 seconds, so that the ending is pictured well after it opened.
    for (int32_t i = 0; i < 400; ++i) Frames(1);
    ExpectGolden("ending-" + lang);
}

// The continue passage, held while its full-screen ad shows.
TEST_P(Golden, TheContinuePassageInItsLanguage) {
    const std::string lang = GetParam();
    holdAds = true;
    // Held from the start, because the passage asks for its ad as soon as it shows and would
    // otherwise be gone before the picture is taken.
    heldAds.holding = true;
    Start(lang);
    Show(SceneNames::DUMMY);
    ASSERT_EQ(SceneName(), SceneNames::DUMMY);
    ExpectGolden("dummy-" + lang);
    // Switched off before the callback runs, so an ad asked for on the way to the main scene
    // closes at once.
    heldAds.holding = false;
    if (heldAds.onClose) heldAds.onClose();
    Settle();
    EXPECT_EQ(SceneName(), SceneNames::MAIN);
}

// The notice of a write that failed, over the next screen.
TEST_P(Golden, TheNoticeOfAFailedWriteInItsLanguage) {
    const std::string lang = GetParam();
    Start(lang);
    session->Game().Persistent().GetWriteFailureNotice().Report("SaveData/AutoSave.dat", "disk full");
    ASSERT_TRUE(Tap("title:history"));
    ASSERT_TRUE(app.Notices().IsShowing());
    // Half a second lets the banner come to rest, so the picture does not catch it moving.
    Frames(30);
    ExpectGolden("writefailure-" + lang);
}

INSTANTIATE_TEST_SUITE_P(Languages, Golden, ::testing::Values("en", "jp"), [](const auto& p) { return p.param; });

}  // namespace
}  // namespace qb::presentation::test
