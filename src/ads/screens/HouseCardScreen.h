#pragma once

#include <functional>

#include "ads/AdText.h"
#include "ads/IHouseAdViews.h"
#include "host/ui/Behaviour.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "host/ui/Node.h"

namespace qb::ads {

// Draws the house card of the desktop's interstitial network over everything: its heading and text,
// a countdown, and the close button that becomes usable when the countdown ends.
class HouseCardScreen final : public ui::Behaviour, public IHouseCardView {
public:
    static constexpr const char* NAME = "HouseCardScreen";
    static constexpr const char* ROOT_NODE = "HouseCard";
    static constexpr const char* CLOSE_BUTTON = "HouseCardClose";

    struct Options {
        float countdownSeconds = 3.0f;
        // Closes itself when the countdown ends, for unattended play.
        bool autoClose = false;
    };

    HouseCardScreen(ui::Node& overlay, const AdText& texts, Options options);

    void ShowCard(const HouseCard& card, std::function<void()> onClosed) override;
    void Update(float dt) override;
    bool IsAnimating() const override { return IsOpen(); }

    bool IsOpen() const { return root.Get() != nullptr; }
    bool CanClose() const { return IsOpen() && remaining <= 0.0f; }
    // The close button: ignored until the countdown has ended.
    void Close();

private:
    void Refresh();

    ui::Node& overlay;
    const AdText& texts;
    Options options;
    ui::NodeRef root;
    ui::Label* countdown = nullptr;
    ui::Button* close = nullptr;
    float remaining = 0.0f;
    std::function<void()> onClosed;
};

}  // namespace qb::ads
