#include "presentation/ads/InGameShopUI.h"

#include <string>

namespace qb::presentation {

void InGameShopUI::Open(ui::Node& parentNode) {
    parent = &parentNode;
    Activate();
}

void InGameShopUI::Activate() {
    if (!parent) return;
    screen.Open(*parent, [this] { ShowAd(); }, [this] { Deactivate(); });
    Refresh();
}

void InGameShopUI::Deactivate() { screen.Close(); }

void InGameShopUI::ShowAd() { ads.ShowRewardAd(); }

void InGameShopUI::Update(float /*dt*/) {
    if (screen.IsOpen()) Refresh();
}

void InGameShopUI::Refresh() {
    std::string reason;
    const bool usable = ads.IsAbleToShowRewardAd(reason);
    // The reload button beside the watch button is never shown (IsRewardAdNeedLoad is always false).
    screen.Show(usable, reason);
}

}  // namespace qb::presentation
