/*
 * Joins the main scene's managers to the menu, the balloon and the game-over screen, and decides
 * when a defeat is shown. The constructor lends the balloon and the relic bar to the managers as
 * plain pointers, and the destructor takes them back.
 */
#include "flow/MainSceneRules.h"

namespace qb {

MainSceneRules::MainSceneRules(const Services& s, const MainSceneManagers::ScreensFactory& makeScreens)
    : managers(s.managers, makeScreens),
      balloon({s.managers.texts.InstructionBalloonTable(), managers.GetLanguage(),
               s.managers.soundEffects ? *s.managers.soundEffects : static_cast<ISoundEffectComponent&>(silent)}),
      menuChanges({s.scenes, s.managers.persistent.GetSaveLoadManager(), managers.GetPlayerManager()}),
      menu({menuChanges, managers.GetPlayerManager(), s.gameOverTexts, balloon,
            s.menuClosesTips ? managers.GetScreens().TipsWindow() : nullptr}),
      gameOver({s.scenes, managers.GetPlayerManager()}),
      gameOverResult({s.gameOverTexts, managers.GetLanguage(), s.history, s.managers.persistent.GetStatisticsManager(),
                      managers.GetPlayerManager(), managers.GetDungeonManager(), s.managers.catalogues.GetDungeonData(),
                      managers.GetBattleManager()}) {
    managers.GetSlotGroups().GetLinks().balloon = &balloon;
    if (ICharacterObserver* bar = managers.GetScreens().RelicBar()) {
        managers.GetPlayerManager().SetRelicIconUI(bar);
        managers.GetPlayerObjManager().SetRelicIconUI(bar);
    }
}

// Runs before any member is destroyed. The balloon goes before managers, so the slot buttons would
// otherwise keep a pointer to a dead object for a while.
MainSceneRules::~MainSceneRules() {
    managers.GetSlotGroups().GetLinks().balloon = nullptr;
    managers.GetPlayerManager().SetRelicIconUI(nullptr);
    managers.GetPlayerObjManager().SetRelicIconUI(nullptr);
}

bool MainSceneRules::ShowGameOverIfDue() {
    // IsShown makes repeated calls harmless: while the screen is up, SetData does not run again.
    if (!managers.GetBattleManager().IsPlayerDead() || gameOverResult.IsShown()) return false;
    gameOverResult.SetData();
    return true;
}

}  // namespace qb
