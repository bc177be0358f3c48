/*
 * Builds the managers of one main scene, joins them by reference, and runs the operations that
 * span several of them. The constructor only wires; Start must follow once, to create the run and
 * register it with the persistent save manager, and the attached flag tells the destructor whether
 * that registration has to be undone. From then on a step through the dungeon enters at
 * ChooseDoor, which asks gameManager for permission, changes the adventurer, lets the room act and
 * finally moves dungeonManager.
 */
#include "flow/MainSceneManagers.h"

#include <stdexcept>

#include "player/RelicFunc.h"

namespace qb {

// Members are built in the order the header declares them, so moving a declaration changes what is
// ready here. Parts such as ports, handOver, dungeonClear and place receive references to managers
// built further down, and may keep them but not call them yet. The relic lambdas ask for the
// player at each call, because StartNewRun or a load can replace it after this wiring. RunSaves
// and ObjectCatalogues may run inside this list since they read only services, the first member.
MainSceneManagers::MainSceneManagers(const Services& s, const ScreensFactory& makeScreens)
    : services(s),
      language(GameEnvironment(s.preferences, s.device)),
      gameString(s.texts.GameStringTable(), language),
      stringGetter(s.texts.StringGetterTable(), language),
      statistics(s.persistent.GetStatisticsManager()),
      playerManager(statistics),
      battlePlayer(playerManager),
      maniacManager(playerManager),
      maniacProgress(s.preferences),
      ports(gameManager),
      handOver(gameManager),
      dungeonClear(dungeonManager),
      place(dungeonManager),
      playerObjManager(playerManager, s.persistent.GetTrophyManager()),
      screens(makeScreens(ScreenContext{ports, ports, playerManager, playerObjManager})),
      tipsManager({s.preferences, GameEnvironment(s.preferences, s.device), s.texts.TipsTable(), language, s.log}),
      tipsChecker(tipsManager, playerManager),
      cues(tipsChecker, s.soundEffects),
      randomFunc({s.catalogues.GetItemData(), s.catalogues.GetSkillData(), s.catalogues.GetEquipData(),
                  s.catalogues.GetRelicData()},
                 s.random, maniacManager,
                 [this]() -> const RandomFunc::RelicList& { return playerManager.GetPlayer().GetCharacterRelics(); },
                 [this] { return language.CurrentLanguage(); }, &s.log),
      rewardFunc(s.catalogues.GetStatusChangeData(), s.random,
                 [this]() -> const RewardFunc::RelicList& { return playerManager.GetPlayer().GetCharacterRelics(); }),
      enemyManager(s.catalogues.GetEnemyData(), s.random, maniacManager, &s.log),
      battleManager({battlePlayer, screens->BattleUI(), ports, dungeonClear, s.random, maniacManager, language,
                     gameString, &statistics, &s.persistent.GetTrophyManager(), &cues}),
      enemyContext{s.catalogues.GetAttackData(), maniacManager, s.random, battleManager, &statistics},
      dungeonCreater({s.catalogues.GetDungeonData(), s.random, randomFunc, enemyManager, enemyContext}),
      countStop(statistics),
      prizes(randomFunc, playerObjManager),
      eventEnemies(enemyManager, enemyContext, language),
      eventManager({stringGetter, s.random, handOver, playerManager, playerObjManager, prizes, rewardFunc, eventEnemies,
                    maniacManager, s.catalogues.GetItemData(), s.catalogues.GetRelicData(),
                    s.catalogues.GetEnemyData(), s.catalogues.GetDungeonData(), place, screens->InfoPanel(),
                    screens->SkillHealSelection(), s.ending, screens->EventWindow(), s.log}),
      dungeonManager({s.catalogues.GetDungeonData(), dungeonCreater, s.random, gameManager, playerManager, eventManager,
                      maniacManager, maniacProgress, countStop, RunSaves(),
                      s.persistent.GetSoundManager(), tipsChecker, language, screens->DungeonButtonUI(),
                      screens->DungeonAdvanceEffect(), screens->DungeonChangeEffect(),
                      DungeonRestoreContext{s.catalogues.GetEnemyData(), enemyContext, ObjectCatalogues()}}),
      rewardManager({playerManager, playerObjManager, randomFunc, rewardFunc, screens->RewardChoiceUI(),
                     screens->TouchScreen(), screens->ChoiceButtons(), ports, gameString, &cues}),
      shopManager({playerManager, playerObjManager, maniacManager, screens->ShopWindow(), screens->TouchScreen(),
                   screens->ChoiceButtons(), gameString},
                  ports),
      gameManager({playerManager, RunSaves(), battleManager, rewardManager, shopManager,
                   eventManager, dungeonManager, tipsManager, tipsChecker, s.persistent.GetTrophyManager(), statistics,
                   s.persistent.GetSoundManager(), s.log}),
      activationPort(battleManager),
      itemActivationManager({playerManager, activationPort, s.random, playerObjManager, s.catalogues.GetItemData(),
                             maniacManager, &s.log}),
      skillActivationManager(playerManager, activationPort, s.catalogues.GetSkillData()),
      playerSave(playerManager, ObjectCatalogues(), statistics) {
    tipsManager.SetTipsUI(screens->TipsWindow());
    // Last, because the screens receive the whole object and every member is built by now.
    screens->Attach(*this);
}

MainSceneManagers::~MainSceneManagers() {
    // The save manager outlives the scene and holds references to playerSave and dungeonManager,
    // so it lets go while both still exist. A scene that was never started registered nothing and
    // leaves it alone.
    if (attached) services.persistent.GetSaveLoadManager().DetachMainScene();
}

// Redirects only the saves made by gameManager and dungeonManager; Start and the destructor attach
// to the persistent save manager even when runSaves is given.
ISaveLoadComponent& MainSceneManagers::RunSaves() const {
    if (services.runSaves) return *services.runSaves;
    return services.persistent.GetSaveLoadManager();
}

Player::Catalogues MainSceneManagers::ObjectCatalogues() const {
    const CatalogueStore& c = services.catalogues;
    return {c.GetEquipData(), c.GetItemData(), c.GetSkillData(), c.GetRelicData()};
}

void MainSceneManagers::Start() {
    if (attached) throw std::logic_error("MainSceneManagers::Start: the scene has already started");
    // Comes before the dungeon starts, since the random draws behind its rooms read the relics of
    // the current player.
    playerManager.StartNewRun({services.preferences, services.catalogues.GetRelicData(),
                               services.catalogues.GetItemData(), playerObjManager, randomFunc, statistics});
    dungeonManager.Start();
    // playerSave fills two of the three target roles, the first and the last.
    services.persistent.GetSaveLoadManager().AttachMainScene({playerSave, dungeonManager, playerSave});
    // Set only after attaching succeeded, so an exception from the steps above leaves the
    // destructor nothing to detach.
    attached = true;
    gameManager.Start();
}

bool MainSceneManagers::ChooseDoor(DungeonMoveType moveType) {
    if (!gameManager.IsAllowMoveButton()) return false;
    // Row 0 is the row ahead.
    const auto& row = dungeonManager.GetData().GetDungeonEvents()[0];
    const auto index = static_cast<size_t>(moveType);
    if (moveType != DungeonMoveType::left && moveType != DungeonMoveType::right) return false;
    // A row may hold fewer rooms than there are doors: with one room, index 1 gives 1 >= 1 and the
    // move is refused before anything has changed.
    if (index >= row.size()) return false;
    // The room is held here: the move below drops it from the rows.
    const std::shared_ptr<IDungeonEvent> room = row[index];
    Player& player = playerManager.GetPlayer();
    // The heal precedes the event, so the room meets the adventurer with the HP already raised.
    player.ChangeHPFor(ICharacterEventListener::HPCause::relic, RelicFunc::GainHPOnMove(player.GetCharacterRelics()),
                       Defs::DAMAGE_TYPE::heal);
    room->DoEvent(player, {gameManager, eventManager});
    dungeonManager.OnMove(moveType);
    return true;
}

}  // namespace qb
