#pragma once

#include <functional>
#include <memory>

#include "dungeon/DungeonMoveType.h"
#include "flow/HeadlessGame.h"
#include "host/ui/Node.h"
#include "presentation/dungeon/CorridorView.h"
#include "presentation/dungeon/DungeonAdvanceEffect.h"
#include "presentation/dungeon/DungeonButtonUI.h"
#include "presentation/dungeon/DungeonChangeEffect.h"
#include "presentation/dungeon/MapCheckButton.h"
#include "presentation/main/ScreenContext.h"
#include "presentation/text/Localized.h"

namespace qb::presentation {

// The way down as the main scene draws it: the corridor, the door plates standing in it, the walk of
// a move, the change of level and the map peek. It shows what the dungeon's rules tell the headless
// dungeon view (it is that view's screen) and reports a plate's press as the play action of its door.
class DungeonScreen final : public ILocalize {
public:
    struct Parts {
        ui::Node& camera;   // the corridor and the plates are made in it, in a view of their own that bobs
        ui::Node& effects;  // above everything: the black of a level change, the banner, the map buttons
        ScreenContext& context;
        // Carries out the play action of a door (`door:left` / `door:right`) as its button does.
        std::function<void(DungeonMoveType)> enter;
        ISoundEffectComponent* sound = nullptr;
        ISoundComponent* music = nullptr;
        IInterstitialAdComponent* ads = nullptr;
    };
    explicit DungeonScreen(Parts parts);
    ~DungeonScreen() override;
    DungeonScreen(const DungeonScreen&) = delete;
    DungeonScreen& operator=(const DungeonScreen&) = delete;

    // Shows the run of this main scene: its plates and its level's light, and hears its dungeon from
    // now on. Null lets go.
    void Attach(HeadlessGame::MainScene* main);

    // A drawn frame: the fade of a level change, the torches, the plates' idle motion and which of
    // them show; `window` is the window the map peek hides (null when none is open).
    void Update(float dt, ui::Node* window);
    // A fixed-rate step: the walk.
    void FixedStep(float dt);
    // A level change is under way whose work (the rules' new level) has not yet been done.
    bool IsBusy() const { return change->IsBlackPending(); }
    bool IsAnimating() const { return change->IsChanging() || advance->IsWalking(); }
    // The language was changed: the map button's back label and the plates' faces follow it.
    void OnChange(Defs::LANGUAGE language) override;

    CorridorView& Corridor() { return *corridor; }
    DungeonButtonUI& Buttons() { return *buttons; }
    DungeonAdvanceEffect& Advance() { return *advance; }
    DungeonChangeEffect& Change() { return *change; }
    MapCheckButton& MapButton() { return *mapButton; }
    MapCheckBackButton& MapBackButton() { return *mapBack; }
    ui::Node& Plates() { return *plates; }
    ui::Node& View() { return *view; }

private:
    Parts parts;
    PlateServices services;
    HeadlessGame::MainScene* main = nullptr;
    CorridorView* corridor = nullptr;
    ui::Node* view = nullptr;
    ui::Node* plates = nullptr;
    MapCheckButton* mapButton = nullptr;
    MapCheckBackButton* mapBack = nullptr;
    std::unique_ptr<DungeonButtonUI> buttons;
    std::unique_ptr<DungeonAdvanceEffect> advance;
    std::unique_ptr<DungeonChangeEffect> change;
};

}  // namespace qb::presentation
