#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/IChoiceButton.h"
#include "economy/IShopWindow.h"
#include "economy/ITouchScreenUI.h"

namespace qb {

class GameString;
class ManiacManager;
class PlayerManager;
class PlayerObj;
class PlayerObjManager;
class ShopManager;

// One shop visit: the goods and those bought, and the rules for buying, selling, exchanging and
// leaving. Prices follow the relic and maniac rules; money never goes below 0.
class ShopUI {
public:
    enum class State : int32_t { closed = 0, browsing = 1, selling = 2, exchanging = 3 };

    struct Collaborators {
        PlayerManager& playerManager;
        PlayerObjManager& playerObjManager;
        const ManiacManager& maniac;
        IShopWindow& window;
        ITouchScreenUI& touchScreen;
        IChoiceButtons& choiceButtons;
        const GameString& texts;
    };

    ShopUI(const Collaborators& collaborators, ShopManager& shopManager) : parts(collaborators), shop(shopManager) {}

    void OnEnterShop(std::vector<std::shared_ptr<PlayerObj>> playerObjs);
    // Every frame of a visit: each good's button is usable exactly when the good is buyable.
    void UpdateUI();
    // The Buy action of a good. A good of a full kind starts an exchange; one that is sold, not
    // affordable or not a good of this shop changes nothing.
    void OnChoice(const std::shared_ptr<PlayerObj>& playerObj);
    // Pays for the good and marks it sold.
    void Purchase(const std::shared_ptr<PlayerObj>& playerObj);
    // The Sell button: the three slot groups sell what is picked until the overlay is touched.
    void OnSellButton();
    // The overlay was touched: selling or the exchange ends.
    void OnCancelReplace();
    // The Leave button.
    void OnCancel();
    void OnLeaveShop();

    // The pick of an owned object while exchanging for this good: it is sold and the good takes its
    // slot. Any other good, or an empty slot, changes nothing.
    void Exchange(const std::shared_ptr<PlayerObj>& good, const std::shared_ptr<PlayerObj>& owned);
    // The pick of an owned object while selling; an empty slot sells nothing.
    void Sell(const std::shared_ptr<PlayerObj>& owned);

    // The price the player pays for a good now.
    int32_t GetBuyingPrice(const PlayerObj& playerObj) const;
    // Affordable, not yet bought, and a free slot of its kind.
    bool IsBuyable(const std::shared_ptr<PlayerObj>& playerObj) const;

    bool IsEntered() const { return isEntered; }
    State GetState() const { return state; }
    const std::vector<std::shared_ptr<PlayerObj>>& GetGoods() const { return goods; }
    const std::vector<std::shared_ptr<PlayerObj>>& GetGoodsSold() const { return goodsSold; }
    bool IsSold(const std::shared_ptr<PlayerObj>& playerObj) const;

private:
    // The good's place in the offer, or -1 when it is none of this shop's goods.
    int32_t IndexOf(const std::shared_ptr<PlayerObj>& playerObj) const;
    void ClearAllModes();

    Collaborators parts;
    ShopManager& shop;
    std::vector<std::shared_ptr<PlayerObj>> goods;
    std::vector<std::shared_ptr<PlayerObj>> goodsSold;
    bool isEntered = false;
    State state = State::closed;
    // The good waiting for an owned object to be sold in its place.
    std::shared_ptr<PlayerObj> exchangeGood;
};

}  // namespace qb
