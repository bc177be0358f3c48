/*
 * Builds the recording screens of a main scene and joins them to its managers in two steps:
 * construction takes only what the context offers, and Attach later hands over the managers that
 * the buttons report to.
 */
#include "flow/HeadlessMainSceneScreens.h"

#include <memory>
#include <utility>

namespace qb {

HeadlessMainSceneScreens::HeadlessMainSceneScreens(const MainSceneManagers::ScreenContext& context, const Sound& sound)
    : battle(context.modal),
      skillHeal(context.slotGroups),
      reward(touch),
      shop(touch),
      choiceButtons(context.slotGroups) {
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
    // A used item or skill is played to its end before the press returns.
    managers.GetSlotGroups().GetLinks().afterUse = [this] { battle.RunUntilIdle(); };
}

HeadlessMainSceneScreens& ShownMainSceneScreens::RecordedOf(IMainSceneScreens& screens) {
    if (auto* shown = dynamic_cast<ShownMainSceneScreens*>(&screens)) return shown->Recorded();
    // Unchecked cast: screens of any third kind would make this reference invalid.
    return static_cast<HeadlessMainSceneScreens&>(screens);
}

}  // namespace qb
