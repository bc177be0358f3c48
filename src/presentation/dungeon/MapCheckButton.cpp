/*
 * Lets the player hide the open window to look at the door plates, then brings it back. OnPush
 * hides the window and activates the back button, whose press restores the plates' visibility and
 * calls OnExit to show the window.
 */
#include "presentation/dungeon/MapCheckButton.h"

#include "presentation/Theme.h"

namespace qb::presentation {

MapCheckButton::MapCheckButton(std::string nodeName) : ActionButton(std::move(nodeName), std::string()) {
    Icon().visible = true;
    Icon().sprite = "treasure-map";
    Icon().size = {48, 48};
    Icon().color = theme::GOLD;
    plate = {0x1a, 0x1f, 0x2c, 255};
    click.Connect([this] { OnPush(); });
}

void MapCheckButton::OnPush() {
    // A second push while peeking is ignored, so Activate cannot record the plates it has itself
    // shown as visible before.
    if (!window || !backButton || peeking) return;
    window->visible = false;
    peeking = true;
    backButton->Activate(english ? backButtonStrEN : backButtonStr, *this);
}

void MapCheckButton::OnExit() {
    peeking = false;
    if (window) window->visible = true;
}

MapCheckBackButton::MapCheckBackButton(std::string nodeName) : ActionButton(std::move(nodeName), std::string()) {
    visible = false;
    plate = theme::BUTTON;
    Text().style.size = theme::TEXT_BODY;
    click.Connect([this] { Deactivate(); });
}

void MapCheckBackButton::Activate(const std::string& str, MapCheckButton& button) {
    mapCheckButton = &button;
    visible = true;
    Text().text = str;
    if (dungeonButtonUI) {
        dungeonUIWasActive = dungeonButtonUI->visible;
        dungeonButtonUI->visible = true;
    }
}

void MapCheckBackButton::Deactivate() {
    // Plates hidden before the peek are hidden again; plates already showing stay.
    if (dungeonButtonUI && !dungeonUIWasActive) dungeonButtonUI->visible = false;
    visible = false;
    if (mapCheckButton) mapCheckButton->OnExit();
}

}  // namespace qb::presentation
