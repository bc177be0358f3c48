/*
 * Shows the goods of a shop visit in a grid with their prices, stamps the sold ones and offers
 * Sell and Leave. Update gathers what the window depends on into a Source and does the full
 * refresh only when that differs from the last one; otherwise it just advances the animation. In a
 * refresh, opening or closing comes first, because the loop over the goods relies on vectors that
 * Open fills in the order of the rules' list. That shared index ties together button, stamp, price
 * and the "buy:" action id.
 */
#include "presentation/hands/ShopWindow.h"

#include <algorithm>

#include "economy/HeadlessShopWindow.h"
#include "flow/HeadlessGame.h"
#include "host/ui/Image.h"
#include "player/Player.h"
#include "presentation/Theme.h"
#include "presentation/hands/HandsLayout.h"

namespace qb::presentation {

namespace {

namespace L = hands_layout;
using SE = ISoundEffectComponent::SE;

const ObjectButton::Look SHOP_LOOK{{10, 10, 30, 30}, {60, 8, 56, 56}, {6, 64, 164, 36}, theme::TEXT_SMALL};

}  // namespace

// ---------------------------------------------------------------- ShopButton

ShopButton::ShopButton(std::string nodeName, int32_t goodIndex, const HandContext& handContext)
    : ObjectButton(std::move(nodeName), "buy:" + std::to_string(goodIndex), SHOP_LOOK), context(handContext), index(goodIndex) {
    keepsPressOutside = true;  // a press that slides off still counts
    growsOnPress = true;       // a good always grows
    pressSound = SE::none;     // buying plays the rules' sound
    auto& priceBack = Place(Create<RoundedPanel>("PriceBack"), {14, 102, 148, 38});
    priceBack.color = {0x0b, 0x0d, 0x14, 220};
    priceBack.frame = {0, 0, 0, 0};
    priceBack.radius = 12;
    auto& coin = Place(priceBack.Create<ui::Image>("PriceCoin"), {8, 4, 30, 30});
    coin.sprite = "two-coins";
    coin.color = theme::GOLD;
    price = &AddHandLabel(priceBack, "Price", {40, 0, 102, 38}, theme::TEXT_NUMBER, theme::GOLD);
    price->style.wrap = false;
    receiver.Attach(*this);
    receiver.onRelease = [this](int32_t steps) { OnRelease(steps); };
    receiver.onLong = [this] { OnLongPush(); };
}

void ShopButton::SetData(std::shared_ptr<PlayerObj> obj, int32_t goodPrice, Defs::LANGUAGE language) {
    ObjectButton::SetData(std::move(obj), language);
    price->text = std::to_string(goodPrice);
}

void ShopButton::SetAlpha(float alpha) {
    opacity = alpha;
    // One number drives both look and behaviour: Update passes 1.0 or 0.5, and anything below 1
    // makes the good unusable.
    usable = alpha >= 1.0f;
}

// A good that cannot be bought still answers a press: it falls through to the explanation, whose
// Buy is then disabled.
void ShopButton::OnRelease(int32_t steps) {
    if (steps < LongPushReceiver::TIME_SHORT_PUSH && context.screen.Option(GameEnvironment::EnvID::enableShortPush) && usable)
        OnShortPush();
    else
        OnLongPush();
}

void ShopButton::OnShortPush() {
    // The balloon's confirm comes through here too, so a good sold or become too dear since the
    // balloon opened is stopped by this test.
    if (!usable) return;
    context.balloon.SetShow(false);
    context.press("buy:" + std::to_string(index));
}

void ShopButton::OnLongPush() {
    HeadlessGame::MainScene* main = context.screen.Main();
    if (!main) return;
    context.Play(SE::long_push);
    const Defs::LANGUAGE language = context.Language();
    // The enabled state of Buy is the value at the moment of opening; it is not passed again while
    // the balloon stays up.
    context.balloon.SetParams(context.Instruction(*playerObj), main->managers.GetGameString().BUY_BUTTON(), usable, [this] {
        context.Play(SE::purchase);
        OnShortPush();
    }, language);
    // Another window may have left an action id on the shared confirm, and buying here runs
    // through the callback instead.
    context.balloon.Yes().actionId.clear();
    context.balloon.SetShow(true);
}

// ---------------------------------------------------------------- ShopWindowUI

ShopWindowUI::ShopWindowUI(ui::Node& parent, const HandContext& handContext)
    : context(handContext), window(parent, "ShopUI", L::SHOP_WINDOW) {
    window.Title().name = "ShopTitle";
    money = &AddHandLabel(window.Content(), "ShopMoney", L::SHOP_MONEY, theme::TEXT_NUMBER, theme::GOLD, ui::HorizontalAlign::Right);
    money->spriteSet = {"two-coins"};
    money->style.wrap = false;
    origin = &window.Content().Create<ui::Node>("ShopGoods");
    origin->anchor = {0, 0};
    origin->pivot = {0, 0};
    origin->position = L::SHOP_ORIGIN;
    origin->size = {0, 0};
    // The stamps get their own layer at the same origin as the goods, so MarkSold can copy a
    // good's position unchanged.
    markerLayer = &window.Content().Create<ui::Node>("SoldMarkers");
    markerLayer->anchor = {0, 0};
    markerLayer->pivot = {0, 0};
    markerLayer->position = L::SHOP_ORIGIN;
    markerLayer->size = {0, 0};
    markerLayer->drawOrder = 10;
    sell = &Place(window.Content().Create<HandButton>("SellButton", "sell"), L::SHOP_SELL);
    sell->fill = {0x3a, 0x34, 0x22, 255};
    sell->border = theme::GOLD.WithAlpha(0.7f);
    sell->Focus(context);
    // Usability is read at the click, not at connection, so the value from the latest refresh
    // counts.
    sell->click.Connect([this] {
        if (sell->usable) context.press("sell");
    });
    leave = &Place(window.Content().Create<HandButton>("LeaveButton", "leave"), L::SHOP_LEAVE);
    leave->fill = {0x2f, 0x3a, 0x58, 255};
    leave->Focus(context);
    leave->click.Connect([this] {
        if (leave->usable) context.press("leave");
    });
}

// The grid is centred by its widest row, and a shorter last row fills from the left. With n = 5
// there are 3 columns and 2 rows, so good 4 gets the factors 1 - 1.5 = -0.5 across and 1 - 1 = 0
// down, before the offsets.
ui::Vec2 ShopWindowUI::GoodPosition(int32_t i, int32_t n) {
    const float columns = static_cast<float>(std::min(n, 3));
    // Adding 2 before the integer division rounds up: 3 goods give 1 row, 4 give 2, and none give
    // 0.
    const float rows = static_cast<float>((n + 2) / 3);
    return {(static_cast<float>(i % 3) - columns / 2.0f) * L::SHOP_STEP_X + L::SHOP_OFFSET_X,
            (static_cast<float>(i / 3) - rows / 2.0f) * L::SHOP_STEP_Y + L::SHOP_OFFSET_Y};
}

void ShopWindowUI::Open(const std::vector<IShopWindow::Good>& list) {
    if (isOpen) Close();
    const Defs::LANGUAGE language = context.Language();
    const auto n = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < n; ++i) {
        auto& b = origin->Create<ShopButton>("ShopButton" + std::to_string(i), i, context);
        b.anchor = {0, 0};
        b.pivot = {0.5f, 0.5f};
        b.size = L::SHOP_GOOD;
        b.position = GoodPosition(i, n);
        b.SetData(list[static_cast<size_t>(i)].obj, list[static_cast<size_t>(i)].price, language);
        b.Focus(context);
        goods.push_back(&b);
        // The objects are kept in list order so that Update can tell whether the rules still offer
        // the same goods.
        shownGoods.push_back(list[static_cast<size_t>(i)].obj);
    }
    // MarkSold indexes this vector without a bounds check, so it must have its full size before
    // the first stamp.
    marked.assign(list.size(), false);
    window.Anime().Activate();
    isOpen = true;
}

// Goods and stamps leave together, since a stamp belongs to a grid position of this visit.
// shownFrom is left alone, so the next Update does a full refresh only if something in Source
// differs.
void ShopWindowUI::Close() {
    std::vector<ui::Node*> kill(goods.begin(), goods.end());
    kill.insert(kill.end(), markers.begin(), markers.end());
    window.Anime().Deactivate(kill);
    for (ShopButton* b : goods) b->actionId.clear();
    goods.clear();
    markers.clear();
    marked.clear();
    shownGoods.clear();
    isOpen = false;
}

void ShopWindowUI::MarkSold(int32_t index) {
    // Each refresh calls this again for a sold good, and the flag keeps a second stamp from being
    // laid over the first. The index must lie within goods.
    if (marked[static_cast<size_t>(index)]) return;
    marked[static_cast<size_t>(index)] = true;
    auto& stamp = markerLayer->Create<RoundedPanel>("SoldMarker" + std::to_string(index));
    stamp.anchor = {0, 0};
    stamp.pivot = {0.5f, 0.5f};
    stamp.position = goods[static_cast<size_t>(index)]->position;
    stamp.size = {170, 54};
    stamp.rotation = -45.0f;
    stamp.color = {0x5a, 0x10, 0x10, 225};
    stamp.frame = theme::LIGHT_RED;
    stamp.frameWidth = 3;
    stamp.radius = 8;
    auto& word = AddHandLabel(stamp, "SoldWord", {4, 2, 162, 50}, theme::TEXT_NUMBER, theme::TEXT);
    word.style.wrap = false;
    word.text = context.Text(HandTexts::TextID::SoldOut);
    markers.push_back(&stamp);
}

void ShopWindowUI::Update() {
    HeadlessGame::MainScene* main = context.screen.Main();
    if (!main) return;
    const HeadlessShopWindow& rules = main->screens.Shop();
    // Whatever the refresh below reads must be covered by this snapshot, directly or through the
    // rules' change counter; a new input left out of it would not reach the screen until something
    // else changed.
    const Source source{&rules, rules.Changes(), main->managers.GetPlayer().GetMoney(), main->screens.Touch().IsActive(),
                        context.Language()};
    // shownFrom starts empty and an empty optional equals no Source, so the first frame with a
    // main scene does the full refresh.
    if (shownFrom == source) {
        window.Anime().Update();
        return;
    }
    shownFrom = source;
    // Sizes are compared first, which keeps the index below in range. Only object pointers are
    // compared, so a new price on the same object does not rebuild the cards.
    bool same = rules.GetGoods().size() == shownGoods.size();
    for (size_t i = 0; same && i < shownGoods.size(); ++i) same = rules.GetGoods()[i].obj == shownGoods[i];
    if (rules.IsOpen() && (!isOpen || !same)) Open(rules.GetGoods());
    else if (!rules.IsOpen() && isOpen) Close();
    if (isOpen) {
        const bool covered = main->screens.Touch().IsActive();
        for (size_t i = 0; i < goods.size(); ++i) {
            const auto index = static_cast<int32_t>(i);
            // Every frame: placed by the grid, at half opacity and not usable while not buyable.
            goods[i]->position = GoodPosition(index, static_cast<int32_t>(goods.size()));
            const bool buyable = rules.IsUsable(index) && !rules.IsSoldMarked(index);
            goods[i]->SetAlpha(buyable ? 1.0f : 0.5f);
            // Being covered takes away the id but not the opacity, so a buyable good under the
            // overlay still looks buyable.
            goods[i]->actionId = buyable && !covered ? "buy:" + std::to_string(i) : std::string();
            if (rules.IsSoldMarked(index)) MarkSold(index);
        }
        window.SetText(context.Text(HandTexts::TextID::ShopTitle), std::string());
        // Sprite index 0 is the first entry of the label's spriteSet, the coins set in the
        // constructor.
        money->text = "<sprite index=0> " + std::to_string(main->managers.GetPlayer().GetMoney());
        sell->Text().text = context.Text(HandTexts::TextID::SellButton);
        leave->Text().text = context.Text(HandTexts::TextID::LeaveButton);
        sell->usable = !covered;
        leave->usable = !covered;
        sell->actionId = covered ? std::string() : "sell";
        leave->actionId = covered ? std::string() : "leave";
        sell->TransparentDisabled();
        leave->TransparentDisabled();
    }
    // Fonts are applied after the texts are set and new cards exist, so a card made in this
    // refresh gets its font at once.
    ApplyHandFonts(window.Root(), context.Language());
    window.Anime().Update();
}

void ShopWindowUI::FixedUpdate() {
    // The receivers need a step even on frames where Update returns early, otherwise a hold would
    // not progress.
    for (ShopButton* b : goods) b->Receiver().FixedStep();
}

}  // namespace qb::presentation
