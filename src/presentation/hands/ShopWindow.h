#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/HeadlessShopWindow.h"
#include "economy/IShopWindow.h"
#include "presentation/hands/ObjectButton.h"

namespace qb::presentation {

// One good of the shop: the object's card with its price, fixed when the button is made. A press
// that slides off the good still counts when it is released; a short press buys, a long press
// explains with Buy, enabled exactly when the good is buyable.
class ShopButton final : public ObjectButton {
public:
    ShopButton(std::string nodeName, int32_t index, const HandContext& context);
    void SetData(std::shared_ptr<PlayerObj> obj, int32_t price, Defs::LANGUAGE language);
    // Usable and fully opaque, or not usable at half opacity.
    void SetAlpha(float alpha);
    void OnShortPush();
    void OnLongPush();
    ui::Label& Price() { return *price; }
    int32_t Index() const { return index; }

private:
    void OnRelease(int32_t steps);
    const HandContext& context;
    int32_t index;
    ui::Label* price = nullptr;
};

// The shop window ("ShopUI"): the goods in rows of three, sold-out stamps turned 45°, the money, and
// the Sell and Leave buttons. It follows the rules' shop window: the goods when a visit opens, which
// are buyable, which are sold, and the end of the visit, reading it again only on a frame after it
// changed (or the money, the overlay or the language did).
class ShopWindowUI {
public:
    ShopWindowUI(ui::Node& parent, const HandContext& context);

    // Where good i of n stands from the grid's origin.
    static ui::Vec2 GoodPosition(int32_t i, int32_t n);

    void Open(const std::vector<IShopWindow::Good>& goods);
    void Close();
    void Update();
    void FixedUpdate();

    bool IsOpen() const { return isOpen; }
    const std::vector<ShopButton*>& Goods() const { return goods; }
    const std::vector<ui::Node*>& SoldMarkers() const { return markers; }
    HandButton& SellButton() { return *sell; }
    HandButton& LeaveButton() { return *leave; }
    ScreenWindow& Window() { return window; }

private:
    void MarkSold(int32_t index);
    const HandContext& context;
    ScreenWindow window;
    ui::Node* origin = nullptr;
    ui::Node* markerLayer = nullptr;
    ui::Label* money = nullptr;
    HandButton* sell = nullptr;
    HandButton* leave = nullptr;
    std::vector<ShopButton*> goods;
    std::vector<ui::Node*> markers;
    std::vector<bool> marked;
    std::vector<std::shared_ptr<PlayerObj>> shownGoods;
    bool isOpen = false;
    // What the window was last made from.
    struct Source {
        const HeadlessShopWindow* rules = nullptr;
        uint64_t changes = 0;
        int32_t money = 0;
        bool covered = false;
        Defs::LANGUAGE language = Defs::LANGUAGE::en;
        friend bool operator==(const Source&, const Source&) = default;
    };
    std::optional<Source> shownFrom;
};

}  // namespace qb::presentation
