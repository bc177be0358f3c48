/*
 * Keeps the drawn screen in step with the scene the rules are in. Each frame Update lets Sync
 * compare WantedScene with the current screen and start a change if they differ, with pending
 * keeping it from being asked for twice. Buttons change scene through Leave or LeaveBy, which run
 * the rules at full cover and then Sync at once. Act and Set also queue a record of each request,
 * written with the state's digest when no ad holds the game. RegisterScenes has to come before
 * Begin, since Sync ignores a scene without a registered screen.
 */
#include "presentation/scenes/AppFlow.h"

#include "flow/GameScenes.h"
#include "flow/SceneNames.h"

#include <map>
#include <stdexcept>
#include "host/ui/SceneFader.h"
#include "host/ui/SceneManager.h"
#include "persistence/GameEnvironment.h"
#include "play/RunRecord.h"
#include "presentation/main/MainScreen.h"
#include "presentation/scenes/RunOverlays.h"
#include "presentation/scenes/Screens.h"

namespace qb::presentation {

// The text is loaded from the member options, since flowOptions has been moved from by then; this
// relies on options being declared before text.
AppFlow::AppFlow(ui::Application& application, play::PlaySession& playSession, Options flowOptions)
    : Behaviour(NAME),
      app(application),
      session(playSession),
      options(std::move(flowOptions)),
      text(std::make_unique<ScreenText>(options.catalogueDir)) {}

// Defined here because the header only forward-declares the window and panel types, and their
// unique_ptr members need the complete types to delete them.
AppFlow::~AppFlow() = default;

// Null when no persistent behaviour has the name, or when the one found is of another type.
AppFlow* FindAppFlow(ui::Application& app) { return dynamic_cast<AppFlow*>(app.FindPersistent(AppFlow::NAME)); }

// Read from the preferences at each call, so a language change reaches the next text asked for. A
// value other than English gives Japanese.
Defs::LANGUAGE AppFlow::Language() const {
    const GameEnvironment env(session.Preferences(), session.Device());
    return env.GetValue(GameEnvironment::EnvID::language) == static_cast<int32_t>(Defs::LANGUAGE::en) ? Defs::LANGUAGE::en
                                                                                                    : Defs::LANGUAGE::jp;
}

void AppFlow::CheckDrawnScenes(const std::vector<std::string>& drawn) {
    for (const std::string& name : drawn)
        if (!GameScenes::Knows(name))
            throw std::invalid_argument("AppFlow: a drawn screen is given for the scene \"" + name +
                                        "\", which the game's scene registry (GameScenes) does not know");
}

void AppFlow::RegisterScenes() {
    using Factory = std::function<std::unique_ptr<ui::Scene>(ui::Application&)>;
    // T cannot be deduced from the argument, hence the explicit operator() calls below. The
    // factory holds its own copy of the name and a plain pointer to this flow, which must outlive
    // its use.
    const auto make = [this]<class T>(std::string_view sceneName) {
        return std::pair<std::string, Factory>{
            std::string(sceneName), [this, scene = std::string(sceneName)](ui::Application& a) { return std::make_unique<T>(scene, a, *this); }};
    };
    // The drawn screen of each scene of the rules.
    std::map<std::string, Factory> drawn{
        make.operator()<PrivacyScreen>(SceneNames::START_UP),   make.operator()<TitleScreen>(SceneNames::TITLE),
        make.operator()<SettingScreen>(SceneNames::GAME_SETTING), make.operator()<GameStartScreen>(SceneNames::GAME_START),
        make.operator()<ContinueScreen>(SceneNames::DUMMY),      make.operator()<EndingScreen>(SceneNames::ENDING),
        make.operator()<StatScreen>(SceneNames::STAT),           make.operator()<HistoryScreen>(SceneNames::HISTORY),
    };
    drawn.emplace(std::string(SceneNames::MAIN), [this](ui::Application& a) -> std::unique_ptr<ui::Scene> {
        auto screen = std::make_unique<MainScreen>(a, session);
        screen->onMenu = [this] {
            OpenMenu();
            return true;
        };
        // Called after onMenu is set and before the screen is handed over, so a listener gets a
        // screen already wired to the menu.
        if (onMainScreen) onMainScreen(*screen);
        return screen;
    });
    std::vector<std::string> names;
    for (const auto& entry : drawn) names.push_back(entry.first);
    // Checked before the first Register call, so an unknown name throws with no screen registered.
    CheckDrawnScenes(names);
    ui::SceneManager& scenes = app.Scenes();
    // A screen for every scene the registry knows, under the registry's name.
    for (const std::string& registered : GameScenes::Names())
        if (const auto it = drawn.find(registered); it != drawn.end()) scenes.Register(registered, it->second);
}

// A missing preference reads as 0 and counts as not accepted. The first screen is loaded without a
// fade.
void AppFlow::Begin() {
    if (session.Preferences().GetInt(KEY_PRIVACY_OK, 0) != 1) over = PRIVACY;
    Sync(true);
}

// Writes the preference only: over still names the notice, which stays the wanted screen until
// CloseOverNow.
void AppFlow::AcceptPrivacy() { session.Preferences().SetInt(KEY_PRIVACY_OK, 1); }

std::string AppFlow::WantedScene() const {
    if (!over.empty()) return over;
    return session.Game().CurrentScene();
}

// Holds one screen at a time, so an earlier one is given up. It stays inactive until Sync releases
// it or passes it to the fader.
void AppFlow::Preload(const std::string& scene) {
    if (preloaded) app.Scenes().GiveUp(preloaded);
    preloaded = app.Scenes().LoadSceneAsync(scene);
    preloaded->allowSceneActivation = false;
}

void AppFlow::Sync(bool immediate) {
    const std::string want = WantedScene();
    const ui::Scene* current = app.CurrentScene();
    // An operation that is done or has failed is of no more use; after a failure the scene is
    // loaded in the ordinary way below.
    if (preloaded && (preloaded->IsDone() || preloaded->Failed())) preloaded.reset();
    if (current && current->Name() == want) {
        pending.clear();
        return;
    }
    // Sync runs each frame, so without the pending test the same change would be requested again
    // until its screen shows.
    if (pending == want || !app.Scenes().IsRegistered(want)) return;
    // A screen loaded ahead for another way out would keep this one waiting behind it.
    if (preloaded && preloaded->SceneName() != want) {
        app.Scenes().GiveUp(preloaded);
        preloaded.reset();
    }
    previous = current ? current->Name() : std::string();
    // For callers behind a full cover, and for the first screen. A preloaded operation left at
    // this point is for the wanted scene, so it only needs releasing.
    if (immediate) {
        if (preloaded) preloaded->allowSceneActivation = true;
        else app.Scenes().LoadScene(want);
        preloaded.reset();
        pending = want;
    } else if (!app.Fader().IsFading() && !app.Scenes().IsLoadingActively()) {
        // A change the rules made by themselves (the menu, the game over, the end of a won run).
        const bool fading = preloaded ? app.Fader().FadeToLoaded(preloaded, 3.0f) : app.Fader().FadeToScene(want, 3.0f);
        if (fading) {
            pending = want;
            preloaded.reset();
        } else {
            previous.clear();
        }
    }
}

void AppFlow::Update(float) {
    // A full-screen ad of the continue passage has closed: the rules go on, on the frame after it (the
    // main screen does the same for the change of level).
    const bool waitingForAd = session.Game().IsWaitingForAd();
    // Acts only on the frame where the wait ends: for true, true, false it settles once, on the
    // third. It comes before WriteRecords so that the digest is taken after the rules have gone
    // on.
    if (waitedForAd && !waitingForAd && dynamic_cast<MainScreen*>(app.CurrentScene()) == nullptr) {
        app.Boundary().Run("going on after an ad", [&] { session.Settle(); });
    }
    if (!waitingForAd) WriteRecords();
    waitedForAd = waitingForAd;
    const ui::Scene* current = app.CurrentScene();
    if (current && current->Name() == pending) pending.clear();
    // The notice waits until a screen shows and no cover hides it.
    if (!app.Fader().IsFading()) ShowWriteFailure();
    Sync(false);
    UpdatePanels();
    if (window) {
        window->Update();
        // CloseOver only starts the closing; the window is kept and updated until it reports that
        // it is gone.
        if (window->IsGone()) window.reset();
    }
}

// Looks at both the drawn screen and the rules' main scene, as the rules change at full cover
// before the new screen replaces the old one.
void AppFlow::UpdatePanels() {
    const bool onMain = dynamic_cast<MainScreen*>(app.CurrentScene()) != nullptr;
    const HeadlessGame::MainScene* main = session.Game().Main();
    const bool dead = onMain && main && main->gameOverResult.IsShown();
    if (dead && !gameOver && !app.Fader().IsFading()) gameOver = std::make_unique<GameOverPanel>(app, *this, app.Overlay());
    if (!dead && gameOver) gameOver.reset();
    if (menu) {
        menu->Tick();
        if (menu->IsClosed() || !onMain || !main) menu.reset();
    }
}

void AppFlow::OpenMenu() {
    if (menu || gameOver || app.Fader().IsFading() || !session.Game().Main()) return;
    menu = std::make_unique<MenuPanel>(app, *this, app.Overlay());
}

// An open window answers alone, even with null, so buttons beneath it are not found. A menu opened
// before the death can coexist with the game over panel, hence the fall through to it.
ActionButton* AppFlow::FindOverlayButton(const std::string& id) {
    if (window && window->IsOpen()) return window->FindButton(id);
    if (gameOver)
        if (ActionButton* b = gameOver->FindButton(id)) return b;
    if (menu) return menu->FindButton(id);
    return nullptr;
}

// Recorded after the action, so the digest describes its result, and an action that throws leaves
// no record.
void AppFlow::Act(const std::string& actionId) {
    session.Act(actionId);
    Record({{"cmd", "act"}, {"action", actionId}});
}

void AppFlow::Set(const std::string& key, const nlohmann::json& value) {
    session.Set(key, value);
    Record({{"cmd", "set"}, {"key", key}, {"value", value}});
}

void AppFlow::Record(nlohmann::json request) {
    if (!options.record) return;
    unrecorded.push_back(std::move(request));
    if (!session.Game().IsWaitingForAd()) WriteRecords();
}

// Requests held back during an ad share one digest: two of them give two lines with the same
// state. The flush keeps written lines from waiting in the stream's buffer.
void AppFlow::WriteRecords() {
    if (!options.record || unrecorded.empty()) return;
    const std::string digest = session.Digest();
    for (nlohmann::json& request : unrecorded) *options.record << play::RunRecord::StepLine({std::move(request), true, digest}) << '\n';
    options.record->flush();
    unrecorded.clear();
}

// Returns false and does nothing during a fade, so a second tap cannot run the action twice. The
// id is captured by copy because the callback runs later, at full cover.
bool AppFlow::LeaveBy(float rate, const std::string& actionId) {
    if (app.Fader().IsFading()) return false;
    // The action settles the rules itself, exactly as the same request does in a replay.
    return app.Fader().FadeWithCallback(
        [this, actionId] {
            Act(actionId);
            Sync(true);
        },
        rate);
}

bool AppFlow::Leave(float rate, std::function<void()> atCover) {
    if (app.Fader().IsFading()) return false;
    return app.Fader().FadeWithCallback(
        [this, fn = std::move(atCover)] {
            // What changes the rules settles them itself (an action, a jump); a screen of our own changes
            // nothing, and lets no time pass in the rules, or a record of the game would not replay.
            if (fn) fn();
            // Immediate because the cover is already up; Sync(false) would want a fade of its own.
            // An empty atCover leaves just this change of screen.
            Sync(true);
        },
        rate);
}

void AppFlow::OpenOver(const std::string& windowName) {
    // A window of this name that is already closing does not count, and is replaced by a new one.
    if (window && window->Name() == windowName && window->IsOpen()) return;
    if (app.Fader().IsFading()) return;
    std::unique_ptr<OverWindow> made;
    if (windowName == OPTIONS) made = std::make_unique<OptionsWindow>(windowName, app, *this);
    else if (windowName == ACHIEVEMENTS) made = std::make_unique<AchievementsWindow>(windowName, app, *this);
    else if (windowName == CREDITS) made = std::make_unique<CreditsWindow>(windowName, app, *this);
    else throw std::invalid_argument("AppFlow: no window named \"" + windowName + "\"");
    // The old window is replaced only once the new one is built, so an unknown name throws and
    // leaves it in place.
    window = std::move(made);
    window->Open();
}

void AppFlow::CloseOver() {
    if (window) window->Close();
}

void AppFlow::CloseOverNow() {
    over.clear();
    window.reset();
}

void AppFlow::ShowWriteFailure() {
    WriteFailureNotice& notice = session.Game().Persistent().GetWriteFailureNotice();
    if (!notice.HasNotice()) return;
    app.ShowNotice(F(ScreenText::ID::WriteFailed, {notice.FileName()}), 6.0);
    // Cleared after the file name has been read, so each failure is shown once and not on every
    // frame.
    notice.Clear();
}

}  // namespace qb::presentation
