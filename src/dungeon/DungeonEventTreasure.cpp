/*
 * Passes the treasure room's fixed objects to the reward state and saves them with the room, so
 * loading brings back the same choice without a new draw.
 */
#include "dungeon/DungeonEventTreasure.h"

#include <string>

#include "dungeon/StoredObjList.h"
#include "flow/GameManager.h"
#include "persistence/StoredMember.h"

namespace qb {

void DungeonEventTreasure::DoEvent(Player&, const DungeonEventContext& context) { context.gameManager.EnterRewardState(rewards); }

nlohmann::json DungeonEventTreasure::ToJson() const { return {{"kind", KIND}, {"rewards", StoredObjList::ToJson(rewards)}}; }

// Reads the "rewards" member that ToJson writes; both names must change together.
std::shared_ptr<DungeonEventTreasure> DungeonEventTreasure::FromJson(const nlohmann::json& j, const Player::Catalogues& catalogues) {
    return std::make_shared<DungeonEventTreasure>(
        StoredObjList::FromJson(StoredMember::Get(j, KIND, "rewards"), catalogues, std::string(KIND) + ".rewards"));
}

}  // namespace qb
