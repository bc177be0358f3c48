#pragma once

#include <memory>
#include <vector>

namespace qb {

class PlayerObj;

// The shop; closing it calls GameManager::EnterMoveState.
class IShopComponent {
public:
    virtual ~IShopComponent() = default;
    virtual void ShopStart(std::vector<std::shared_ptr<PlayerObj>> goods) = 0;
};

}  // namespace qb
