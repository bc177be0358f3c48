/*
 * Turns button presses into battle turns: a press is checked, passed to the battle as a number,
 * and the presentation is run until idle before the call returns. The outcome is read from the
 * battle's state, with started telling a finished battle from one never begun.
 */
#include "battle/HeadlessBattle.h"

#include "player/Skill.h"

namespace qb {

void HeadlessBattle::Start(std::shared_ptr<Enemy> enemy) {
    started = true;
    battle.BattleStart(std::move(enemy));
}

bool HeadlessBattle::CanPressFight() const {
    return battle.GetEnemy() != nullptr && !battle.IsPlayerDead() && !modalCounter.IsAnimating();
}

bool HeadlessBattle::PressFight() {
    if (!CanPressFight()) return false;
    battle.UpdateTurn(0);
    ui.RunUntilIdle();
    return true;
}

bool HeadlessBattle::CanPressSkill(int32_t slot) {
    if (!CanPressFight()) return false;
    const auto skills = player.GetPlayerSkills();
    if (slot < 0 || static_cast<size_t>(slot) >= skills.size()) return false;
    const Skill* skill = skills[static_cast<size_t>(slot)];
    const Character& adventurer = player.GetPlayer();
    return skill != nullptr && skill->IsValid() && skill->canActivate() && adventurer.canAct() &&
           !adventurer.IsEffect(Defs::EFFECTS::silence);
}

bool HeadlessBattle::PressSkill(int32_t slot) {
    if (!CanPressSkill(slot)) return false;
    // CanPressSkill has already checked the range and the null pointer, so the slot is indexed
    // directly.
    player.GetPlayerSkills()[static_cast<size_t>(slot)]->CountTimesOfUse();
    // 0 stands for the fight button, so slot 0 is passed as 1.
    battle.UpdateTurn(slot + 1);
    ui.RunUntilIdle();
    return true;
}

HeadlessBattle::Outcome HeadlessBattle::FightUntilOver(int32_t maxTurns) {
    // A refused press also uses up a pass, so the loop ends even if no turn can run, and the
    // result may still be ongoing.
    for (int32_t turn = 0; turn < maxTurns && GetOutcome() == Outcome::ongoing; ++turn) PressFight();
    return GetOutcome();
}

HeadlessBattle::Outcome HeadlessBattle::GetOutcome() const {
    // Tested first, so a dead player has lost even if the enemy is still set.
    if (battle.IsPlayerDead()) return Outcome::lost;
    if (battle.GetEnemy() != nullptr) return Outcome::ongoing;
    return started ? Outcome::won : Outcome::none;
}

}  // namespace qb
