/*
 * Hands the shop room's fixed goods to the shop state and stores them with the room, so a restored
 * shop is read back rather than drawn again.
 */
#include "dungeon/DungeonEventShop.h"

#include <string>

#include "dungeon/StoredObjList.h"
#include "flow/GameManager.h"
#include "persistence/StoredMember.h"

namespace qb {

void DungeonEventShop::DoEvent(Player&, const DungeonEventContext& context) { context.gameManager.EnterShopState(goods); }

nlohmann::json DungeonEventShop::ToJson() const { return {{"kind", KIND}, {"goods", StoredObjList::ToJson(goods)}}; }

// The member name must match the one ToJson writes.
std::shared_ptr<DungeonEventShop> DungeonEventShop::FromJson(const nlohmann::json& j, const Player::Catalogues& catalogues) {
    return std::make_shared<DungeonEventShop>(
        StoredObjList::FromJson(StoredMember::Get(j, KIND, "goods"), catalogues, std::string(KIND) + ".goods"));
}

}  // namespace qb
