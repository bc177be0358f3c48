#include "events/ChoiceGuardianBattle.h"

#include "events/EventGuardianWin.h"
#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceGuardianBattle::ChoiceGuardianBattle(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoiceWeaponSetUp) {}

std::string ChoiceGuardianBattle::GetDesc() const {
    return Format(ID::ChoiceWeaponSetUpBattle, {enemy ? context.enemies.GetEnemyName(*enemy) : std::string()});
}

// Drawn one rank above the room, but it remembers the room's rank as the one it was met at.
void ChoiceGuardianBattle::UpdateValue(Player& player, int32_t r) {
    rank = r;
    enemy = context.enemies.CreateRandomEnemy(r + 1, player.GetDifficulty() == Defs::DIFFICULTY_TYPE::normal, r);
}

// The treasure event is prepared and reserved before the fight, so that it opens at the first return
// to walking after the battle's rewards.
bool ChoiceGuardianBattle::Execute(Player& player) {
    auto treasure = std::make_shared<EventGuardianWin>(context);
    treasure->UpdateRandomValue(player, rank);
    treasure->OnHappen(player);
    context.game.ReserveEvent(treasure);
    context.game.EnterBattleState(enemy);
    return true;
}

}  // namespace qb
