#include "events/ChoiceLastBossSecondForm.h"

#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

namespace {
constexpr int32_t SECOND_FORM_BASE_RANK = 1;
}

ChoiceLastBossSecondForm::ChoiceLastBossSecondForm(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoiceWeaponSetUp) {}

std::string ChoiceLastBossSecondForm::GetDesc() const {
    return Format(ID::ChoiceLastBossSecond, {enemy ? context.enemies.GetEnemyName(*enemy) : std::string()});
}

// The rank passed is ignored: the second form is always the same enemy.
void ChoiceLastBossSecondForm::UpdateValue(Player&, int32_t) {
    enemy = context.enemies.CreateEnemy(Defs::ENEMYS::DaMoul2, SECOND_FORM_BASE_RANK);
}

bool ChoiceLastBossSecondForm::Execute(Player& player) {
    // A quarter of the maximum, rounded down; passed as healing, not as an event.
    player.ChangeHP(player.GetHPMax() / 4, Defs::DAMAGE_TYPE::heal);
    context.game.EnterBattleState(enemy);
    return true;
}

}  // namespace qb
