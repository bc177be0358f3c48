#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flow/ContinueManager.h"
#include "flow/EndingManager.h"
#include "flow/EndingRoute.h"
#include "flow/FadeInNormalText.h"
#include "flow/GameStartManager.h"
#include "flow/HistorySceneChanges.h"
#include "flow/IInterstitialAdComponent.h"
#include "flow/ISceneRules.h"
#include "flow/PersistentComponents.h"
#include "flow/SceneChanger.h"
#include "flow/SettingUI.h"
#include "flow/StatsSceneChanges.h"
#include "flow/TitleUI.h"
#include "host/services/ILog.h"
#include "host/services/IPreferenceStore.h"
#include "host/services/ISceneLoader.h"

namespace qb {

// The one registry from a scene's name to the rule objects of that scene (privacy, title, settings,
// start, main, continue, ending, statistics, history): the rules of the scene that has just become
// current are made and started, those of the scene before are dropped. The headless game, the tools,
// the lifecycle tests and the drawn game all enter scenes through it, so the wiring of the scenes exists
// once. The main scene is made by the factory the front end gives (its managers over that front end's
// screens); a front end's screens of the other scenes attach to the rules when `onEntered` tells them.
class GameScenes {
public:
    struct Parts {
        SceneChanger& scenes;
        PersistentComponents& persistent;
        EndingRoute& endingRoute;
        IPreferenceStore& preferences;
        ILog& log;
        IInterstitialAdComponent& ads;
    };
    // Makes and starts the main scene's rules when the main scene becomes current.
    using MainSceneFactory = std::function<std::unique_ptr<ISceneRules>()>;

    // The ending's rules: the buttons and the fading text.
    struct Ending {
        Ending(SceneChanger& scenes, PersistentComponents& persistent);
        EndingManager manager;
        FadeInNormalText text;
    };

    // Every scene the registry knows, in the order of a first game through them: the start-up scene
    // (the privacy notice, which has no rules of its own), the title, the settings, the start screen,
    // the main scene, the continue passage, the ending, the statistics and the history. A front end
    // shows a screen for each of these and for no other.
    static const std::vector<std::string>& Names();
    static bool Knows(std::string_view name);

    GameScenes(const Parts& parts, MainSceneFactory makeMainScene);
    ~GameScenes();
    GameScenes(const GameScenes&) = delete;
    GameScenes& operator=(const GameScenes&) = delete;

    // The scene of that name has become current (the scene loader's activation): the rules of the
    // scene before are dropped, then this scene's are made and started. A name without rules of its
    // own (the privacy notice's "startup"), or one the registry does not know, leaves none.
    void Enter(const std::string& name);
    // Drops the current scene's rules.
    void LeaveAll();
    // One frame of the current scene's rules: the continue scene's fade and the ending's text.
    void Update();
    // A change of scene the current rules began is still being prepared (the continue scene's
    // advertisement, the ending's transition): frames must go on before the scene settles.
    bool IsBusy() const;
    // The loads the current scene holds, activation held, for its own way out (the history's title,
    // the start screen's and the continue scene's main scene). A scene left any other way must have
    // them given up, or they keep every later load waiting behind them.
    std::vector<std::shared_ptr<ISceneLoad>> HeldLoads() const;

    // Called after a scene's rules have been made and started, and before they are dropped: where a
    // drawn front end attaches and detaches its screens of that scene.
    std::function<void(const std::string& name)> onEntered;
    std::function<void(const std::string& name)> onLeaving;

    const std::string& Current() const { return current; }
    int32_t MainSceneEntries() const { return mainSceneEntries; }

    TitleUI* Title() { return title.get(); }
    SettingUI* Setting() { return setting.get(); }
    GameStartManager* GameStart() { return gameStart.get(); }
    ISceneRules* Main() { return main.get(); }
    const ISceneRules* Main() const { return main.get(); }
    // The main scene's rules as the type the factory makes (T must be that type); null in another scene.
    template <typename T>
    T* MainAs() { return static_cast<T*>(main.get()); }
    template <typename T>
    const T* MainAs() const { return static_cast<const T*>(main.get()); }
    ContinueManager* Continue() { return continueScene.get(); }
    const ContinueManager* Continue() const { return continueScene.get(); }
    Ending* GetEnding() { return ending.get(); }
    StatsSceneChanges* Stat() { return stat.get(); }
    HistorySceneChanges* History() { return history.get(); }

private:
    struct Entry {
        std::string_view name;
        void (GameScenes::*enter)();
    };
    // The one table of the scenes: each name with what entering it makes.
    static const Entry ENTRIES[];
    void EnterStartUp() {}
    void EnterTitle();
    void EnterSetting();
    void EnterGameStart();
    void EnterMain();
    void EnterContinue();
    void EnterEnding();
    void EnterStat();
    void EnterHistory();

    Parts parts;
    MainSceneFactory makeMain;
    std::string current;
    std::unique_ptr<TitleUI> title;
    std::unique_ptr<SettingUI> setting;
    std::unique_ptr<GameStartManager> gameStart;
    std::unique_ptr<ISceneRules> main;
    std::unique_ptr<ContinueManager> continueScene;
    std::unique_ptr<Ending> ending;
    std::unique_ptr<StatsSceneChanges> stat;
    std::unique_ptr<HistorySceneChanges> history;
    int32_t mainSceneEntries = 0;
};

}  // namespace qb
