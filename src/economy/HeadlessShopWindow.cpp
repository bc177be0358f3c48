/*
 * Mirrors a shop visit as three parallel lists, for goods, usable buttons and sold markers, and
 * forwards presses to the attached shop. Open and Close resize the lists together, so one range
 * check against the goods covers all three.
 */
#include "economy/HeadlessShopWindow.h"

#include "economy/HeadlessTouchScreenUI.h"
#include "economy/ShopUI.h"

namespace qb {

void HeadlessShopWindow::Open(const std::vector<Good>& goods) {
    shown = goods;
    // Each good starts unusable, so Buy refuses it until SetUsable allows it.
    usable.assign(goods.size(), false);
    sold.assign(goods.size(), false);
    isOpen = true;
    ++changes;
}

void HeadlessShopWindow::Close() {
    shown.clear();
    usable.clear();
    sold.clear();
    isOpen = false;
    ++changes;
}

void HeadlessShopWindow::SetUsable(int32_t index, bool value) {
    // Setting the same value again must not raise the change count, or a drawn window would be
    // read again for nothing.
    if (!InRange(index) || usable[static_cast<size_t>(index)] == value) return;
    usable[static_cast<size_t>(index)] = value;
    ++changes;
}

void HeadlessShopWindow::MarkSold(int32_t index) {
    if (!InRange(index) || sold[static_cast<size_t>(index)]) return;
    sold[static_cast<size_t>(index)] = true;
    ++changes;
}

bool HeadlessShopWindow::IsUsable(int32_t index) const { return InRange(index) && usable[static_cast<size_t>(index)]; }

bool HeadlessShopWindow::IsSoldMarked(int32_t index) const { return InRange(index) && sold[static_cast<size_t>(index)]; }

bool HeadlessShopWindow::CanPress() const { return shop && isOpen && !overlay.IsActive(); }

bool HeadlessShopWindow::Buy(int32_t index) {
    if (!CanPress() || !IsUsable(index)) return false;
    shop->OnChoice(shown[static_cast<size_t>(index)].obj);
    Frame();
    return true;
}

bool HeadlessShopWindow::PressSell() {
    if (!CanPress()) return false;
    shop->OnSellButton();
    Frame();
    return true;
}

bool HeadlessShopWindow::PressLeave() {
    if (!CanPress()) return false;
    // Unlike buying and selling, leaving runs no frame afterwards.
    shop->OnCancel();
    return true;
}

void HeadlessShopWindow::Frame() {
    if (shop) shop->UpdateUI();
}

}  // namespace qb
