#pragma once

#include "battle/IBattlePresentation.h"
#include "battle/ICharacterObserver.h"
#include "dungeon/IDungeonAdvanceEffect.h"
#include "dungeon/IDungeonButtonUI.h"
#include "dungeon/IDungeonChangeEffect.h"
#include "economy/IRewardChoiceUI.h"
#include "economy/IShopWindow.h"
#include "economy/ITouchScreenUI.h"
#include "events/IEnemyInfoPanel.h"
#include "events/IEventWindow.h"
#include "text/ITipsUI.h"

namespace qb {

class MainSceneManagers;

// The screens of the main scene as its managers talk to them: the battle, the door plates, the event
// window, the reward and shop windows, the touch overlay, the enemy panel, the tips window and the relic
// bar. The slot buttons are drawn over the slot rules the screens are made with
// (MainSceneManagers::ScreenContext::slotGroups), which the managers switch themselves. The headless
// screens (HeadlessMainSceneScreens) and the drawn ones (ShownMainSceneScreens over headless ones, which
// keep what they record) both implement it, so one composition of the managers serves both.
class IMainSceneScreens {
public:
    virtual ~IMainSceneScreens() = default;

    virtual IBattlePresentation& BattleUI() = 0;
    virtual IDungeonButtonUI& DungeonButtonUI() = 0;
    virtual IDungeonAdvanceEffect& DungeonAdvanceEffect() = 0;
    virtual IDungeonChangeEffect& DungeonChangeEffect() = 0;
    virtual IEventWindow& EventWindow() = 0;
    virtual IEnemyInfoPanel& InfoPanel() = 0;
    virtual IRewardChoiceUI& RewardChoiceUI() = 0;
    virtual IShopWindow& ShopWindow() = 0;
    virtual ITouchScreenUI& TouchScreen() = 0;
    // Null when the scene shows no tips.
    virtual ITipsUI* TipsWindow() = 0;
    // The relic bar, told whenever the adventurer's relics change and after a load; null when the
    // scene shows none.
    virtual ICharacterObserver* RelicBar() { return nullptr; }

    // Called once every manager has been made: the screens take the managers their buttons report to.
    virtual void Attach(MainSceneManagers& managers) = 0;
};

}  // namespace qb
