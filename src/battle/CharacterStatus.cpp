/*
 * Applies changes to a character's base numbers and then brings the result back within its bounds,
 * so a change that is too large ends at the bound instead of failing.
 */
#include "battle/CharacterStatus.h"

#include <algorithm>

#include "persistence/StoredMember.h"
#include "rules/Defs.h"

namespace qb {

nlohmann::json CharacterStatus::ToJson() const { return nlohmann::json{{"statusData", statusData.ToJson()}}; }

CharacterStatus::CharacterStatus()
    : statusData(Defs::PLAYER_HP_START, Defs::PLAYER_HP_START, Defs::PLAYER_ATK_START, Defs::PLAYER_DEF_START) {}

void CharacterStatus::SetData(int32_t hp, int32_t atk, int32_t def) {
    statusData.HP = hp;
    statusData.HPMax = hp;
    statusData.ATK = atk;
    statusData.DEF = def;
}

void CharacterStatus::ChangeATK(int32_t val) { statusData.ATK = std::max(statusData.ATK + val, 0); }

void CharacterStatus::ChangeDEF(int32_t val) { statusData.DEF = std::max(statusData.DEF + val, 0); }

void CharacterStatus::ChangeHP(int32_t val) {
    statusData.HP += val;
    statusData.HP = std::min(statusData.HPMax, statusData.HP);
    statusData.HP = std::max(0, statusData.HP);
}

void CharacterStatus::ChangeHPMax(int32_t val) {
    statusData.HPMax += val;
    // From 30 of 50, a change of +10 gives 40 of 60, while -25 gives 25 of 25.
    if (val > 0) statusData.HP += val;
    // The maximum is lifted to 1 before HP is cut down to it; in the other order a fall below zero
    // would leave HP negative.
    statusData.HPMax = std::max(1, statusData.HPMax);
    statusData.HP = std::min(statusData.HPMax, statusData.HP);
}

CharacterStatus CharacterStatus::FromJson(const nlohmann::json& j) {
    CharacterStatus status;
    status.statusData = StatusData::FromJson(StoredMember::Get(j, "CharacterStatus", "statusData"));
    return status;
}

}  // namespace qb
