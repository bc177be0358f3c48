#include "presentation/main/MainScreen.h"

#include <algorithm>
#include <cmath>

#include "battle/Enemy.h"
#include "dungeon/DungeonEventEnemy.h"
#include "dungeon/DungeonEventRandom.h"
#include "dungeon/DungeonEventShop.h"
#include "dungeon/DungeonEventTreasure.h"
#include "host/ui/Animator.h"
#include "host/ui/Application.h"
#include "host/ui/ICanvas.h"
#include "player/Equip.h"
#include "player/Item.h"
#include "player/Player.h"
#include "player/Skill.h"
#include "presentation/Theme.h"
#include "presentation/main/MainSceneLayout.h"
#include "presentation/shared/SpriteManager.h"
#include "presentation/sound/SoundManager.h"

namespace qb::presentation {

namespace {

using ui::Vec2;

template <class T>
T& At(T& node, ui::Rect r) {
    node.anchor = {0, 0};
    node.pivot = {0, 0};
    node.position = {r.x, r.y};
    node.size = {r.w, r.h};
    return node;
}

// The view's backdrop: a corridor in one-point perspective, lit from the far end, with two torches
// whose light flickers on the cosmetic source.
class CorridorBackdrop final : public ui::Node {
public:
    explicit CorridorBackdrop(std::string nodeName) : Node(std::move(nodeName)) {}
    float flicker = 1.0f;

    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override {
        const Vec2 s = Size();
        const auto quad = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d, ui::Color fill) {
            canvas.FillQuad(ui::Quad{{world.Apply(a), world.Apply(b), world.Apply(c), world.Apply(d)}}, fill.MultipliedAlpha(alpha));
        };
        const float cx = s.x * 0.5f;
        const float vy = s.y * 0.42f;  // the vanishing point's height
        const float farW = 150.0f, farH = 130.0f;
        const auto rect = [&](float x, float y, float w, float h, ui::Color fill) {
            canvas.FillQuad(ui::Quad{{world.Apply({x, y}), world.Apply({x + w, y}), world.Apply({x + w, y + h}), world.Apply({x, y + h})}},
                            fill.MultipliedAlpha(alpha));
        };
        const auto shade = [&](float base, float warm, float light) {
            const float l = light * flicker;
            return ui::Color{static_cast<uint8_t>(std::min(255.0f, (base + warm) * l)),
                             static_cast<uint8_t>(std::min(255.0f, (base + warm * 0.45f) * l)),
                             static_cast<uint8_t>(std::min(255.0f, base * 1.1f * l)), 255};
        };
        // The walls fill the view; floor and ceiling are drawn over them in opaque horizontal strips
        // that narrow towards the far end, darker near the viewer and lit towards the end. Opaque
        // upright strips are what the software renderer fills fastest.
        rect(0, 0, s.x, s.y, shade(27, 8, 0.55f));
        constexpr float STRIP = 5.0f;
        const float floorTop = vy + farH;
        for (float y = floorTop; y < s.y; y += STRIP) {
            const float t = (y - floorTop) / (s.y - floorTop);  // 0 at the far end, 1 at the viewer
            const float half = farW + (cx - farW) * t;
            const int32_t band = static_cast<int32_t>(std::sqrt(t) * 7.0f);
            rect(cx - half, y, half * 2, STRIP + 0.5f, shade(34, 10, 1.0f - 0.09f * static_cast<float>(band)));
        }
        const float ceilingBottom = vy - farH;
        for (float y = 0; y < ceilingBottom; y += STRIP) {
            const float t = 1.0f - y / ceilingBottom;
            const float half = farW + (cx - farW) * (1.0f - t);
            rect(cx - half, y, half * 2, STRIP + 0.5f, shade(20, 4, 0.4f + 0.5f * t));
        }
        // Lit joints of the floor stones, one every band.
        for (int32_t band = 1; band < 7; ++band) {
            const float t = static_cast<float>(band * band) / 49.0f;
            const float y = floorTop + t * (s.y - floorTop);
            const float half = farW + (cx - farW) * t;
            rect(cx - half, y, half * 2, 2, ui::Color{10, 10, 14, 255});
        }
        rect(cx - farW, vy - farH, farW * 2, farH * 2,
             ui::Color{static_cast<uint8_t>(58 * flicker), static_cast<uint8_t>(43 * flicker), 30, 255});
        // Torches on both walls, their light round and warm.
        const auto disc = [&](Vec2 c, float rx, float ry, ui::Color fill) {
            constexpr int32_t SEGMENTS = 18;
            for (int32_t i = 0; i < SEGMENTS; ++i) {
                const float a0 = 6.2831853f * static_cast<float>(i) / SEGMENTS;
                const float a1 = 6.2831853f * static_cast<float>(i + 1) / SEGMENTS;
                const Vec2 p0{c.x + std::cos(a0) * rx, c.y + std::sin(a0) * ry};
                const Vec2 p1{c.x + std::cos(a1) * rx, c.y + std::sin(a1) * ry};
                quad(c, p0, p1, p1, fill);
            }
        };
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 torch{cx + side * 262.0f, vy - 50.0f};
            // The light keeps its size (a picture drawn at one size is rasterized once) and flickers in
            // its strength.
            const float rad = 72.0f;
            canvas.DrawSprite("glow-soft",
                              ui::Quad{{world.Apply(torch + Vec2{-rad, -rad}), world.Apply(torch + Vec2{rad, -rad}),
                                        world.Apply(torch + Vec2{rad, rad}), world.Apply(torch + Vec2{-rad, rad})}},
                              ui::Color{255, 170, 80, static_cast<uint8_t>(150 * flicker)}.MultipliedAlpha(alpha));
            quad(torch + Vec2{-4, 6}, torch + Vec2{4, 6}, torch + Vec2{3, 46}, torch + Vec2{-3, 46}, ui::Color{60, 40, 28, 255});
            disc(torch + Vec2{0, -2}, 9, 15 * flicker, ui::Color{255, 196, 96, 255});
            disc(torch + Vec2{0, 2}, 5, 8, ui::Color{255, 244, 200, 255});
        }
    }
};

ui::Label& AddLabel(ui::Node& parent, const std::string& name, ui::Rect r, float size, ui::Color color,
                    ui::HorizontalAlign align = ui::HorizontalAlign::Center) {
    auto& l = At(parent.Create<ui::Label>(name), r);
    l.style.size = size;
    l.style.wrap = false;
    l.style.shrinkToFit = true;
    l.style.minSize = theme::TEXT_MIN;
    l.style.horizontal = align;
    l.color = color;
    return l;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Labels of numbers read in battle keep the figures of Noto in both languages.
const std::vector<std::string> NUMBER_LABELS{"HPText", "ATK", "DEF", "Money", "DamageForeseeValue", "Value", "Rank"};

// The picture on a door plate: the monster behind it, or the kind of the room.
struct DoorLook {
    std::string sprite;
    ui::Color color;
};
DoorLook LookOfRoom(const IDungeonEvent& room) {
    if (const auto* enemy = dynamic_cast<const DungeonEventEnemy*>(&room); enemy && enemy->GetEnemy())
        return {enemy->GetEnemy()->GetSprite(), ui::Color{0xf0, 0xa0, 0x90, 255}};
    if (dynamic_cast<const DungeonEventTreasure*>(&room)) return {"gem-pendant", theme::GOLD};
    if (dynamic_cast<const DungeonEventShop*>(&room)) return {"two-coins", theme::GOLD};
    if (const auto* event = dynamic_cast<const DungeonEventRandom*>(&room)) {
        switch (event->GetRandomEventID()) {
            case Defs::RANDOM_EVENT_ID::Heal: return {"heart-plus", theme::HEAL};
            case Defs::RANDOM_EVENT_ID::Infomation: return {"info", theme::LIGHT_BLUE};
            case Defs::RANDOM_EVENT_ID::Random: break;
        }
        return {"wooden-door", ui::Color{0xb8, 0xc8, 0xff, 255}};
    }
    return {"wooden-door", ui::Color{0xe8, 0xc1, 0x5a, 230}};
}

}  // namespace

MainScreen::MainScreen(ui::Application& application, play::PlaySession& playSession, uint64_t cosmeticSeed)
    : Scene(NAME, application),
      session(playSession),
      cosmetic(static_cast<std::mt19937::result_type>(cosmeticSeed)),
      context{session, localize, cosmetic} {}

MainScreen::~MainScreen() { ReleaseBattle(); }

void MainScreen::ReleaseBattle() {
    if (!battle) return;
    // The battle presentation belongs to the main scene shown; once the rules have left it (a continue,
    // a retry, the title) it is gone and must not be told anything.
    if (IsShown(context.Main())) battle->Drive(nullptr);
    else battle->Forget();
}

void MainScreen::Build() { BuildRun(); }

void MainScreen::Start() { RefreshButtons(); }

void MainScreen::BuildRun() {
    ReleaseBattle();
    battle.reset();
    localizers.clear();
    localize = LCContainer();
    Root().DestroyChildren();
    Root().SweepDestroyed();
    HeadlessGame::MainScene* main = context.Main();
    shownMain = main;
    shownEntry = session.Game().MainSceneEntries();
    menuOpen = false;
    windowIds.clear();
    infosSeen = main ? main->screens.Info().Shown().size() : 0;

    auto& background = Root().Create<ui::Panel>("Background");
    background.fillParent = true;
    background.color = theme::BACKGROUND;

    camera = &Root().Create<ui::Node>("Camera");
    camera->size = {theme::CANVAS_W, theme::CANVAS_H};
    ui::Node& cam = *camera;

    corridor = &At(cam.Create<CorridorBackdrop>("Corridor"), layout::VIEW);
    // The view fades into the panels below it.
    auto& fade = At(cam.Create<ui::Panel>("ViewFade"), {0, layout::VIEW.y + layout::VIEW.h - 40, 720, 40});
    fade.color = {0x0f, 0x12, 0x1a, 150};

    auto& enemyHolder = cam.Create<ui::Node>("EnemyPicture");
    enemyHolder.anchor = {0, 0};
    enemyHolder.position = layout::ENEMY_CENTRE;
    enemyHolder.size = {layout::ENEMY_SIZE, layout::ENEMY_SIZE};
    auto enemyInfoTap = [this] {
        HeadlessGame::MainScene* m = context.Main();
        if (!m || !m->managers.GetBattleManager().GetEnemy()) return;
        infoManager->EnterInfo(m->managers.GetBattleManager().GetEnemy()->GetEnemyParameter());
    };
    auto& enemyTap = enemyHolder.Create<ui::Button>("EnemyTap");
    enemyTap.fillParent = true;
    enemyTap.drawBackground = false;
    enemyTap.click.Connect(enemyInfoTap);

    // The door plates: the front row, large and near the thumb.
    const char* doorIds[2] = {"door:left", "door:right"};
    const ui::Rect doorRects[2] = {layout::DOOR_LEFT, layout::DOOR_RIGHT};
    for (int32_t i = 0; i < 2; ++i) {
        auto& door = At(cam.Create<ActionButton>(i == 0 ? "DoorLeft" : "DoorRight", doorIds[i]), doorRects[i]);
        door.plate = {0x4a, 0x36, 0x26, 255};
        door.platePressed = {0x6a, 0x4e, 0x36, 255};
        door.frame = {0x8a, 0x6a, 0x3a, 255};
        door.radius = 26.0f;
        door.Icon().visible = true;
        door.Icon().sprite = "wooden-door";
        door.Icon().size = {120, 120};
        door.Icon().position = {0, -50};
        door.Icon().color = {0xe8, 0xc1, 0x5a, 230};
        door.Text().fillParent = false;
        door.Text().anchor = {0.5f, 1.0f};
        door.Text().pivot = {0.5f, 1.0f};
        door.Text().position = {0, -14};
        door.Text().size = {doorRects[i].w - 24, 110};
        door.Text().style.wrap = true;
        door.click.Connect([this, id = std::string(doorIds[i])] { Press(id); });
        doors[i] = &door;
    }

    // The top bar.
    auto& bar = At(cam.Create<ui::Panel>("TopBar"), layout::TOP_BAR);
    bar.color = {0x0b, 0x0d, 0x14, 235};
    auto& barLine = At(bar.Create<ui::Panel>("TopBarLine"), {0, layout::TOP_BAR.h - 2, 720, 2});
    barLine.color = theme::PANEL_FRAME;
    menuButton = &At(cam.Create<ActionButton>("MenuButton", std::string()), layout::MENU_BUTTON);
    menuButton->Icon().visible = true;
    menuButton->Icon().sprite = "hamburger-menu";
    menuButton->Icon().size = {48, 48};
    menuButton->plate = {0x1a, 0x1f, 0x2c, 255};
    menuButton->click.Connect([this] {
        if (onMenu && onMenu()) return;
        menuOpen = !menuOpen;
        windowIds.clear();
        RefreshButtons();
    });
    auto& map = At(cam.Create<ActionButton>("MapButton", std::string()), layout::MAP_BUTTON);
    map.Icon().visible = true;
    map.Icon().sprite = "treasure-map";
    map.Icon().size = {48, 48};
    map.plate = {0x1a, 0x1f, 0x2c, 255};
    map.SetEnabled(false);  // the map comes with the navigation screens
    topInfo = std::make_unique<TopInfoUI>(cam, context);

    // The combatant panels.
    auto explain = [this](const BuffIconRow::Icon& icon) { ExplainEffect(icon); };
    enemyUI = std::make_unique<EnemyUI>(cam, context, explain, enemyInfoTap);
    playerUI = std::make_unique<PlayerUI>(cam, context, explain);
    localize.Add(playerUI->Regist());

    // The fight button with its preview box, and the boss information button.
    fight = &At(cam.Create<ActionButton>("FightButton", "fight"), layout::FIGHT_BUTTON);
    fight->plate = theme::BUTTON_FIGHT;
    fight->platePressed = theme::BUTTON_FIGHT_PRESSED;
    fight->frame = {0xd0, 0x60, 0x50, 255};
    fight->Text().fillParent = false;
    fight->Text().anchor = {0, 0.5f};
    fight->Text().pivot = {0, 0.5f};
    fight->Text().position = {110, 0};
    fight->Text().size = {260, 80};
    fight->Text().style.size = theme::TEXT_TITLE;
    fight->Text().style.font = "bold";
    fight->Icon().visible = true;
    fight->Icon().sprite = "crossed-swords";
    fight->Icon().anchor = {0, 0.5f};
    fight->Icon().pivot = {0, 0.5f};
    fight->Icon().position = {28, 0};
    fight->Icon().size = {64, 64};
    fight->click.Connect([this] { Press("fight"); });
    auto& preview = At(fight->Create<RoundedPanel>("DamageForesee"), {layout::PREVIEW_BOX.x - layout::FIGHT_BUTTON.x,
                                                                       layout::PREVIEW_BOX.y - layout::FIGHT_BUTTON.y,
                                                                       layout::PREVIEW_BOX.w, layout::PREVIEW_BOX.h});
    preview.color = {0x12, 0x10, 0x16, 230};
    preview.frame = {0x70, 0x40, 0x40, 255};
    preview.radius = 12;
    auto& previewImage = At(preview.Create<ui::Image>("DamageForeseeImage"), {8, 10, 48, 48});
    auto& previewValue = AddLabel(preview, "DamageForeseeValue", {58, 4, 86, 60}, theme::TEXT_NUMBER, theme::TEXT);
    bossButton = &At(cam.Create<ActionButton>("BossInfoButton", std::string()), layout::BOSS_BUTTON);
    bossButton->Icon().visible = true;
    bossButton->Icon().sprite = "crown";
    bossButton->Icon().size = {56, 56};
    bossButton->Icon().color = theme::GOLD;
    bossButton->click.Connect([this] { OpenBossInfo(); });

    auto& textLayer = cam.Create<ui::Node>("TextLayer");
    textLayer.fillParent = true;
    textLayer.drawOrder = 30;

    // The windows stand above the camera: they do not shake, and the game-over panel comes after the fall.
    windows = &Root().Create<ui::Node>("Windows");
    windows->fillParent = true;
    windows->drawOrder = 100;
    // A shade behind an open window, over the view and the panels only: the slots stay bright when
    // one must be picked, and a smaller shade is cheaper to blend.
    auto& shade = At(windows->Create<ui::Panel>("WindowShade"), {0, layout::TOP_BAR.h, 720, layout::FIGHT_BUTTON.y - layout::TOP_BAR.h});
    shade.color = {4, 5, 9, 110};
    shade.visible = false;
    shade.drawOrder = 45;
    windowShade = &shade;
    actionWindow = std::make_unique<ScreenWindow>(*windows, "ActionWindow", layout::WINDOW);
    tips = std::make_unique<TipsUI>(*windows);
    infoUI = std::make_unique<EnemyInfoUI>(*windows, context, [this] { infoManager->LeaveInfo(); });
    infoManager = std::make_unique<InfoManager>(*infoUI);
    balloon = std::make_unique<InstructionBalloon>(*windows, "Back", "キャンセル");
    // The hands: the slots, the relic bar, the reward, shop and event windows and the touch overlay.
    hands = std::make_unique<HandsUI>(Root(), context, *balloon, [this](const std::string& id) { return Press(id); },
                                      dynamic_cast<ISoundEffectComponent*>(App().Find(SoundManager::OBJECT_NAME)));

    std::vector<ui::Node*> fadeOut{&bar, &enemyUI->Root(), &playerUI->Root(), fight, bossButton, menuButton, &map};
    for (ui::Node* n : hands->FadeOutNodes()) fadeOut.push_back(n);
    battle = std::make_unique<BattleScreen>(
        context, BattleScreen::Parts{cam, enemyHolder, textLayer, preview, previewValue, previewImage, fadeOut}, *playerUI,
        *enemyUI);

    if (main) {
        battle->Drive(&main->screens.Battle());
        playerUI->InitHP(main->managers.GetPlayer());
        if (const auto& enemy = main->managers.GetBattleManager().GetEnemy();
            enemy && main->managers.GetGameManager().GetGameState() == GameManager::GameState::battle) {
            battle->OnEnterBattle(*enemy);
            battle->SetForeseeData(main->managers.GetBattleManager().GetDamagesPlayerToEnemy());
        }
        playerUI->Icons().OnDataChange(main->managers.GetPlayer());
    }
    const bool inMain = main != nullptr;
    for (ui::Node* n : std::initializer_list<ui::Node*>{corridor, &bar, &enemyUI->Root(), &playerUI->Root(), fight, bossButton,
                                                         menuButton, &map})
        n->visible = n->visible && inMain;
    hands->SetVisible(inMain);
    shownLanguage = context.Language();
    ApplyLanguage();
}

void MainScreen::ApplyLanguage() {
    shownLanguage = context.Language();
    localize.OnChange(shownLanguage);
    windowIds.clear();  // the window's labels are fetched again
    if (playerUI && context.Main()) playerUI->Regist().UpdateData(context.Main()->managers.GetPlayer(),
                                                                 context.Option(GameEnvironment::EnvID::enableSimpleRegistUI));
}

void MainScreen::ExplainEffect(const BuffIconRow::Icon& icon) {
    const Defs::LANGUAGE language = context.Language();
    const Effect effect(icon.type, icon.value, icon.turns);
    const EffectTextTable& texts = context.Data().EffectTexts();
    HeadlessGame::MainScene* main = context.Main();
    if (!main) return;
    balloon->SetParams(effect.GetName(texts, language) + "\n" + effect.GetDesc(texts, language),
                       main->managers.GetGameString().CONFIRM(), true, [this] { balloon->SetShow(false); }, language);
    balloon->SetShow(true);
}

void MainScreen::OpenBossInfo() {
    HeadlessGame::MainScene* main = context.Main();
    if (!main) return;
    const DungeonManager& dungeon = main->managers.GetDungeonManager();
    const DungeonLevelParameter& level =
        context.Data().Catalogues().GetDungeonData().Level(dungeon.DungeonID(), dungeon.DungeonLevel());
    for (const DungeonBossFloorParameter& floor : level.BossParameters) {
        if (floor.Position != level.RoomNum || floor.EnemyCandidate.empty()) continue;
        const size_t pick = static_cast<size_t>(dungeon.GetBossID()) % floor.EnemyCandidate.size();
        infoManager->EnterInfo(context.Data().Catalogues().GetEnemyData().At(floor.EnemyCandidate[pick]));
        return;
    }
}

bool MainScreen::IsFixedAction(const std::string& id) const {
    return id == "fight" || StartsWith(id, "skill:") || StartsWith(id, "item:") || StartsWith(id, "door:") ||
           StartsWith(id, "menu:") || (hands && hands->Owns(id));
}

bool MainScreen::IsBusy() const {
    return pending.has_value() || (battle && battle->IsBusy()) || session.Game().IsWaitingForAd() || waitedForAd;
}

bool MainScreen::Press(const std::string& id) {
    if (IsBusy()) return false;
    HeadlessGame::MainScene* main = context.Main();
    // The fight button takes presses only while no modal animation runs.
    if (main && id == "fight" && main->managers.GetGameManager().IsAnimating()) return false;
    std::vector<play::PlayAction> actions = session.Actions();
    const auto found = std::ranges::find_if(actions, [&](const play::PlayAction& a) { return a.id == id; });
    if (found == actions.end()) return false;
    menuOpen = false;
    pending = id;
    App().Boundary().Run("the action " + id, [&] { found->run(); });
    if (!battle || battle->IsIdle()) FinishAction();
    return true;
}

void MainScreen::FinishAction() {
    if (!pending) return;
    const std::string id = *pending;
    App().Boundary().Run("settling after " + id, [&] { session.Settle(); });
    pending.reset();
    windowIds.clear();
    if (!IsShown(context.Main())) {
        BuildRun();
    }
    RefreshButtons();
    if (onActionDone) onActionDone(id);
}

std::vector<std::string> MainScreen::OfferedActions() const {
    std::vector<std::string> ids;
    const auto visit = [&](const auto& self, const ui::Node& node) -> void {
        if (!node.visible || node.IsDestroyed() || !node.inputEnabled) return;
        if (const auto* b = dynamic_cast<const ActionButton*>(&node); b && b->enabled && !b->actionId.empty()) ids.push_back(b->actionId);
        for (const auto& child : node.Children()) self(self, *child);
    };
    visit(visit, Root());
    return ids;
}

ActionButton* MainScreen::FindButton(const std::string& id) {
    ActionButton* found = nullptr;
    const auto visit = [&](const auto& self, ui::Node& node) -> void {
        if (found || !node.visible || node.IsDestroyed()) return;
        if (auto* b = dynamic_cast<ActionButton*>(&node); b && b->actionId == id) {
            found = b;
            return;
        }
        for (const auto& child : node.Children()) self(self, *child);
    };
    visit(visit, Root());
    return found;
}

void MainScreen::RefreshButtons() {
    if (!IsShown(context.Main())) BuildRun();
    offered = IsBusy() ? std::vector<std::string>{} : session.ActionIds();
    const auto has = [&](const std::string& id) { return std::ranges::find(offered, id) != offered.end(); };
    HeadlessGame::MainScene* main = context.Main();
    if (!main) {
        RefreshWindow(offered);
        return;
    }
    const GameManager& gm = main->managers.GetGameManager();
    const bool inBattle = gm.GetGameState() == GameManager::GameState::battle;
    const bool dead = main->managers.GetBattleManager().IsPlayerDead();
    fight->visible = inBattle && !dead;
    fight->SetEnabled(has("fight") && !gm.IsAnimating());
    const bool walking = gm.GetGameState() == GameManager::GameState::move;
    std::vector<play::PlayAction> labelled;
    if (walking && (has("door:left") || has("door:right"))) labelled = session.Actions();
    for (int32_t i = 0; i < 2; ++i) {
        ActionButton& door = *doors[i];
        const std::string id = i == 0 ? "door:left" : "door:right";
        door.visible = walking && has(id);
        door.SetEnabled(has(id));
        for (const play::PlayAction& a : labelled)
            if (a.id == id) door.Text().text = a.label;
        const auto& row = main->managers.GetDungeonManager().GetData().GetDungeonEvents()[0];
        if (static_cast<size_t>(i) < row.size() && row[static_cast<size_t>(i)]) {
            const DoorLook look = LookOfRoom(*row[static_cast<size_t>(i)]);
            door.Icon().sprite = look.sprite;
            door.Icon().color = look.color;
        }
    }
    corridor->visible = true;
    bossButton->visible = main->managers.GetPlayer().HasEventFlag(Defs::EVENT_FLAG::know_boss_info);
    menuButton->SetEnabled(has("menu:title"));
    RefreshSlots();
    std::vector<std::string> windowActions;
    for (const std::string& id : offered) {
        if (!IsFixedAction(id) || (menuOpen && StartsWith(id, "menu:"))) windowActions.push_back(id);
    }
    RefreshWindow(windowActions);
}

void MainScreen::RefreshSlots() {
    if (hands && context.Main()) hands->Update(battle ? &battle->SkillPreviews() : nullptr);
}

void MainScreen::RefreshWindow(const std::vector<std::string>& ids) {
    if (ids.empty()) {
        windowIds.clear();
        if (actionWindow->Anime().IsOpen()) actionWindow->Anime().Deactivate();
        return;
    }
    if (ids == windowIds && actionWindow->Anime().IsOpen()) return;
    windowIds = ids;
    std::string title;
    std::string body;
    HeadlessGame::MainScene* main = context.Main();
    if (main) {
        if (main->gameOverResult.IsShown()) {
            body = main->gameOverResult.GetRecordText();
        } else if (main->pendingRestart) {
            body = session.Game().Texts().Get(*main->pendingRestart == MenuSceneChanges::RestartAction::CallContinue
                                                  ? GameOverText::TextID::ConfirmContinue
                                                  : GameOverText::TextID::ConfirmRestart);
        } else if (main->screens.Touch().IsActive()) {
            body = main->screens.Touch().GetGuideText();
        } else {
            switch (main->managers.GetGameManager().GetGameState()) {
                case GameManager::GameState::randomEvent:
                    title = main->screens.Event().Content().eventTitle;
                    body = main->screens.Event().Content().eventDesc;
                    break;
                case GameManager::GameState::shop:
                    body = "<sprite index=0> " + std::to_string(main->managers.GetPlayer().GetMoney());
                    break;
                default: break;
            }
        }
    } else {
        title = session.Game().CurrentScene();
    }
    actionWindow->SetText(title, body);
    actionWindow->Body().spriteSet = {"two-coins"};
    actionWindow->ClearButtons();
    // The body takes the room its text needs; the buttons follow, as many as fit.
    // About 30 characters of English (or 20 of Japanese, three bytes each) to a line of the body.
    const float lines = std::ceil(static_cast<float>(body.size()) / 44.0f) + static_cast<float>(std::ranges::count(body, '\n'));
    const float bodyHeight = body.empty() ? 0.0f : std::min(420.0f, 20.0f + lines * 38.0f);
    const float bodyTop = title.empty() ? 28.0f : 92.0f;
    actionWindow->Body().position.y = bodyTop;
    actionWindow->Body().size.y = std::max(bodyHeight, 1.0f);
    actionWindow->SetButtonsTop(bodyTop + bodyHeight + (body.empty() ? 0.0f : 16.0f));
    std::vector<play::PlayAction> actions = session.Actions();
    int32_t n = 0;
    for (const std::string& id : ids) {
        const auto found = std::ranges::find_if(actions, [&](const play::PlayAction& a) { return a.id == id; });
        const std::string label = found != actions.end() ? found->label : id;
        ActionButton& b = actionWindow->AddButton("WindowButton" + std::to_string(n++), id, label);
        // The offered object's own icon beside its name.
        std::shared_ptr<PlayerObj> offeredObj;
        if (main && StartsWith(id, "take:")) {
            const size_t k = std::stoul(id.substr(5));
            const auto& buttons = main->screens.Reward().GetButtons();
            if (k < buttons.size()) offeredObj = buttons[k];
        } else if (main && StartsWith(id, "buy:")) {
            const size_t k = std::stoul(id.substr(4));
            const auto& goods = main->screens.Shop().GetGoods();
            if (k < goods.size()) offeredObj = goods[k].obj;
        }
        if (offeredObj && offeredObj->IsValid()) {
            const std::string sprite = offeredObj->GetSprite();
            b.Icon().visible = true;
            b.Icon().sprite = sprite.empty() ? SpriteManager::GetItemTypeSprite(*offeredObj) : sprite;
            b.Icon().anchor = {0, 0.5f};
            b.Icon().pivot = {0, 0.5f};
            b.Icon().position = {18, 0};
            b.Icon().size = {60, 60};
            b.Icon().color = offeredObj->GetRarity() == Defs::RARITY::Rare ? theme::GOLD : theme::LIGHT_BLUE;
        }
        if (StartsWith(id, "gameover:") || id == "confirm") b.plate = {0x5a, 0x2a, 0x2a, 255};
        b.click.Connect([this, id] { Press(id); });
    }
    // Grow or shrink the window to its buttons.
    const float height = actionWindow->ButtonsTop() + static_cast<float>(n) * 106.0f + 20.0f;
    actionWindow->Root().size.y = std::min(height, 1100.0f);
    actionWindow->Root().position.y = layout::WINDOW.y + actionWindow->Root().size.y * 0.5f;
    if (!actionWindow->Root().visible || actionWindow->Anime().IsReservedEnd()) actionWindow->Anime().Activate();
}

void MainScreen::Update(float dt) {
    // A full-screen ad of the continue or the change of level has closed: the game goes on, on the frame
    // after the ad.
    if (waitedForAd && !session.Game().IsWaitingForAd()) {
        App().Boundary().Run("going on after an ad", [&] { session.Settle(); });
    }
    waitedForAd = session.Game().IsWaitingForAd();
    if (!IsShown(context.Main())) {
        BuildRun();
        RefreshButtons();
    }
    if (context.Language() != shownLanguage) ApplyLanguage();
    // Labels made since (window buttons, floating words) take the language's font too.
    FontSetter::ApplyTree(Root(), shownLanguage, NUMBER_LABELS);
    if (battle) battle->Update(dt);
    if (pending && battle && battle->IsIdle()) FinishAction();
    actionWindow->Anime().Update();
    balloon->Window().Anime().Update();
    infoUI->Window().Anime().Update();
    windowShade->visible = actionWindow->Anime().IsOpen() || balloon->IsShown() || (infoManager && infoManager->IsOpen());
    if (!pending) RefreshButtons();
    else RefreshSlots();
    if (HeadlessGame::MainScene* main = context.Main()) {
        topInfo->Update();
        tips->Update(main->screens.Tips().Shown(), main->screens.Tips().IsOpen());
        // The informant (and any rule) may ask for the information window.
        const auto& infos = main->screens.Info().Shown();
        if (infos.size() > infosSeen) {
            infosSeen = infos.size();
            infoManager->EnterInfo(*infos.back());
        }
        auto* backdrop = static_cast<CorridorBackdrop*>(corridor);
        backdrop->flicker = 0.93f + 0.07f * std::uniform_real_distribution<float>(0.0f, 1.0f)(cosmetic);
    }
}

void MainScreen::FixedUpdate() {
    HeadlessGame::MainScene* main = context.Main();
    if (!main || !IsShown(main)) return;
    if (hands) hands->FixedUpdate();
    const Defs::LANGUAGE language = context.Language();
    playerUI->FixedTick(main->managers.GetPlayer(), App().Time(), &fight->Text());
    enemyUI->FixedTick(main->managers.GetGameString(), language);
    playerUI->Regist().UpdateData(main->managers.GetPlayer(), context.Option(GameEnvironment::EnvID::enableSimpleRegistUI));
    // While the coming damage flashes, the screen wakes a few times a second to show it; otherwise it
    // draws nothing while it waits for the player.
    if (playerUI->IsFlashing() && !flashWake && !IsBusy()) {
        flashWake = true;
        Sequences().After(0.125, "the coming damage flashes", [this] { flashWake = false; });
    }
}

bool MainScreen::IsAnimating() const {
    if (IsBusy()) return true;
    const HeadlessGame::MainScene* main = session.Game().Main();
    if (!IsShown(main)) return true;
    if (!main) return actionWindow && actionWindow->Anime().IsReservedEnd();
    if (!playerUI->IsSettled(main->managers.GetPlayer()) || !enemyUI->IsSettled()) return true;
    // A window whose close is reserved starts fading at the next frame.
    return actionWindow->Anime().IsReservedEnd() || balloon->Window().Anime().IsReservedEnd() ||
           infoUI->Window().Anime().IsReservedEnd();
}

bool MainScreen::OnBack() {
    if (infoManager && infoManager->IsOpen()) {
        infoManager->LeaveInfo();
        return true;
    }
    if (balloon && balloon->IsShown()) {
        balloon->SetShow(false);
        return true;
    }
    if (menuOpen) {
        menuOpen = false;
        windowIds.clear();
        return true;
    }
    return false;
}

}  // namespace qb::presentation
