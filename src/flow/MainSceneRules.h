#pragma once

#include <memory>

#include "flow/GameOverResult.h"
#include "flow/GameOverSceneChanges.h"
#include "flow/GameOverText.h"
#include "flow/ISceneRules.h"
#include "flow/MainSceneManagers.h"
#include "flow/MenuSceneChanges.h"
#include "flow/MenuUI.h"
#include "flow/SceneChanger.h"
#include "persistence/HistorySaveLoad.h"
#include "text/InstructionBalloonManager.h"

namespace qb {

// The main scene for every front end: its managers over the screens the front end makes, and the rules
// of what those screens show beside them: the in-run menu, the game-over screen, the description
// balloon, the tips window and the relic bar. The headless game, the tools and the drawn game each make
// one of these when the main scene becomes current; they differ only in the screens.
class MainSceneRules : public ISceneRules {
public:
    struct Services {
        MainSceneManagers::Services managers;
        SceneChanger& scenes;
        const GameOverText& gameOverTexts;  // the game-over screen's and the menu's words
        HistorySaveLoad& history;
        // Whether opening the menu closes the tips window, as the drawn menu does. The headless game
        // has always left it open, and its recorded sessions depend on that.
        bool menuClosesTips = true;
    };

    MainSceneRules(const Services& services, const MainSceneManagers::ScreensFactory& makeScreens);
    ~MainSceneRules() override;
    MainSceneRules(const MainSceneRules&) = delete;
    MainSceneRules& operator=(const MainSceneRules&) = delete;

    // When the scene starts (MainSceneManagers::Start).
    void Start() { managers.Start(); }

    // The adventurer's defeat has been played to its end (the battle view's result step): the game-over
    // screen shows, its record made and the run written to the history once per showing. False when
    // there is no defeat to show, or it is shown already.
    bool ShowGameOverIfDue();
    bool IsGameOverShown() const { return gameOverResult.IsShown(); }

    IMainSceneScreens& Screens() { return managers.GetScreens(); }

private:
    // Plays nothing: for a composition given no sound effects. Made before the parts below that hold it.
    struct SilentEffects final : ISoundEffectComponent {
        void PlaySE(SE) override {}
        void PlaySE(Defs::BATTLE_MOTION) override {}
    };
    SilentEffects silent;

public:
    MainSceneManagers managers;
    // The description balloon shared by the slot, reward, shop and relic buttons and the menu.
    InstructionBalloonManager balloon;
    MenuSceneChanges menuChanges;
    MenuUI menu;
    GameOverSceneChanges gameOver;
    GameOverResult gameOverResult;

};

}  // namespace qb
