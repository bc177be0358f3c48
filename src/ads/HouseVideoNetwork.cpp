/*
 * Plays the video network with a house video and passes its start and end to every listener. A
 * show that cannot play sends an error and then a Failed finish, without reaching the view.
 */
#include "ads/HouseVideoNetwork.h"

#include "ads/AdsManager.h"

namespace qb {

namespace {
const char* const PLACEMENTS[] = {AdsManager::VIDEO_PLACEMENT, AdsManager::REWARDED_PLACEMENT};
}

void HouseVideoNetwork::Initialize(const std::string& /*gameId*/, bool /*testMode*/) { initialized = true; }

void HouseVideoNetwork::AddListener(IVideoAdListener& listener) {
    listeners.push_back(&listener);
    // A listener added before Initialize gets no ready report, so Initialize has to come first.
    if (!initialized || mode == StandInAdMode::none) return;
    for (const char* placement : PLACEMENTS) listener.OnVideoAdReady(placement);
}

bool HouseVideoNetwork::IsReady(const std::string& placement) const {
    // While one video runs, neither placement is ready. In fail mode both are, and the failure
    // appears only in Show.
    if (!initialized || mode == StandInAdMode::none || showing) return false;
    for (const char* known : PLACEMENTS)
        if (placement == known) return true;
    return false;
}

void HouseVideoNetwork::Show(const std::string& placement) {
    if (!IsReady(placement) || mode == StandInAdMode::fail) {
        const std::string why = mode == StandInAdMode::fail ? "the house video could not be played (--ads fail)"
                                                            : "placement " + placement + " is not ready";
        // Loops over a copy, so a listener may add another one during the call.
        for (IVideoAdListener* l : std::vector(listeners)) l->OnVideoAdError(why);
        Finish(placement, ShowResult::Failed);
        return;
    }
    showing = true;
    for (IVideoAdListener* l : std::vector(listeners)) l->OnVideoAdStarted(placement);
    view.ShowVideo(placement, [this, placement](ShowResult result) {
        // Cleared before the listeners hear of the end, so they can start the next video from that
        // report.
        showing = false;
        Finish(placement, result);
    });
}

void HouseVideoNetwork::Finish(const std::string& placement, ShowResult result) {
    for (IVideoAdListener* l : std::vector(listeners)) l->OnVideoAdFinished(placement, result);
}

}  // namespace qb
