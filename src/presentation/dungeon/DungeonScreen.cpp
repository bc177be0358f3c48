/*
 * Builds the dungeon's view and joins it to the rules of the main scene now shown. The corridor
 * and plates share one node, which the walk moves as its camera, while the level change and map
 * buttons sit in the effects layer. Attach points the rules' headless dungeon view at the plates,
 * walk and level change made here, so the rules drive them directly. Update handles drawn frames
 * and FixedStep the walk.
 */
#include "presentation/dungeon/DungeonScreen.h"

#include "flow/GameManager.h"
#include "presentation/dungeon/DungeonLayout.h"
#include "presentation/main/MainSceneLayout.h"

namespace qb::presentation {

namespace L = dungeon_layout;

DungeonScreen::DungeonScreen(Parts screenParts) : parts(std::move(screenParts)) {
    ScreenContext& context = parts.context;
    view = &parts.camera.Create<ui::Node>("DungeonView");
    view->anchor = {0, 0};
    view->pivot = {0, 0};
    view->size = {0, 0};
    corridor = &view->Create<CorridorView>("Corridor", [&context] { return context.CosmeticSigned(); });
    plates = &view->Create<ui::Node>("DoorPlates");
    plates->anchor = {0, 0};
    plates->pivot = {0, 0};
    plates->position = L::FRONT_ROW_CENTRE;
    plates->size = {0, 0};
    plates->scale = {L::PLATE_UNITS, L::PLATE_UNITS};

    services.playTable = &context.Data().PlayTable();
    services.language = [&context] { return context.Language(); };
    // Reads `main` at the time of the press, so it follows Attach and refuses every move while no
    // scene is attached.
    services.allowMove = [this] { return main && main->managers.GetGameManager().IsAllowMoveButton(); };
    services.enter = [this](DungeonMoveType move) {
        if (parts.enter) parts.enter(move);
    };
    buttons = std::make_unique<DungeonButtonUI>(*plates, services);

    DungeonAdvanceEffect::Hooks hooks;
    hooks.cameraMove = [&context] { return context.Option(GameEnvironment::EnvID::enableCameraMove); };
    hooks.sound = parts.sound;
    advance = std::make_unique<DungeonAdvanceEffect>(hooks);
    // The corridor must exist by now, since the walk works on its surfaces; the level change below
    // in turn keeps references to both.
    advance->renderers = corridor->Surfaces();
    advance->cameraObject = view;

    change = std::make_unique<DungeonChangeEffect>(DungeonChangeEffect::Parts{
        *corridor, *advance, parts.effects, [&context] { return context.Language(); }, parts.ads, parts.sound, parts.music});

    mapButton = &parts.effects.Create<MapCheckButton>("MapCheckButton");
    mapButton->drawOrder = 60;
    mapButton->anchor = {0, 0};
    mapButton->pivot = {0, 0};
    mapButton->position = {layout::MAP_BUTTON.x, layout::MAP_BUTTON.y};
    mapButton->size = {layout::MAP_BUTTON.w, layout::MAP_BUTTON.h};
    mapButton->backButtonStr = L::MAP_BACK_STR;
    mapButton->backButtonStrEN = L::MAP_BACK_STR_EN;
    mapBack = &parts.effects.Create<MapCheckBackButton>("MapCheckBackButton");
    mapBack->anchor = {0, 0};
    mapBack->pivot = {0, 0};
    mapBack->position = {L::MAP_BACK_BUTTON.x, L::MAP_BACK_BUTTON.y};
    mapBack->size = {L::MAP_BACK_BUTTON.w, L::MAP_BACK_BUTTON.h};
    mapBack->drawOrder = 80;
    mapBack->dungeonButtonUI = plates;
    mapButton->backButton = mapBack;
    mapButton->english = context.Language() == Defs::LANGUAGE::en;
    context.localize.Add(*this);
}

// The rules it showed are not touched: they go before the screens (a new run, the end of the game),
// and whoever shows them next attaches itself.
DungeonScreen::~DungeonScreen() { parts.context.localize.Remove(*this); }

void DungeonScreen::OnChange(Defs::LANGUAGE language) {
    mapButton->english = language == Defs::LANGUAGE::en;
    buttons->Relabel();
}

// Attaching the same scene again skips the letting go but still rebuilds the plates and light. A
// former scene that is no longer the session's is only compared, never dereferenced.
void DungeonScreen::Attach(HeadlessGame::MainScene* scene) {
    // Let go of the scene shown so far only while it is still the session's.
    if (main && main != scene && main == parts.context.Main()) main->screens.Dungeon().SetShownBy(nullptr, nullptr, nullptr);
    main = scene;
    // The plates' UI holds `services` by reference, so this reaches it without a new one being
    // made; it is set before Init makes the plates.
    services.gameString = main ? &main->managers.GetGameString() : nullptr;
    if (!main) return;
    main->screens.Dungeon().SetShownBy(buttons.get(), advance.get(), change.get());
    buttons->Init(main->managers.GetDungeonManager().GetData().GetDungeonEvents());
    corridor->SetLight(DungeonChangeEffect::LevelColor(main->managers.GetDungeonManager().DungeonLevel()));
}

void DungeonScreen::Update(float dt, ui::Node* window) {
    // Stepped first, so the IsChanging checks below see this frame's state.
    change->Update(dt);
    corridor->Flicker(dt);
    buttons->Tick(dt, advance->IsWalking());
    const bool walking = main && main->managers.GetGameManager().GetGameState() == GameManager::GameState::move;
    // Returning here leaves the map button's window as it was when the peek began, so OnExit shows
    // that same window again.
    if (mapButton->IsPeeking()) {
        plates->visible = true;
        return;
    }
    // While a window is open the plates are under it; the map button looks at them.
    mapButton->window = window;
    // Peeking needs a window to hide, and is refused during a level change, when the cover is in
    // use.
    mapButton->SetEnabled(window != nullptr && !change->IsChanging());
    plates->visible = walking || change->IsChanging();
}

void DungeonScreen::FixedStep(float dt) { advance->FixedStep(dt); }

}  // namespace qb::presentation
