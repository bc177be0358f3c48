#pragma once

#include <string>

#include "ads/ShowResult.h"

namespace qb {

// What the video network tells the game about its placements.
class IVideoAdListener {
public:
    virtual ~IVideoAdListener() = default;
    virtual void OnVideoAdReady(const std::string& placement) = 0;
    virtual void OnVideoAdStarted(const std::string& placement) = 0;
    virtual void OnVideoAdFinished(const std::string& placement, ShowResult result) = 0;
    virtual void OnVideoAdError(const std::string& message) = 0;
};

// The video network: full-screen and rewarded videos by placement name. A phone build puts the
// platform's network here; the desktop has a stand-in of our own.
class IVideoAdNetwork {
public:
    virtual ~IVideoAdNetwork() = default;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual void AddListener(IVideoAdListener& listener) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    // The end of the video comes through the listeners.
    virtual void Show(const std::string& placement) = 0;
};

}  // namespace qb
