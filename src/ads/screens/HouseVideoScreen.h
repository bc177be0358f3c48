#pragma once

#include <functional>
#include <string>

#include "ads/AdText.h"
#include "ads/IHouseAdViews.h"
#include "host/ui/Behaviour.h"
#include "host/ui/Label.h"
#include "host/ui/Node.h"

namespace qb::ads {

// Plays the house video of the desktop's video network over everything: a short card that runs for a
// fixed time with a progress bar; the skip button reports skipped, the end reports finished.
class HouseVideoScreen final : public ui::Behaviour, public IHouseVideoView {
public:
    static constexpr const char* NAME = "HouseVideoScreen";
    static constexpr const char* ROOT_NODE = "HouseVideo";
    static constexpr const char* CLOSE_BUTTON = "HouseVideoClose";

    struct Options {
        float videoSeconds = 6.0f;
    };

    HouseVideoScreen(ui::Node& overlay, const AdText& texts, Options options);

    void ShowVideo(const std::string& placement, std::function<void(ShowResult)> onEnded) override;
    void Update(float dt) override;
    bool IsAnimating() const override { return IsPlaying(); }

    bool IsPlaying() const { return root.Get() != nullptr; }
    float Progress() const { return options.videoSeconds > 0.0f ? played / options.videoSeconds : 1.0f; }
    // The skip button: the video ends unwatched.
    void Skip() { End(ShowResult::Skipped); }

private:
    void Refresh();
    void End(ShowResult result);

    ui::Node& overlay;
    const AdText& texts;
    Options options;
    ui::NodeRef root;
    ui::Node* barFill = nullptr;
    ui::Node* lantern = nullptr;
    ui::Label* remainingLabel = nullptr;
    float played = 0.0f;
    std::function<void(ShowResult)> onEnded;
};

}  // namespace qb::ads
