#include "flow/HeadlessMainSceneScreens.h"

#include <memory>

namespace qb {

HeadlessMainSceneScreens::HeadlessMainSceneScreens(const MainSceneManagers::ScreenContext& context)
    : battle(context.modal),
      reward(touch),
      shop(touch),
      choiceButtons(context.playerManager, context.playerObjManager, context.gate) {}

MainSceneManagers::ScreensFactory HeadlessMainSceneScreens::Factory() {
    return [](const MainSceneManagers::ScreenContext& context) -> std::unique_ptr<IMainSceneScreens> {
        return std::make_unique<HeadlessMainSceneScreens>(context);
    };
}

void HeadlessMainSceneScreens::Attach(MainSceneManagers& managers) {
    battle.AttachController(managers.GetBattleManager());
    eventWindow.Attach(managers.GetEventManager());
    reward.Attach(managers.GetRewardManager());
    shop.Attach(managers.GetShopManager().GetShopUI());
    HeadlessChoiceButtons::Links& links = choiceButtons.GetLinks();
    links.rewardManager = &managers.GetRewardManager();
    links.shopUI = &managers.GetShopManager().GetShopUI();
    links.itemActivation = &managers.GetItemActivationManager();
    links.skillActivation = &managers.GetSkillActivationManager();
    links.afterUse = [this] { battle.RunUntilIdle(); };
}

}  // namespace qb
