/*
 * Creates the enemy in UpdateValue so that the text can name it, and Execute sends that same enemy
 * into battle. Before UpdateValue the pointer is null and the name is left empty.
 */
#include "events/ChoiceUnbush.h"

#include "events/EventFlags.h"
#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceUnbush::ChoiceUnbush(const EventContext& eventContext) : ChoiceBase(eventContext, ID::ChoiceMeetEnemy) {}

std::string ChoiceUnbush::GetDesc() const {
    return Format(ID::ChoiceMeetEnemyBattle, {enemy ? context.enemies.GetEnemyName(*enemy) : std::string()});
}

void ChoiceUnbush::UpdateValue(Player& player, int32_t r) {
    rank = r;
    enemy = context.enemies.CreateRandomEnemy(r, player.GetDifficulty() == Defs::DIFFICULTY_TYPE::normal, r);
}

bool ChoiceUnbush::Execute(Player& player) {
    // Set on accepting the fight, before its outcome is known; ChoiceUnbushDodge checks this flag.
    EventFlags::Add(player, Defs::EVENT_FLAG::unbushed);
    context.game.EnterBattleState(enemy);
    return true;
}

}  // namespace qb
