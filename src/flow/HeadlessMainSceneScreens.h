#pragma once

#include <functional>
#include <memory>

#include "battle/HeadlessBattlePresentation.h"
#include "dungeon/HeadlessDungeonView.h"
#include "economy/HeadlessChoiceButtons.h"
#include "economy/HeadlessRewardChoiceUI.h"
#include "economy/HeadlessShopWindow.h"
#include "economy/HeadlessTouchScreenUI.h"
#include "events/HeadlessEventWindow.h"
#include "events/HeadlessSkillHealSelection.h"
#include "flow/HeadlessInfoPanel.h"
#include "flow/HeadlessTipsWindow.h"
#include "flow/IMainSceneScreens.h"
#include "flow/ISoundComponent.h"
#include "flow/ISoundEffectComponent.h"
#include "flow/MainSceneManagers.h"

namespace qb {

// Where the headless screens' sounds go; nothing sounds without them.
struct HeadlessScreenSound {
    ISoundEffectComponent* effects = nullptr;
    ISoundComponent* music = nullptr;
    // The option of the walking animation, which its footsteps follow.
    std::function<bool()> cameraMove;
};

// Every screen of the main scene without drawing anything: each keeps what it was told and lets code
// press its buttons. The battle runs through the same step sequencer as the animated one, with every
// animation over as soon as it starts; a used item or skill is played to its end before the press
// returns. Given a sound component, the battle and the dungeon play their sounds there.
class HeadlessMainSceneScreens final : public IMainSceneScreens {
public:
    using Sound = HeadlessScreenSound;

    explicit HeadlessMainSceneScreens(const MainSceneManagers::ScreenContext& context, const Sound& sound = {});

    static MainSceneManagers::ScreensFactory Factory(Sound sound = {});

    IBattlePresentation& BattleUI() override { return battle; }
    IDungeonButtonUI& DungeonButtonUI() override { return dungeon; }
    IDungeonAdvanceEffect& DungeonAdvanceEffect() override { return dungeon; }
    IDungeonChangeEffect& DungeonChangeEffect() override { return dungeon; }
    IEventWindow& EventWindow() override { return eventWindow; }
    IEnemyInfoPanel& InfoPanel() override { return info; }
    IRewardChoiceUI& RewardChoiceUI() override { return reward; }
    IShopWindow& ShopWindow() override { return shop; }
    ITouchScreenUI& TouchScreen() override { return touch; }
    ITipsUI* TipsWindow() override { return &tips; }
    void Attach(MainSceneManagers& managers) override;

    HeadlessBattlePresentation& Battle() { return battle; }
    const HeadlessBattlePresentation& Battle() const { return battle; }
    HeadlessDungeonView& Dungeon() { return dungeon; }
    const HeadlessDungeonView& Dungeon() const { return dungeon; }
    HeadlessEventWindow& Event() { return eventWindow; }
    const HeadlessEventWindow& Event() const { return eventWindow; }
    HeadlessSkillHealSelection& SkillHeal() { return skillHeal; }
    const HeadlessSkillHealSelection& SkillHeal() const { return skillHeal; }
    HeadlessInfoPanel& Info() { return info; }
    HeadlessRewardChoiceUI& Reward() { return reward; }
    const HeadlessRewardChoiceUI& Reward() const { return reward; }
    HeadlessShopWindow& Shop() { return shop; }
    const HeadlessShopWindow& Shop() const { return shop; }
    HeadlessTouchScreenUI& Touch() { return touch; }
    const HeadlessTouchScreenUI& Touch() const { return touch; }
    HeadlessChoiceButtons& Slots() { return choiceButtons; }
    const HeadlessChoiceButtons& Slots() const { return choiceButtons; }
    HeadlessTipsWindow& Tips() { return tips; }
    const HeadlessTipsWindow& Tips() const { return tips; }

private:
    HeadlessTouchScreenUI touch;
    HeadlessBattlePresentation battle;
    HeadlessDungeonView dungeon;
    HeadlessEventWindow eventWindow;
    HeadlessSkillHealSelection skillHeal;
    HeadlessInfoPanel info;
    HeadlessRewardChoiceUI reward;
    HeadlessShopWindow shop;
    HeadlessChoiceButtons choiceButtons;
    HeadlessTipsWindow tips;
};

// Screens that show the main scene over headless screens that keep what they record (the play log and
// the state its digest is made of), so that a run played on them replays headless. Each screen the
// composition asks for is the recorded one unless the shown screens put their own in its place; theirs
// tell the recorded one first, then show it.
class ShownMainSceneScreens : public IMainSceneScreens {
public:
    explicit ShownMainSceneScreens(std::unique_ptr<HeadlessMainSceneScreens> recordedScreens)
        : recorded(std::move(recordedScreens)) {}

    HeadlessMainSceneScreens& Recorded() { return *recorded; }
    const HeadlessMainSceneScreens& Recorded() const { return *recorded; }

    IBattlePresentation& BattleUI() override { return recorded->BattleUI(); }
    IDungeonButtonUI& DungeonButtonUI() override { return recorded->DungeonButtonUI(); }
    IDungeonAdvanceEffect& DungeonAdvanceEffect() override { return recorded->DungeonAdvanceEffect(); }
    IDungeonChangeEffect& DungeonChangeEffect() override { return recorded->DungeonChangeEffect(); }
    IEventWindow& EventWindow() override { return recorded->EventWindow(); }
    IEnemyInfoPanel& InfoPanel() override { return recorded->InfoPanel(); }
    IRewardChoiceUI& RewardChoiceUI() override { return recorded->RewardChoiceUI(); }
    IShopWindow& ShopWindow() override { return recorded->ShopWindow(); }
    ITouchScreenUI& TouchScreen() override { return recorded->TouchScreen(); }
    ITipsUI* TipsWindow() override { return recorded->TipsWindow(); }
    ICharacterObserver* RelicBar() override { return recorded->RelicBar(); }
    void Attach(MainSceneManagers& managers) override { recorded->Attach(managers); }

    // The headless screens of a main scene's screens: the screens themselves, or those shown screens keep.
    static HeadlessMainSceneScreens& RecordedOf(IMainSceneScreens& screens);

private:
    std::unique_ptr<HeadlessMainSceneScreens> recorded;
};

// Makes the shown screens of a main scene over its headless ones (which the shown screens then own).
using ShownScreensFactory = std::function<std::unique_ptr<ShownMainSceneScreens>(std::unique_ptr<HeadlessMainSceneScreens>)>;

}  // namespace qb
