#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "host/ui/Scene.h"
#include "play/PlaySession.h"
#include "presentation/battle/BattleScreen.h"
#include "presentation/dungeon/DungeonScreen.h"
#include "presentation/hands/HandsUI.h"
#include "presentation/main/ActionButton.h"
#include "presentation/main/ScreenContext.h"
#include "presentation/panels/CombatantPanels.h"
#include "presentation/shared/Windows.h"

namespace qb::presentation {

class DrawnMainSceneScreens;

// The main scene as a player sees it: the top bar, the view with the enemy or the door plates, the two
// combatant panels, the fight button with its preview box, the slots, and the windows over the view.
// It draws the one composition of the rules held by the play session, whose main scene shows itself on
// drawn screens (DrawnMainSceneScreens, made by the factory the session is given) that tell this screen's
// parts, and reports presses: every button
// that stands for an action of the play protocol carries its identifier and, when pressed, carries out
// that action of the session, so a run played here can be replayed headless step for step. Scenes
// without their own screens yet (title, ending, statistics, history) show their actions in a window.
class MainScreen final : public ui::Scene {
public:
    static constexpr const char* NAME = "main scene";

    MainScreen(ui::Application& app, play::PlaySession& session, uint64_t cosmeticSeed = 7);
    ~MainScreen() override;

    void Build() override;
    void Start() override;
    void Update(float dt) override;
    void FixedUpdate() override;
    bool IsAnimating() const override;
    bool OnBack() override;

    // Carries out the action of a button as its press does; false when no button offers it now.
    bool Press(const std::string& id);
    // An action's steps are still being shown (its end has not yet been settled).
    bool IsBusy() const;
    // The actions whose buttons are shown and can be pressed now.
    std::vector<std::string> OfferedActions() const;
    // The visible button carrying this action, if any.
    ActionButton* FindButton(const std::string& id);
    // The button that puts away the window that covers the screen and is no action of the rules (the
    // enemy information window), while one is open; null otherwise.
    ui::Button* CloseButtonOfCoveringWindow();
    // Heard once an action has been carried out and its steps have played to their end.
    std::function<void(const std::string& id)> onActionDone;
    DungeonScreen* Dungeon() { return dungeon.get(); }
    // The menu button opens this menu instead of the window's list of menu actions when it answers true.
    std::function<bool()> onMenu;
    // Every localizing element shows the language now set.
    void ApplyLanguage();

    play::PlaySession& Session() { return session; }
    const ScreenContext& Context() const { return context; }
    BattleScreen* Battle() { return battle.get(); }
    PlayerUI* Player() { return playerUI.get(); }
    EnemyUI* EnemyPanel() { return enemyUI.get(); }
    EnemyInfoUI* Info() { return infoUI.get(); }
    InfoManager* Infos() { return infoManager.get(); }
    InstructionBalloon* Balloon() { return balloon.get(); }
    HandsUI* Hands() { return hands.get(); }
    TipsUI* Tips() { return tips.get(); }
    LCContainer& Localize() { return localize; }
    // Opens the balloon that explains an effect icon.
    void ExplainEffect(const BuffIconRow::Icon& icon);

private:
    void BuildRun();
    void ReleaseBattle();
    void RefreshButtons();
    void RefreshWindow(const std::vector<std::string>& ids);
    void RefreshSlots();
    void FinishAction();
    bool IsFixedAction(const std::string& id) const;
    // A battle's steps or a level change are still being shown: the action is not yet settled.
    bool IsShowingSteps() const;
    void OpenBossInfo();
    void WakeForFlash();

    play::PlaySession& session;
    std::mt19937 cosmetic;
    LCContainer localize;
    ScreenContext context;
    const HeadlessGame::MainScene* shownMain = nullptr;
    // The drawn screens of the scene shown, while it lasts.
    DrawnMainSceneScreens* drawn = nullptr;
    // The entry of the main scene shown: a continued run may be made where the last one was.
    int32_t shownEntry = -1;
    bool IsShown(const HeadlessGame::MainScene* main) const {
        return main == shownMain && session.Game().MainSceneEntries() == shownEntry;
    }

    ui::Node* camera = nullptr;
    ui::Node* windows = nullptr;
    std::unique_ptr<PlayerUI> playerUI;
    std::unique_ptr<EnemyUI> enemyUI;
    std::unique_ptr<TopInfoUI> topInfo;
    std::unique_ptr<BattleScreen> battle;
    std::unique_ptr<DungeonScreen> dungeon;
    std::unique_ptr<ScreenWindow> actionWindow;
    std::unique_ptr<InstructionBalloon> balloon;
    std::unique_ptr<HandsUI> hands;
    std::unique_ptr<TipsUI> tips;
    std::unique_ptr<EnemyInfoUI> infoUI;
    std::unique_ptr<InfoManager> infoManager;
    std::vector<std::unique_ptr<ILocalize>> localizers;
    ActionButton* fight = nullptr;
    ActionButton* bossButton = nullptr;
    ActionButton* menuButton = nullptr;
    ui::Node* corridor = nullptr;
    ui::Node* windowShade = nullptr;

    std::vector<std::string> offered;  // the session's legal actions, as last read
    std::vector<std::string> windowIds;
    bool menuOpen = false;
    std::optional<std::string> pending;  // an action whose steps are playing
    bool waitedForAd = false;            // a full-screen ad was showing at the last frame
    bool flashWake = false;
    // The clock of the coming damage's flashing: the frames' time, and a wait's whole length after a
    // wake for the flash.
    double flashClock = 0.0;
    Defs::LANGUAGE shownLanguage = Defs::LANGUAGE::en;
};

}  // namespace qb::presentation
