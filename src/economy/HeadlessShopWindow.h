#pragma once

#include <cstdint>
#include <vector>

#include "economy/IShopWindow.h"

namespace qb {

class HeadlessTouchScreenUI;
class ShopUI;

// A shop window for code: the goods with their price labels, which buttons are usable and which carry
// the sold-out marker. Buy, PressSell and PressLeave stand for the window's buttons; each action is
// followed by a frame, so affordability is looked at again at once.
class HeadlessShopWindow final : public IShopWindow {
public:
    explicit HeadlessShopWindow(const HeadlessTouchScreenUI& touchScreen) : overlay(touchScreen) {}

    // The visit the buttons report to; must be given before the first visit.
    void Attach(ShopUI& ui) { shop = &ui; }

    void Open(const std::vector<Good>& goods) override;
    void Close() override;
    void SetUsable(int32_t index, bool usable) override;
    void MarkSold(int32_t index) override;

    bool IsOpen() const { return isOpen; }
    const std::vector<Good>& GetGoods() const { return shown; }
    bool IsUsable(int32_t index) const;
    bool IsSoldMarked(int32_t index) const;
    // Counts the changes of what the window shows (a visit opened or closed, a good's button made
    // usable or not, a sold-out marker), so a drawn window reads it again only when it changed.
    uint64_t Changes() const { return changes; }

    // The Buy action of good `index`: refused (false) when the window is closed, the index is outside
    // the goods, the overlay is up or the good's button is not usable.
    bool Buy(int32_t index);
    bool PressSell();
    bool PressLeave();
    // One frame of the visit.
    void Frame();

private:
    bool CanPress() const;
    bool InRange(int32_t index) const { return index >= 0 && static_cast<size_t>(index) < shown.size(); }

    const HeadlessTouchScreenUI& overlay;
    ShopUI* shop = nullptr;
    std::vector<Good> shown;
    std::vector<bool> usable;
    std::vector<bool> sold;
    bool isOpen = false;
    uint64_t changes = 0;
};

}  // namespace qb
