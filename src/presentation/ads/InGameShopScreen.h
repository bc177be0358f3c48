#pragma once

#include <functional>
#include <string>

#include "ads/AdText.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "host/ui/Node.h"

namespace qb::presentation {

// Draws the advertisement window: its title and note, the watch button, the reason it cannot be used,
// and the close button. It holds no rule; InGameShopUI decides what it shows.
class InGameShopScreen {
public:
    static constexpr const char* ROOT_NODE = "InGameShopUI";
    static constexpr const char* WATCH_BUTTON = "InGameShopWatch";
    static constexpr const char* CLOSE_BUTTON = "InGameShopClose";
    static constexpr const char* REASON_LABEL = "InGameShopReason";

    explicit InGameShopScreen(const AdText& adTexts) : texts(adTexts) {}

    // Builds the window under `parent` with its open animation; `onWatch` and `onClose` are its two
    // buttons.
    void Open(ui::Node& parent, std::function<void()> onWatch, std::function<void()> onClose);
    void Close();
    bool IsOpen() const { return root.Get() != nullptr; }

    void Show(bool watchUsable, const std::string& reason);
    bool IsWatchUsable() const;
    std::string Reason() const;

private:
    const AdText& texts;
    ui::NodeRef root;
    ui::Button* watch = nullptr;
    ui::Label* reason = nullptr;
};

}  // namespace qb::presentation
