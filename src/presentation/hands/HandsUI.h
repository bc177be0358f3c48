#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/IBattlePresentation.h"
#include "presentation/hands/EventWindow.h"
#include "presentation/hands/HandParts.h"
#include "presentation/hands/RelicBar.h"
#include "presentation/hands/RewardWindow.h"
#include "presentation/hands/ShopWindow.h"
#include "presentation/hands/SlotButtons.h"
#include "presentation/shared/Windows.h"

namespace qb::presentation {

// The player's hands on the main scene: the eight slots and the relic bar, the reward, shop and event
// windows and the touch overlay. They show the rules' screens of the one composition and every press
// carries out the action of its button through `press`, the same call the command line's action makes.
class HandsUI {
public:
    HandsUI(ui::Node& root, const ScreenContext& screen, InstructionBalloon& balloon, std::function<bool(const std::string&)> press,
            ISoundEffectComponent* sound = nullptr);

    // Once a frame; `previews` are the battle's predicted results of the skills, if any.
    void Update(const IBattlePresentation::Previews* previews);
    void FixedUpdate();
    // The actions whose buttons are here (the main scene's own window leaves them out).
    bool Owns(const std::string& id) const;
    // What fades out with the panels when the adventurer dies.
    std::vector<ui::Node*> FadeOutNodes();
    void SetVisible(bool visible);
    // Where the hands' sounds go (none: silent).
    void SetSound(ISoundEffectComponent* sound) { context.sound = sound; }

    InventoryUI& Inventory() { return *inventory; }
    RelicIconUI& Relics() { return *relics; }
    RewardChoiceUI& Reward() { return *reward; }
    ShopWindowUI& Shop() { return *shop; }
    EventWindowUI& Event() { return *event; }
    // The touch overlay: the main scene's drawn screens put it up for the rules; the hands put it up
    // for the rest's choice of a skill to recover. It dims what lies under it and shows its guide near
    // the thumb; a touch on it carries out `cancel`. It stands over the reward, shop and event windows
    // and under the slots, which are picked while it is up.
    TouchScreenUI& Touch() { return *touch; }
    bool IsTouchShown() const { return touch && touch->IsShown(); }
    // Whether the reward, shop or event window is open, and the layer they stand on.
    bool IsWindowOpen() const;
    ui::Node* WindowLayer() const { return windows; }

private:
    HandContext context;
    ui::Node* relicLayer = nullptr;
    ui::Node* windows = nullptr;
    ui::Node* slots = nullptr;
    std::unique_ptr<TouchScreenUI> touch;
    bool healShown = false;  // the overlay is up for the rest's choice of a skill
    std::unique_ptr<InventoryUI> inventory;
    std::unique_ptr<RelicIconUI> relics;
    std::unique_ptr<RewardChoiceUI> reward;
    std::unique_ptr<ShopWindowUI> shop;
    std::unique_ptr<EventWindowUI> event;
};

}  // namespace qb::presentation
