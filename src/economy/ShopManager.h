#pragma once

#include <memory>
#include <vector>

#include "economy/ShopUI.h"
#include "flow/IMoveStateEntry.h"
#include "flow/IShopComponent.h"

namespace qb {

// Starts and ends a shop visit; the visit itself is its ShopUI's.
class ShopManager final : public IShopComponent {
public:
    ShopManager(const ShopUI::Collaborators& ui, IMoveStateEntry& gameManager) : shopUI(ui, *this), game(gameManager) {}
    ShopManager(const ShopManager&) = delete;
    ShopManager& operator=(const ShopManager&) = delete;

    void ShopStart(std::vector<std::shared_ptr<PlayerObj>> goods) override;
    // Closes the visit and returns to walking.
    void ShopEnd();
    void OnCancel() { ShopEnd(); }

    ShopUI& GetShopUI() { return shopUI; }
    const ShopUI& GetShopUI() const { return shopUI; }

private:
    ShopUI shopUI;
    IMoveStateEntry& game;
};

}  // namespace qb
