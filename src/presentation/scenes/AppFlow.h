#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <vector>
#include <memory>
#include <string>

#include "host/ui/Application.h"
#include "host/ui/Behaviour.h"
#include "host/ui/SceneManager.h"
#include "play/PlaySession.h"
#include "presentation/main/ActionButton.h"
#include "presentation/scenes/ScreenText.h"
#include "presentation/sound/SoundManager.h"
#include "rules/Defs.h"

namespace qb::presentation {

class MainScreen;
class GameOverPanel;
class MenuPanel;
class OverWindow;

// The app around the run: which drawn screen shows for the scene the one composition of the rules is
// in (one per scene of the scene registry, GameScenes; the privacy notice is the start-up scene's, shown
// before the title until accepted), and the windows of our own over a screen (the options, the
// achievements and the credits). It lives across every change of scene. A screen's button that
// changes the scene fades the cover in at its rate and, at full cover, runs the rules' handler; the
// screen of the new scene then replaces the old one behind the cover, which fades out.
class AppFlow final : public ui::Behaviour {
public:
    static constexpr const char* NAME = "AppFlow";
    // The preference that remembers the accepted privacy notice.
    static constexpr const char* KEY_PRIVACY_OK = "PRIVACY_OK_VER1";
    // The privacy notice is the drawn screen of the start-up scene.
    static constexpr const char* PRIVACY = "startup";
    // The windows of our own over a screen.
    static constexpr const char* OPTIONS = "options";
    static constexpr const char* ACHIEVEMENTS = "achievements";
    static constexpr const char* CREDITS = "credits";

    struct Options {
        std::filesystem::path catalogueDir;  // where text/Screens.json is
        // The game's data folder on disk (screenshots, the export file); empty keeps them in memory only.
        std::filesystem::path saveDir;
        // Opens the rewarded-video window of the advertisements over a screen (InGameShopUI::Open);
        // the title's button is hidden without one.
        std::function<void(ui::Node& parent)> openRewardWindow;
        // The sound manager: a button's `select`, and the volumes applied as a slider moves. Silent
        // when null.
        SoundManager* sound = nullptr;
        // Where the session's record goes (the lines of `play --record`): every action of the scenes
        // around the run and of the panels over the main scene, and every option changed, each with the
        // digest of the state once it has settled. None when null.
        std::ostream* record = nullptr;
    };

    AppFlow(ui::Application& app, play::PlaySession& session, Options options);
    ~AppFlow() override;

    // Registers a drawn screen for every scene of the game's scene registry (GameScenes), under the
    // registry's names. A drawn screen for a scene the
    // registry does not know is an error (std::invalid_argument naming it).
    void RegisterScenes();
    // Throws std::invalid_argument for the first of these scene names the registry does not know.
    static void CheckDrawnScenes(const std::vector<std::string>& drawn);
    // The first screen: the privacy notice until it has been accepted once, else the title.
    void Begin();

    void Update(float dt) override;

    // The drawn screen that should be showing now.
    std::string WantedScene() const;
    // Loads the wanted screen if another is showing: at once (behind a full cover) or with a fade. A
    // screen preloaded for it is the one shown; a preloaded screen not wanted is given up.
    void Sync(bool immediate);
    // Loads a screen in the background, its activation held, for the current screen's way out (the
    // history's title): the next change to that scene shows it.
    void Preload(const std::string& scene);
    const std::shared_ptr<ui::LoadOperation>& Preloaded() const { return preloaded; }
    // Changes scene from a screen's button: fades the cover in at `rate`, runs `atCover` (the rules'
    // handler) at full cover, lets the rules settle and shows the new scene's screen.
    bool Leave(float rate, std::function<void()> atCover);
    // Carries out an action of the play protocol (the one the button stands for) and records it.
    void Act(const std::string& actionId);
    // Changes scene by an action of the play protocol: the cover fades in at `rate`, the action is
    // carried out (and the rules settle) at full cover, and the new scene's screen is shown.
    bool LeaveBy(float rate, const std::string& actionId);
    // Writes an option or a setting as the play protocol's `set` does, and records it.
    void Set(const std::string& key, const nlohmann::json& value);
    // A window over the current screen (OPTIONS, ACHIEVEMENTS, CREDITS), opened and closed with the
    // window animation; the screen beneath stays as it was.
    void OpenOver(const std::string& windowName);
    void CloseOver();
    // Behind a full cover already: the privacy notice and any window go at once.
    void CloseOverNow();
    // The window open over the screen, if any (also while it closes).
    OverWindow* Window() { return window.get(); }
    // The screen shown before the current one.
    const std::string& PreviousScene() const { return previous; }
    const std::string& Over() const { return over; }
    void AcceptPrivacy();

    play::PlaySession& Session() { return session; }
    ui::Application& App() { return app; }
    const ScreenText& Text() const { return *text; }
    const Options& Settings() const { return options; }
    Defs::LANGUAGE Language() const;
    const std::string& T(ScreenText::ID id) const { return text->Get(id, Language()); }
    std::string F(ScreenText::ID id, std::initializer_list<std::string> values) const {
        return text->Format(id, Language(), values);
    }
    // Shows the notice of a failed save or history write, once, in the current language.
    void ShowWriteFailure();

    // The in-run menu over the main scene (the main screen's menu button opens it).
    void OpenMenu();
    MenuPanel* Menu() { return menu.get(); }
    GameOverPanel* GameOver() { return gameOver.get(); }
    // A button of the panels drawn over the main scene (game over, menu), if one carries the action.
    ActionButton* FindOverlayButton(const std::string& id);

    // Heard when a main scene screen is made (the autoplayer drives it).
    std::function<void(MainScreen&)> onMainScreen;

private:
    ui::Application& app;
    play::PlaySession& session;
    Options options;
    std::unique_ptr<ScreenText> text;
    std::string over;  // the privacy notice, over the title until accepted
    std::unique_ptr<OverWindow> window;
    void UpdatePanels();
    std::unique_ptr<GameOverPanel> gameOver;
    bool waitedForAd = false;  // an ad was showing at the last frame
    std::unique_ptr<MenuPanel> menu;
    std::string previous;
    std::string pending;  // a screen asked for and not yet showing
    std::shared_ptr<ui::LoadOperation> preloaded;
    void Record(nlohmann::json request);
    void WriteRecords();
    // Requests carried out while a full-screen ad holds the game: recorded once it has closed and the
    // game has gone on, as a replay (which has no ads) reaches that state in one request.
    std::vector<nlohmann::json> unrecorded;
};

// The flow of the application, found by name among the persistent behaviours.
AppFlow* FindAppFlow(ui::Application& app);

}  // namespace qb::presentation
