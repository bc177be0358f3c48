/*
 * Hands a visit to the shop UI and closes it before walking resumes.
 */
#include "economy/ShopManager.h"

namespace qb {

void ShopManager::ShopStart(std::vector<std::shared_ptr<PlayerObj>> goods) { shopUI.OnEnterShop(std::move(goods)); }

void ShopManager::ShopEnd() {
    shopUI.OnLeaveShop();
    game.EnterMoveState();
}

}  // namespace qb
