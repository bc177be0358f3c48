#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class PlayerObj;

// The shop window: the goods in a grid, each with its price, in place of the dungeon screen. The shop
// rules decide what is shown; the window only shows it.
class IShopWindow {
public:
    struct Good {
        std::shared_ptr<PlayerObj> obj;
        int32_t price;  // the buying price, fixed when the button is made
    };

    virtual ~IShopWindow() = default;
    // Opens the window, hides the dungeon screen and makes one button per good, in offer order.
    virtual void Open(const std::vector<Good>& goods) = 0;
    // Closes the window with its buttons and sold-out markers and shows the dungeon screen again.
    virtual void Close() = 0;
    // A button that is not usable is drawn at half opacity.
    virtual void SetUsable(int32_t index, bool usable) = 0;
    // The sold-out marker over a bought good's button.
    virtual void MarkSold(int32_t index) = 0;
};

}  // namespace qb
