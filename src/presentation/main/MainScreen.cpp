#include "presentation/shared/Placing.h"
#include "presentation/main/MainScreen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "battle/Enemy.h"
#include "dungeon/DungeonEventEnemy.h"
#include "dungeon/DungeonEventRandom.h"
#include "dungeon/DungeonEventShop.h"
#include "dungeon/DungeonEventTreasure.h"
#include "events/ChoiceBossInfo.h"
#include "events/DungeonManagerPlace.h"
#include "host/ui/Animator.h"
#include "host/ui/Application.h"
#include "host/ui/ICanvas.h"
#include "player/Equip.h"
#include "player/Item.h"
#include "player/Player.h"
#include "player/Skill.h"
#include "presentation/Theme.h"
#include "presentation/main/DrawnMainSceneScreens.h"
#include "presentation/main/MainSceneLayout.h"
#include "presentation/main/MainScreenTexts.h"
#include "presentation/dungeon/DungeonScreen.h"
#include "presentation/hands/HandsLayout.h"
#include "presentation/shared/SpriteManager.h"
#include "presentation/sound/SoundManager.h"

namespace qb::presentation {

namespace {

using ui::Vec2;


bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Labels of numbers read in battle keep the figures of Noto in both languages.
const std::vector<std::string> NUMBER_LABELS{"HPText", "ATK", "DEF", "Money", "DamageForeseeValue", "Value", "Rank"};

}  // namespace

MainScreen::MainScreen(ui::Application& application, play::PlaySession& playSession, uint64_t cosmeticSeed)
    : Scene(NAME, application),
      session(playSession),
      cosmetic(static_cast<std::mt19937::result_type>(cosmeticSeed)),
      context{session, localize, cosmetic} {}

MainScreen::~MainScreen() { ReleaseBattle(); }

void MainScreen::ReleaseBattle() {
    // The dungeon's screen lets go of the run's dungeon view.
    if (dungeon && IsShown(context.Main())) dungeon->Attach(nullptr);
    // The drawn screens of the scene shown let go of the parts; once the rules have left the scene (a
    // continue, a retry, the title) they have gone, and told the parts so.
    if (drawn) drawn->Hide();
    drawn = nullptr;
}

void MainScreen::Build() { BuildRun(); }

void MainScreen::Start() { RefreshButtons(); }

void MainScreen::BuildRun() {
    ReleaseBattle();
    battle.reset();
    dungeon.reset();
    // The windows of the run shown go while it is still the one shown: a window's modal count is taken
    // off the counter it was added to, never off the next run's.
    infoManager.reset();
    infoUI.reset();
    balloon.reset();
    actionWindow.reset();
    localizers.clear();
    localize = LCContainer();
    Root().DestroyChildren();
    Root().SweepDestroyed();
    HeadlessGame::MainScene* main = context.Main();
    shownMain = main;
    shownEntry = session.Game().MainSceneEntries();
    menuOpen = false;
    windowIds.clear();

    auto& background = Root().Create<ui::Panel>("Background");
    background.fillParent = true;
    background.color = theme::BACKGROUND;

    camera = &Root().Create<ui::Node>("Camera");
    camera->size = {theme::CANVAS_W, theme::CANVAS_H};
    ui::Node& cam = *camera;

    // The corridor with its door plates (presentation/dungeon): the front plates carry door:left and
    // door:right and press them as the door buttons of the play protocol.
    // Its black of a level change, its banner and its map buttons stand above the windows.
    auto& dungeonEffects = Root().Create<ui::Node>("DungeonEffects");
    dungeonEffects.fillParent = true;
    dungeonEffects.drawOrder = 110;
    dungeon = std::make_unique<DungeonScreen>(DungeonScreen::Parts{
        cam, dungeonEffects, context, [this](DungeonMoveType move) { Press(move == DungeonMoveType::left ? "door:left" : "door:right"); },
        nullptr, nullptr, session.Game().Ads()});
    corridor = &dungeon->View();
    // The view fades into the panels below it.
    auto& fade = Place(cam.Create<ui::Panel>("ViewFade"), {0, layout::VIEW.y + layout::VIEW.h - 40, 720, 40});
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

    // The top bar.
    auto& bar = Place(cam.Create<ui::Panel>("TopBar"), layout::TOP_BAR);
    bar.color = {0x0b, 0x0d, 0x14, 235};
    auto& barLine = Place(bar.Create<ui::Panel>("TopBarLine"), {0, layout::TOP_BAR.h - 2, 720, 2});
    barLine.color = theme::PANEL_FRAME;
    menuButton = &Place(cam.Create<ActionButton>("MenuButton", std::string()), layout::MENU_BUTTON);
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
    topInfo = std::make_unique<TopInfoUI>(cam, context);

    // The combatant panels.
    auto explain = [this](const BuffIconRow::Icon& icon) { ExplainEffect(icon); };
    enemyUI = std::make_unique<EnemyUI>(cam, context, explain, enemyInfoTap);
    playerUI = std::make_unique<PlayerUI>(cam, context, explain);
    localize.Add(playerUI->Regist());

    // The fight button with its preview box, and the boss information button.
    fight = &Place(cam.Create<ActionButton>("FightButton", "fight"), layout::FIGHT_BUTTON);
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
    auto& preview = Place(fight->Create<RoundedPanel>("DamageForesee"), {layout::PREVIEW_BOX.x - layout::FIGHT_BUTTON.x,
                                                                       layout::PREVIEW_BOX.y - layout::FIGHT_BUTTON.y,
                                                                       layout::PREVIEW_BOX.w, layout::PREVIEW_BOX.h});
    preview.color = {0x12, 0x10, 0x16, 230};
    preview.frame = {0x70, 0x40, 0x40, 255};
    preview.radius = 12;
    auto& previewImage = Place(preview.Create<ui::Image>("DamageForeseeImage"), {8, 10, 48, 48});
    auto& previewValue = AddLabelAt(preview, "DamageForeseeValue", {58, 4, 86, 60}, theme::TEXT_NUMBER, theme::TEXT);
    bossButton = &Place(cam.Create<ActionButton>("BossInfoButton", std::string()), layout::BOSS_BUTTON);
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
    auto& shade = Place(windows->Create<ui::Panel>("WindowShade"), {0, layout::TOP_BAR.h, 720, layout::FIGHT_BUTTON.y - layout::TOP_BAR.h});
    shade.color = {4, 5, 9, 110};
    shade.visible = false;
    shade.drawOrder = 45;
    windowShade = &shade;
    actionWindow = std::make_unique<ScreenWindow>(*windows, "ActionWindow", layout::WINDOW);
    tips = std::make_unique<TipsUI>(*windows);
    infoUI = std::make_unique<EnemyInfoUI>(*windows, context, [this] { infoManager->LeaveInfo(); });
    infoManager = std::make_unique<InfoManager>(*infoUI);
    const MainScreenTexts& words = MainScreenTexts::For(context.Data().TextFolder());
    balloon = std::make_unique<InstructionBalloon>(*windows, words.Get(MainScreenTexts::TextID::BalloonBack, Defs::LANGUAGE::en),
                                                   words.Get(MainScreenTexts::TextID::BalloonBack, Defs::LANGUAGE::jp));
    // The windows over the view are modal: while one opens, the player may not act.
    const auto modalCounter = [this]() -> IModalAnimeCounter* {
        HeadlessGame::MainScene* m = context.Main();
        return m && IsShown(m) ? &m->managers.GetPorts() : nullptr;
    };
    for (WindowAnime* anime : {&actionWindow->Anime(), &balloon->Window().Anime(), &infoUI->Window().Anime()})
        anime->SetModal(modalCounter);
    // The hands: the slots, the relic bar, the reward, shop and event windows and the touch overlay.
    hands = std::make_unique<HandsUI>(Root(), context, *balloon, [this](const std::string& id) { return Press(id); },
                                      dynamic_cast<ISoundEffectComponent*>(App().Find(SoundManager::OBJECT_NAME)));

    std::vector<ui::Node*> fadeOut{&bar, &enemyUI->Root(), &playerUI->Root(), fight, bossButton, menuButton};
    for (ui::Node* n : hands->FadeOutNodes()) fadeOut.push_back(n);
    battle = std::make_unique<BattleScreen>(
        context,
        BattleScreen::Parts{cam, enemyHolder, textLayer, preview, previewValue, previewImage, fadeOut,
                            {&actionWindow->Anime(), &balloon->Window().Anime(), &infoUI->Window().Anime()}},
        *playerUI, *enemyUI);

    if (main) {
        drawn = dynamic_cast<DrawnMainSceneScreens*>(main->Shown());
        if (!drawn) throw std::logic_error("the main scene was made without drawn screens (DrawnMainSceneScreens::Factory)");
        drawn->Show({*battle, hands->Touch(), *tips, *infoManager, [this] { Press(TouchScreenUI::ACTION_ID); },
                     [this] { drawn = nullptr; }});
        dungeon->Attach(main);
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
                                                         menuButton})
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
    // The level's boss as the informant names it (the rules' own search).
    App().Boundary().Run("the boss information button", [&] {
        const DungeonManagerPlace place(main->managers.GetDungeonManager());
        const Defs::ENEMYS boss = ChoiceBossInfo::FindLevelBoss(context.Data().Catalogues().GetDungeonData(), place);
        infoManager->EnterInfo(context.Data().Catalogues().GetEnemyData().At(boss));
    });
}

bool MainScreen::IsFixedAction(const std::string& id) const {
    return id == "fight" || StartsWith(id, "skill:") || StartsWith(id, "item:") || StartsWith(id, "door:") ||
           StartsWith(id, "menu:") || (hands && hands->Owns(id));
}

bool MainScreen::IsBusy() const {
    return pending.has_value() || (battle && battle->IsBusy()) || (dungeon && dungeon->IsBusy()) ||
           session.Game().IsWaitingForAd() || waitedForAd;
}

bool MainScreen::IsShowingSteps() const { return (battle && !battle->IsIdle()) || (dungeon && dungeon->IsBusy()); }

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
    if (!IsShowingSteps()) FinishAction();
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
    return OfferedActionIds(Root());
}

ActionButton* MainScreen::FindButton(const std::string& id) {
    return FindActionButton(Root(), id);
}

ui::Button* MainScreen::CloseButtonOfCoveringWindow() {
    if (infoManager && infoManager->IsOpen() && infoUI) return &infoUI->Exit();
    return nullptr;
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
    corridor->visible = true;
    bossButton->visible = main->managers.GetPlayer().HasEventFlag(Defs::EVENT_FLAG::know_boss_info);
    menuButton->SetEnabled(has("menu:title"));
    RefreshSlots();
    std::vector<std::string> windowActions;
    // A menu of the app's own (onMenu) asks its confirmations itself: they are not asked twice.
    const bool menuAsks = onMenu && main->menu.PendingRestart().has_value();
    for (const std::string& id : offered) {
        if (menuAsks && (id == "confirm" || id == "cancel")) continue;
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
        } else if (const auto restart = main->menu.PendingRestart()) {
            body = session.Game().Texts().Get(*restart == MenuUI::RestartAction::CallContinue
                                                  ? GameOverText::TextID::ConfirmContinue
                                                  : GameOverText::TextID::ConfirmRestart);
        }
        // The reward, shop and event windows are the hands' (HandsUI::Owns): their actions never come here.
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
    flashClock += dt;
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
    if (dungeon) {
        HeadlessGame::MainScene* m = context.Main();
        const GameManager::GameState state = m ? m->managers.GetGameManager().GetGameState() : GameManager::GameState::move;
        const bool windowed = state == GameManager::GameState::reward || state == GameManager::GameState::shop ||
                              state == GameManager::GameState::randomEvent;
        // The map peek hides the whole layer of the window that is open (it stays open underneath):
        // the reward, shop and event windows of the hands, or the scene's own window.
        ui::Node* peekable = nullptr;
        if (windowed && hands && hands->IsWindowOpen())
            peekable = hands->WindowLayer();
        else if (windowed && actionWindow->Anime().IsOpen())
            peekable = windows;
        dungeon->Update(dt, peekable);
    }
    if (pending && !IsShowingSteps()) FinishAction();
    actionWindow->Anime().Update();
    balloon->Window().Anime().Update();
    infoUI->Window().Anime().Update();
    windowShade->visible = actionWindow->Anime().IsOpen() || balloon->IsShown() || (infoManager && infoManager->IsOpen());
    if (!pending) RefreshButtons();
    else RefreshSlots();
    if (context.Main()) topInfo->Update();
    // The tips window keeps off the top of an open reward, shop or event window (under the dimming
    // overlay nothing of the window can be pressed, and the overlay's own guide stands where the tips
    // would go).
    HandsUI* const hand = hands.get();
    const bool handWindowOpen = hand != nullptr && hand->IsWindowOpen() && !hand->IsTouchShown();
    // Nor does it cover the relic bar under the top bar.
    float underRelics = TipsUI::TIPS_TOP.y;
    if (hands && hands->Relics().IsShown() && !hands->Relics().Icons().empty()) {
        const ui::Node& bar = hands->Relics().Root();
        underRelics = bar.position.y + bar.size.y + hands_layout::RELIC_GAP;
    }
    tips->Place(handWindowOpen, underRelics);
}

void MainScreen::FixedUpdate() {
    HeadlessGame::MainScene* main = context.Main();
    if (!main || !IsShown(main)) return;
    if (dungeon) dungeon->FixedStep(static_cast<float>(ui::Application::FIXED_STEP));
    if (hands) hands->FixedUpdate();
    const Defs::LANGUAGE language = context.Language();
    playerUI->FixedTick(main->managers.GetPlayer(), flashClock, &fight->Text());
    enemyUI->FixedTick(main->managers.GetGameString(), language);
    playerUI->Regist().UpdateData(main->managers.GetPlayer(), context.Option(GameEnvironment::EnvID::enableSimpleRegistUI));
    if (!IsBusy()) WakeForFlash();
}

void MainScreen::WakeForFlash() {
    // While the coming damage flashes, the screen wakes only when the flashing part's shade changes;
    // otherwise it draws nothing while it waits for the player.
    if (flashWake || !playerUI || !playerUI->IsFlashing()) return;
    flashWake = true;
    const double delay = playerUI->NextFlashChange(flashClock);
    const double due = flashClock + delay;
    Sequences().After(delay, "the coming damage flashes", [this, due] {
        flashWake = false;
        // A frame after a long wait counts less than the wait (the frame step is capped): the flash
        // goes by the wait, so it is drawn in the shade it was woken for.
        flashClock = std::max(flashClock, due);
        if (playerUI) playerUI->ShowFlashAt(flashClock);
        WakeForFlash();
    });
}

bool MainScreen::IsAnimating() const {
    if (IsBusy()) return true;
    const HeadlessGame::MainScene* main = session.Game().Main();
    if (!IsShown(main)) return true;
    if (!main) return actionWindow && actionWindow->Anime().IsReservedEnd();
    if (!playerUI->IsSettled(main->managers.GetPlayer()) || !enemyUI->IsSettled()) return true;
    // A window whose close is reserved starts fading at the next frame.
    return actionWindow->Anime().IsReservedEnd() || balloon->Window().Anime().IsReservedEnd() ||
           infoUI->Window().Anime().IsReservedEnd() || (dungeon && dungeon->IsAnimating());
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
