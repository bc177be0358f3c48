/*
 * Requests take two routes. Those that start a step enter the sequencer `anime`, which acts on
 * `view` and calls back into this object, which passes the call to the attached controller.
 * Requests that only update a panel skip the sequencer and go straight to `shownBy`, if set, with
 * an optional log line. Without screens, RunUntilIdle has to be called after a request that starts
 * a step, since nothing else here reports that step's end.
 */
#include "battle/HeadlessBattlePresentation.h"

#include <stdexcept>
#include <string>

#include "battle/Attack.h"
#include "battle/DamageForeseeData.h"
#include "battle/Enemy.h"

namespace qb {

namespace {
// A turn has a handful of steps; far more means a step that never ends.
constexpr int32_t MAX_STEPS_PER_RUN = 64;
}  // namespace

// The sequencer receives this object twice, as its turn steps and as its settings. `view` is
// declared before `anime`, so it is already built when its reference is handed over.
HeadlessBattlePresentation::HeadlessBattlePresentation(IModalAnimeCounter& modal)
    : anime(view, *this, modal, *this) {}

IBattleTurnSteps& HeadlessBattlePresentation::Controller() const {
    if (steps == nullptr) throw std::logic_error("HeadlessBattlePresentation: no battle controller attached");
    return *steps;
}

// A null screen also drops the view's mirror, whatever screenView holds, so both routes to the
// screens are cut together. Neither pointer is owned.
void HeadlessBattlePresentation::SetShownBy(IBattlePresentation* screen, IBattleAnimeView* screenView) {
    shownBy = screen;
    view.SetMirror(screen ? screenView : nullptr);
}

void HeadlessBattlePresentation::RunUntilIdle() {
    if (shownBy) return;
    // The phase is read before each finish: a run needing 5 finishes returns on the sixth pass.
    // The limit thus allows 63; a run that needs 64 throws even if the last one reached none.
    for (int32_t step = 0; step < MAX_STEPS_PER_RUN; ++step) {
        switch (anime.GetPhase()) {
            case BattleUIAnime::Phase::none: return;
            case BattleUIAnime::Phase::gameover:
                anime.StepFinished();  // the result panel, once
                return;
            default: anime.StepFinished();
        }
    }
    throw std::logic_error("HeadlessBattlePresentation: the battle steps do not come to an end");
}

void HeadlessBattlePresentation::OnEnterBattle(const Enemy& enemy) {
    if (shownBy) shownBy->OnEnterBattle(enemy);
    // The check comes first so that the name is not fetched and joined for a log nobody keeps.
    if (view.IsKeepingLog()) view.Note("enter battle " + enemy.GetName(Defs::LANGUAGE::en));
}

void HeadlessBattlePresentation::OnLeaveBattle() {
    if (shownBy) shownBy->OnLeaveBattle();
    view.Note("leave battle");
}

void HeadlessBattlePresentation::OnBeginUpdateTurn(const DamageForeseeData& battleMotionPlayer) {
    // shownBy is not called here: screens see the action through the view, as the sequencer plays
    // it.
    anime.OnBeginUpdateTurn(ShownAction::From(battleMotionPlayer));
}

void HeadlessBattlePresentation::OnBeginItemAnime(Defs::BATTLE_MOTION battleMotion, bool isRegisted) {
    anime.OnBeginItemAnime(battleMotion, isRegisted);
}

void HeadlessBattlePresentation::OnBeginPlayerDeadAnime() { anime.OnBeginPlayerDeadAnime(); }

void HeadlessBattlePresentation::CallRegistEffect(BattleSide over) { view.ShowText(BattleText::Resist, over); }

void HeadlessBattlePresentation::SetHPDecrease(int32_t value) {
    if (shownBy) shownBy->SetHPDecrease(value);
    // Screen runs the lambda before returning, if at all, so capturing the parameter by reference
    // is sound.
    Screen([&] { return "coming damage " + std::to_string(value); });
}

void HeadlessBattlePresentation::SetSkillPreviews(const Previews& previews) {
    if (shownBy) shownBy->SetSkillPreviews(previews);
    Screen([&] { return "skill previews " + std::to_string(previews.size()); });
}

void HeadlessBattlePresentation::ClearSkillPreviews() {
    if (shownBy) shownBy->ClearSkillPreviews();
    Screen([] { return std::string("skill previews cleared"); });
}

void HeadlessBattlePresentation::SetForeseeData(const Previews& previews) {
    if (shownBy) shownBy->SetForeseeData(previews);
    Screen([&] {
        // Key 0 is the normal attack; a map without it logs "none", while a damage of 12 logs
        // "screen fight preview 12".
        const auto normal = previews.find(0);
        return "fight preview " +
               (normal == previews.end() ? std::string("none") : std::to_string(normal->second.damageAmount));
    });
}

void HeadlessBattlePresentation::ClearForeseeData() {
    if (shownBy) shownBy->ClearForeseeData();
    Screen([] { return std::string("fight preview cleared"); });
}

void HeadlessBattlePresentation::RefreshEffectIcons(const Character& character, BattleSide side) {
    if (shownBy) shownBy->RefreshEffectIcons(character, side);
    Screen([&] { return "icons " + std::string(ToString(side)) + " " + std::to_string(character.GetEffects().size()); });
}

void HeadlessBattlePresentation::SetRegistNextAttack(const Attack* attack) {
    if (shownBy) shownBy->SetRegistNextAttack(attack);
    Screen([&] {
        return "regist next attack " + (attack ? std::string(Defs::ToString(attack->battleMotion)) : std::string("none"));
    });
}

void HeadlessBattlePresentation::ClearRegistNextAttack() {
    if (shownBy) shownBy->ClearRegistNextAttack();
    Screen([] { return std::string("regist next attack cleared"); });
}

void HeadlessBattlePresentation::CreateImmortalEffect(bool isPlayer) {
    view.ShowText(BattleText::Immortal, isPlayer ? BattleSide::Player : BattleSide::Enemy);
}

void HeadlessBattlePresentation::CreateReviveEffect(bool isPlayer) {
    view.ShowText(BattleText::Revive, isPlayer ? BattleSide::Player : BattleSide::Enemy);
}

ShownAction HeadlessBattlePresentation::RunEnemyTurn() {
    // Noted before the call, so whatever the controller logs through this object while acting
    // comes after this line.
    view.Note("EnemyTurn");
    return Controller().RunEnemyTurn();
}

SlipDamages HeadlessBattlePresentation::RunTurnCleanUp() {
    view.Note("TurnCleanUp");
    const SlipDamages slip = Controller().RunTurnCleanUp();
    // Player first, then enemy: damages of 3 and 0 give "slip 3 0".
    if (view.IsKeepingLog())
        view.Note("slip " + std::to_string(slip.playerDamage) + " " + std::to_string(slip.enemyDamage));
    return slip;
}

void HeadlessBattlePresentation::RefleshTurn() {
    view.Note("RefleshTurn");
    Controller().RefleshTurn();
}

void HeadlessBattlePresentation::RefleshData() {
    view.Note("RefleshData");
    Controller().RefleshData();
}

bool HeadlessBattlePresentation::IsEnemyDead() const { return Controller().IsEnemyDead(); }

bool HeadlessBattlePresentation::IsPlayerDead() const { return Controller().IsPlayerDead(); }

}  // namespace qb
