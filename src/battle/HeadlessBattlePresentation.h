#pragma once

#include <memory>
#include <optional>

#include "battle/BattleUIAnime.h"
#include "battle/HeadlessBattleAnimeView.h"
#include "battle/IBattleAnimeSettings.h"
#include "battle/IBattlePresentation.h"
#include "battle/IBattleTurnSteps.h"
#include "battle/IModalAnimeCounter.h"

namespace qb {

// A battle presentation that shows nothing and waits for nothing: the same step sequencer as the
// screens, with every animation and pause over as soon as it starts. RunUntilIdle plays the steps in
// order until the turn (or the item, or the defeat) has been shown. Every step, the controller's calls
// among them, goes into the view's log.
class HeadlessBattlePresentation final : public IBattlePresentation, private IBattleTurnSteps, private IBattleAnimeSettings {
public:
    explicit HeadlessBattlePresentation(IModalAnimeCounter& modal);

    // The controller the steps call back. Must be given before the first battle starts.
    void AttachController(IBattleTurnSteps& controller) { steps = &controller; }

    // Reports every step as finished until the sequencer is idle, or has shown the defeat's result.
    // Does nothing while screens show the battle: they report the ends of their animations instead.
    void RunUntilIdle();

    // Screens that show the battle for real: every request of the controller and of the sequencer
    // goes to them as well, and the steps wait for their StepFinished. Null goes back to showing nothing.
    void SetShownBy(IBattlePresentation* screen, IBattleAnimeView* screenView);
    bool IsShownByScreens() const { return shownBy != nullptr; }
    // What the current step waited for has ended on the screens.
    void StepFinished() { anime.StepFinished(); }

    void SetBattleAnimeAccel(bool value) { accel = value; }
    // Also log the screen updates (previews, icons, panels); off by default, they are many.
    void SetLogScreens(bool value) { logScreens = value; }

    const BattleUIAnime& GetAnime() const { return anime; }
    HeadlessBattleAnimeView& GetView() { return view; }
    const HeadlessBattleAnimeView& GetView() const { return view; }

    void OnEnterBattle(const Enemy& enemy) override;
    void OnLeaveBattle() override;
    void OnBeginUpdateTurn(const DamageForeseeData& battleMotionPlayer) override;
    void OnBeginItemAnime(Defs::BATTLE_MOTION battleMotion, bool isRegisted) override;
    void OnBeginPlayerDeadAnime() override;
    void CallRegistEffect(BattleSide over) override;
    void SetHPDecrease(int32_t value) override;
    void SetSkillPreviews(const Previews& previews) override;
    void ClearSkillPreviews() override;
    void SetForeseeData(const Previews& previews) override;
    void ClearForeseeData() override;
    void RefreshEffectIcons(const Character& character, BattleSide side) override;
    void SetRegistNextAttack(const Attack* attack) override;
    void ClearRegistNextAttack() override;
    void CreateImmortalEffect(bool isPlayer) override;
    void CreateReviveEffect(bool isPlayer) override;

private:
    // The sequencer's calls, logged and passed on to the controller.
    ShownAction RunEnemyTurn() override;
    SlipDamages RunTurnCleanUp() override;
    void RefleshTurn() override;
    void RefleshData() override;
    bool IsEnemyDead() const override;
    bool IsPlayerDead() const override;
    bool IsBattleAnimeAccel() const override { return accel; }

    IBattleTurnSteps& Controller() const;
    // A line about what the screens were asked to show, made only when someone keeps it.
    template <typename MakeLine>
    void Screen(MakeLine&& makeLine) {
        if (logScreens && view.IsKeepingLog()) view.Note("screen " + makeLine());
    }

    HeadlessBattleAnimeView view;
    IBattleTurnSteps* steps = nullptr;
    IBattlePresentation* shownBy = nullptr;
    BattleUIAnime anime;
    bool accel = false;
    bool logScreens = false;
};

}  // namespace qb
