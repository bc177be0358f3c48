/*
 * Runs a shop visit as a small state machine: entering leads to browsing, where a choice either
 * buys at once or waits in exchanging, and the Sell button leads to selling. Slot picks come back
 * through Exchange or Sell, and a touch on the overlay returns to browsing. Both ways of buying
 * end in Purchase, which takes the price and records the good as sold.
 */
#include "economy/ShopUI.h"

#include <algorithm>

#include "economy/ShopManager.h"
#include "player/PlayerManager.h"
#include "player/PlayerObjManager.h"
#include "player/RelicFunc.h"
#include "rules/Defs.h"
#include "text/GameString.h"

namespace qb {

namespace {
constexpr IChoiceButton::ButtonType GROUPS[] = {IChoiceButton::ButtonType::Equip, IChoiceButton::ButtonType::Item,
                                                IChoiceButton::ButtonType::Skill};
}  // namespace

void ShopUI::OnEnterShop(std::vector<std::shared_ptr<PlayerObj>> playerObjs) {
    goodsSold.clear();
    goods = std::move(playerObjs);
    std::vector<IShopWindow::Good> shown;
    for (const auto& good : goods) shown.push_back({good, GetBuyingPrice(*good)});
    parts.window.Open(shown);
    isEntered = true;
    state = State::browsing;
    UpdateUI();
}

void ShopUI::UpdateUI() {
    // The goods stay in the list after the visit, so without this check a late frame would still
    // update a closed window.
    if (!isEntered) return;
    // The window knows a good by its position alone, so the list must keep its order during the
    // visit; sold goods stay in it.
    for (size_t i = 0; i < goods.size(); ++i) parts.window.SetUsable(static_cast<int32_t>(i), IsBuyable(goods[i]));
}

int32_t ShopUI::GetBuyingPrice(const PlayerObj& playerObj) const {
    const Player& player = parts.playerManager.GetPlayer();
    return RelicFunc::GetFixedPrice(player, player.GetCharacterRelics(), playerObj, parts.maniac);
}

bool ShopUI::IsSold(const std::shared_ptr<PlayerObj>& playerObj) const {
    // Compares pointers, not contents: two goods of the same kind are bought separately.
    return std::ranges::find(goodsSold, playerObj) != goodsSold.end();
}

int32_t ShopUI::IndexOf(const std::shared_ptr<PlayerObj>& playerObj) const {
    const auto it = std::ranges::find(goods, playerObj);
    return it == goods.end() ? -1 : static_cast<int32_t>(it - goods.begin());
}

bool ShopUI::IsBuyable(const std::shared_ptr<PlayerObj>& playerObj) const {
    // Holding exactly the price is enough.
    return parts.playerManager.GetPlayer().GetMoney() >= GetBuyingPrice(*playerObj) && !IsSold(playerObj) &&
           !parts.playerObjManager.IsMax(*playerObj);
}

void ShopUI::OnChoice(const std::shared_ptr<PlayerObj>& playerObj) {
    // Paying more than is held would hand the good over for the money left: refused like a sold good.
    if (state != State::browsing || IndexOf(playerObj) < 0 || IsSold(playerObj) ||
        parts.playerManager.GetPlayer().GetMoney() < GetBuyingPrice(*playerObj))
        return;
    if (parts.playerObjManager.IsMax(*playerObj)) {
        // Nothing is paid until an owned object of the kind is picked to be sold in its place.
        state = State::exchanging;
        exchangeGood = playerObj;
        parts.touchScreen.Activate([this] { OnCancelReplace(); }, parts.texts.GUIDE_ITEM_SELL_REPLACE());
        parts.choiceButtons.GetChoiceButton(*ButtonTypeOf(*playerObj)).SetNewObjFromShop(playerObj);
        return;
    }
    parts.playerObjManager.Add(playerObj);
    Purchase(playerObj);
}

void ShopUI::Purchase(const std::shared_ptr<PlayerObj>& playerObj) {
    parts.playerManager.GetPlayer().ChangeMoney(-GetBuyingPrice(*playerObj));
    goodsSold.push_back(playerObj);
    // A good from outside the offer has no position, so there is nothing to mark in the window.
    if (const int32_t index = IndexOf(playerObj); index >= 0) parts.window.MarkSold(index);
    parts.touchScreen.Deactivate();
    state = State::browsing;
    exchangeGood.reset();
}

void ShopUI::Exchange(const std::shared_ptr<PlayerObj>& good, const std::shared_ptr<PlayerObj>& owned) {
    // A finished exchange has left this state, so a second pick for the same good does nothing.
    if (state != State::exchanging || good != exchangeGood || !owned || !owned->IsValid()) return;
    parts.playerObjManager.Replace(good, owned);
    // The sale is credited before the price is taken: 120 gold, 30 for the old object and a price
    // of 100 leave 50. The credit can't help to afford the good, since OnChoice has already asked
    // for the full price.
    parts.playerManager.GetPlayer().ChangeMoney(Defs::GetSellValue(*owned));
    Purchase(good);
}

void ShopUI::OnSellButton() {
    if (state != State::browsing) return;
    state = State::selling;
    parts.touchScreen.Activate([this] { OnCancelReplace(); }, parts.texts.GUIDE_ITEM_SELL());
    // The mode outlasts a pick, since Sell leaves the state alone, so several objects can be sold
    // in a row.
    for (const auto type : GROUPS) parts.choiceButtons.GetChoiceButton(type).SetSellModeFromShop();
}

void ShopUI::Sell(const std::shared_ptr<PlayerObj>& owned) {
    if (state != State::selling || !owned || !owned->IsValid()) return;
    parts.playerObjManager.Remove(*owned);
    parts.playerManager.GetPlayer().ChangeMoney(Defs::GetSellValue(*owned));
}

void ShopUI::OnCancelReplace() {
    parts.touchScreen.Deactivate();
    ClearAllModes();
    exchangeGood.reset();
    // A touch that arrives after leaving must not turn a closed shop back to browsing.
    if (isEntered) state = State::browsing;
}

void ShopUI::ClearAllModes() {
    // An exchange sets the mode of just one group, but clearing all three spares remembering
    // which.
    for (const auto type : GROUPS) parts.choiceButtons.GetChoiceButton(type).ClearMode();
}

void ShopUI::OnCancel() {
    // The overlay covers the Leave button while selling or exchanging.
    if (state != State::browsing) return;
    // Goes through the manager, which calls OnLeaveShop back here and then returns the game to
    // walking.
    shop.ShopEnd();
}

void ShopUI::OnLeaveShop() {
    parts.window.Close();
    parts.touchScreen.Deactivate();
    // No slot group may stay in a selling mode once the shop is gone.
    ClearAllModes();
    isEntered = false;
    state = State::closed;
    exchangeGood.reset();
}

}  // namespace qb
