#pragma once

#include <functional>
#include <string>

#include "ads/HouseCard.h"
#include "ads/ShowResult.h"

namespace qb {

// Where the stand-in interstitial network draws its card: it reports once the player has closed it.
class IHouseCardView {
public:
    virtual ~IHouseCardView() = default;
    virtual void ShowCard(const HouseCard& card, std::function<void()> onClosed) = 0;
};

// Where the stand-in video network plays its video: it reports skipped when the player closes it
// early and finished when it has played to its end.
class IHouseVideoView {
public:
    virtual ~IHouseVideoView() = default;
    virtual void ShowVideo(const std::string& placement, std::function<void(ShowResult)> onEnded) = 0;
};

}  // namespace qb
