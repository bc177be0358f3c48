#pragma once

#include <functional>
#include <memory>

#include "battle/BattleActivationLink.h"
#include "battle/BattleManager.h"
#include "battle/BattlePlayerSource.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/IModalAnimeCounter.h"
#include "battle/ItemActivationManager.h"
#include "battle/SkillActivationManager.h"
#include "dungeon/DungeonCreater.h"
#include "dungeon/DungeonManager.h"
#include "dungeon/StatisticsCountStop.h"
#include "economy/ChoiceButtonGroups.h"
#include "economy/RandomFunc.h"
#include "economy/RewardFunc.h"
#include "economy/RewardManager.h"
#include "economy/ShopManager.h"
#include "events/DungeonManagerPlace.h"
#include "events/EnemyManagerEnemies.h"
#include "events/EventManager.h"
#include "events/GameManagerHandOver.h"
#include "events/IEndingRoute.h"
#include "events/RandomFuncPrizes.h"
#include "flow/GameManager.h"
#include "flow/GameManagerPorts.h"
#include "flow/IMainSceneScreens.h"
#include "flow/ISoundEffectComponent.h"
#include "flow/MainScenePorts.h"
#include "flow/PersistentComponents.h"
#include "flow/PlayerSaveTarget.h"
#include "host/services/IPreferenceStore.h"
#include "host/services/IRandomSource.h"
#include "host/services/ISystemInfo.h"
#include "persistence/GameEnvironment.h"
#include "persistence/ManiacManager.h"
#include "persistence/ManiacProgress.h"
#include "player/PlayerManager.h"
#include "player/PlayerObjManager.h"
#include "rules/CatalogueStore.h"
#include "text/EnvironmentLanguageSource.h"
#include "text/GameString.h"
#include "text/StringGetter.h"
#include "text/TextStore.h"
#include "text/TipsChecker.h"
#include "text/TipsManager.h"

namespace qb {

// The managers of the main scene ("Managers"): every component of one run, made in the order they
// depend on each other and joined by reference, with the screens they show through. Made anew at each
// entry to the main scene; the persistent components, the preference store and the files are the only
// state it shares with what came before. The screens are made by the factory it is given, so the same
// composition drives the headless screens and the animated ones.
class MainSceneManagers {
public:
    // What outlives the scene. Every reference must outlive the managers.
    struct Services {
        const CatalogueStore& catalogues;  // every catalogue already loaded
        const TextStore& texts;
        IPreferenceStore& preferences;
        const ISystemInfo& device;
        IRandomSource& random;
        ILog& log;
        PersistentComponents& persistent;
        IEndingRoute& ending;
        ISoundEffectComponent* soundEffects = nullptr;
        // Where the return to walking and the dungeon save the run; the persistent save manager when
        // null. A bot that plays thousands of runs gives one that only counts, since a save never
        // changes the course of a run.
        ISaveLoadComponent* runSaves = nullptr;
    };
    // What the screens are made with: the count of modal animations their animations keep, the gate
    // of the slot buttons, the adventurer's owner and inventory rules, and the rules of the eight slot
    // buttons the screens draw and press.
    struct ScreenContext {
        IModalAnimeCounter& modal;
        const ISlotButtonGate& gate;
        PlayerManager& playerManager;
        PlayerObjManager& playerObjManager;
        ChoiceButtonGroups& slotGroups;
    };
    using ScreensFactory = std::function<std::unique_ptr<IMainSceneScreens>(const ScreenContext& context)>;

    MainSceneManagers(const Services& services, const ScreensFactory& makeScreens);
    // Takes the scene's targets back from the save manager.
    ~MainSceneManagers();
    MainSceneManagers(const MainSceneManagers&) = delete;
    MainSceneManagers& operator=(const MainSceneManagers&) = delete;

    // When the scene starts: a fresh adventurer from the settings, the first level's rows, the field
    // music and the start tips; the save manager is handed the scene so that a reserved load or
    // continue replaces the fresh run at the next update.
    void Start();

    GameManager& GetGameManager() { return gameManager; }
    const GameManager& GetGameManager() const { return gameManager; }
    PlayerManager& GetPlayerManager() { return playerManager; }
    const PlayerManager& GetPlayerManager() const { return playerManager; }
    Player& GetPlayer() { return playerManager.GetPlayer(); }
    const Player& GetPlayer() const { return playerManager.GetPlayer(); }
    PlayerObjManager& GetPlayerObjManager() { return playerObjManager; }
    // The rules of the eight slot buttons: modes, usability, presses, the long press's balloon.
    ChoiceButtonGroups& GetSlotGroups() { return slotGroups; }
    const ChoiceButtonGroups& GetSlotGroups() const { return slotGroups; }
    DungeonManager& GetDungeonManager() { return dungeonManager; }
    const DungeonManager& GetDungeonManager() const { return dungeonManager; }
    BattleManager& GetBattleManager() { return battleManager; }
    const BattleManager& GetBattleManager() const { return battleManager; }
    EnemyManager& GetEnemyManager() { return enemyManager; }
    RewardManager& GetRewardManager() { return rewardManager; }
    const RewardManager& GetRewardManager() const { return rewardManager; }
    ShopManager& GetShopManager() { return shopManager; }
    const ShopManager& GetShopManager() const { return shopManager; }
    EventManager& GetEventManager() { return eventManager; }
    const EventManager& GetEventManager() const { return eventManager; }
    const ManiacManager& GetManiacManager() const { return maniacManager; }
    ItemActivationManager& GetItemActivationManager() { return itemActivationManager; }
    SkillActivationManager& GetSkillActivationManager() { return skillActivationManager; }
    TipsManager& GetTipsManager() { return tipsManager; }
    TipsChecker& GetTipsChecker() { return tipsChecker; }
    GameManagerPorts& GetPorts() { return ports; }
    const GameString& GetGameString() const { return gameString; }
    const ILanguageSource& GetLanguage() const { return language; }
    IMainSceneScreens& GetScreens() { return *screens; }
    const EnemyContext& GetEnemyContext() const { return enemyContext; }
    const Services& GetServices() const { return services; }

    // The door of the row ahead, as the door plates do it: the walking heal of the relics, the room's
    // event, and the dungeon one position on, in this order. False, with nothing done, when the doors may not be used or
    // the row has no room behind that door.
    bool ChooseDoor(DungeonMoveType moveType);

private:
    Player::Catalogues ObjectCatalogues() const;
    ISaveLoadComponent& RunSaves() const;

    Services services;
    EnvironmentLanguageSource language;
    GameString gameString;
    StringGetter stringGetter;
    StatisticsManager& statistics;
    PlayerManager playerManager;
    BattlePlayerSource battlePlayer;
    ManiacManager maniacManager;
    ManiacProgress maniacProgress;
    // The ports hold the GameManager and the DungeonManager by their own type, so they can be made
    // before them; every part that names only an interface of those two is made after them or goes
    // through a port.
    GameManagerPorts ports;
    GameManagerHandOver handOver;
    DungeonClearPort dungeonClear;
    DungeonManagerPlace place;
    PlayerObjManager playerObjManager;
    ChoiceButtonGroups slotGroups;
    std::unique_ptr<IMainSceneScreens> screens;
    TipsManager tipsManager;
    TipsChecker tipsChecker;
    TipsAndSoundCues cues;
    RandomFunc randomFunc;
    RewardFunc rewardFunc;
    EnemyManager enemyManager;
    BattleManager battleManager;
    EnemyContext enemyContext;
    DungeonCreater dungeonCreater;
    StatisticsCountStop countStop;
    RandomFuncPrizes prizes;
    EnemyManagerEnemies eventEnemies;
    EventManager eventManager;
    DungeonManager dungeonManager;
    RewardManager rewardManager;
    ShopManager shopManager;
    GameManager gameManager;
    BattleActivationLink activationPort;
    ItemActivationManager itemActivationManager;
    SkillActivationManager skillActivationManager;
    PlayerSaveTarget playerSave;
    bool attached = false;
};

}  // namespace qb
