#pragma once

#include "ads/AddIDGetter.h"
#include "host/ui/Behaviour.h"
#include "host/ui/Node.h"
#include "presentation/ads/InGameShopScreen.h"

namespace qb::presentation {

// The window that offers the rewarded video. While it is open, every frame, the watch button is
// usable exactly when a rewarded video may be shown now, and the note says why not otherwise. Opened
// by a button of the title or the menu: Open(parent) puts it over that screen.
class InGameShopUI final : public ui::Behaviour {
public:
    static constexpr const char* NAME = "InGameShopUI";

    InGameShopUI(AddIDGetter& getter, const AdText& texts) : ui::Behaviour(NAME), ads(getter), screen(texts) {}

    // Opens the window under `parent` (the screen that opened it).
    void Open(ui::Node& parent);
    void Activate();
    void Deactivate();
    void ShowAd();

    void Update(float dt) override;
    bool IsOpen() const { return screen.IsOpen(); }
    const InGameShopScreen& Screen() const { return screen; }

private:
    void Refresh();

    AddIDGetter& ads;
    InGameShopScreen screen;
    ui::Node* parent = nullptr;
};

}  // namespace qb::presentation
