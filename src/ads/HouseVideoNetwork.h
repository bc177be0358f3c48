#pragma once

#include <string>
#include <vector>

#include "ads/IHouseAdViews.h"
#include "ads/IVideoAdNetwork.h"
#include "ads/StandInAdMode.h"

namespace qb {

// The desktop's video network: our own house video for both placements. Ready, never ready, or
// ready but failing when shown, as the mode says.
class HouseVideoNetwork final : public IVideoAdNetwork {
public:
    HouseVideoNetwork(StandInAdMode adMode, IHouseVideoView& videoView) : mode(adMode), view(videoView) {}

    void Initialize(const std::string& gameId, bool testMode) override;
    void AddListener(IVideoAdListener& listener) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement) override;

    bool IsShowing() const { return showing; }

private:
    void Finish(const std::string& placement, ShowResult result);

    StandInAdMode mode;
    IHouseVideoView& view;
    std::vector<IVideoAdListener*> listeners;
    bool initialized = false;
    bool showing = false;
};

}  // namespace qb
