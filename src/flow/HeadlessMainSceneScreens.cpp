#include "flow/HeadlessMainSceneScreens.h"

#include <memory>
#include <utility>

namespace qb {

HeadlessMainSceneScreens::HeadlessMainSceneScreens(const MainSceneManagers::ScreenContext& context, const Sound& sound)
    : battle(context.modal),
      reward(touch),
      shop(touch),
      choiceButtons(context.playerManager, context.playerObjManager, context.gate) {
    battle.GetView().SetSound(sound.effects, sound.music);
    dungeon.SetSound({sound.effects, sound.music, sound.cameraMove});
}

MainSceneManagers::ScreensFactory HeadlessMainSceneScreens::Factory(Sound sound) {
    return [sound = std::move(sound)](const MainSceneManagers::ScreenContext& context) -> std::unique_ptr<IMainSceneScreens> {
        return std::make_unique<HeadlessMainSceneScreens>(context, sound);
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
