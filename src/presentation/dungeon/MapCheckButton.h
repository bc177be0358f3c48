#pragma once

#include <string>

#include "presentation/main/ActionButton.h"

namespace qb::presentation {

class MapCheckBackButton;

// The map button of the top bar: over the reward, shop or event window it hides the window so the
// player can look at the plates ahead, and brings up the back button.
class MapCheckButton final : public ActionButton {
public:
    explicit MapCheckButton(std::string nodeName);

    ui::Node* window = nullptr;  // the window it hides
    MapCheckBackButton* backButton = nullptr;
    std::string backButtonStr;
    std::string backButtonStrEN;
    bool english = true;  // the language now set

    void OnPush();
    // The peek is over: the window shows again.
    void OnExit();
    bool IsPeeking() const { return peeking; }

private:
    bool peeking = false;
};

// The button that ends the peek: it shows the plates while it is up, and hides them again if they
// were hidden before.
class MapCheckBackButton final : public ActionButton {
public:
    explicit MapCheckBackButton(std::string nodeName);

    MapCheckButton* mapCheckButton = nullptr;
    ui::Node* dungeonButtonUI = nullptr;  // the plates' node
    bool dungeonUIWasActive = false;

    void Activate(const std::string& str, MapCheckButton& button);
    void Deactivate();
};

}  // namespace qb::presentation
