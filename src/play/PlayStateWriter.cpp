/*
 * Reads a headless game and renders it as nested json, with texts in the language of the shared
 * PlayText. Write builds the state: scene and statistics come first, and outside the main scene it
 * stops soon after; otherwise Player, Dungeon, Battle, Reward, Shop and Event each give one
 * section, the last four being null while inactive. These share the smaller builders Object, Room,
 * Effects and Preview. Shown is a separate path for display data, and it omits what does not apply
 * instead of writing null. The writer keeps only references to its data and words, so both must
 * outlive it.
 */
#include "play/PlayStateWriter.h"

#include <cstdio>
#include <exception>

#include "battle/Enemy.h"
#include "dungeon/DungeonEventEnemy.h"
#include "dungeon/DungeonEventRandom.h"
#include "dungeon/DungeonEventShop.h"
#include "dungeon/DungeonEventTreasure.h"
#include "flow/SceneNames.h"
#include "player/Equip.h"
#include "player/Item.h"
#include "player/Relic.h"
#include "player/Skill.h"
#include "player/StatusChange.h"
#include "dungeon/RoomCounter.h"
#include "events/ChoiceBossInfo.h"
#include "events/DungeonManagerPlace.h"
#include "text/ObjectInstruction.h"

namespace qb::play {

using ID = PlayText::TextID;

namespace {

// The returned words end up in the state as "phase", so changing one changes what readers of the
// state and its digest see. The switch has no default, which lets a compiler warn when a new
// enumerator has no name here.
const char* PhaseName(GameManager::GameState state) {
    switch (state) {
        case GameManager::GameState::move: return "move";
        case GameManager::GameState::battle: return "battle";
        case GameManager::GameState::reward: return "reward";
        case GameManager::GameState::shop: return "shop";
        case GameManager::GameState::randomEvent: return "randomEvent";
    }
    // Reached only by a value that matches no case, so an unnamed phase still yields valid text
    // instead of running off the end of the function.
    return "?";
}

const char* ConditionName(DamageForeseeData::AttackCondition condition) {
    switch (condition) {
        case DamageForeseeData::AttackCondition::Succeeded: return "succeeded";
        case DamageForeseeData::AttackCondition::Missed: return "missed";
        case DamageForeseeData::AttackCondition::CannotAct: return "cannotAct";
    }
    return "?";
}

const char* ShopStateName(ShopUI::State state) {
    switch (state) {
        case ShopUI::State::closed: return "closed";
        case ShopUI::State::browsing: return "browsing";
        case ShopUI::State::selling: return "selling";
        case ShopUI::State::exchanging: return "exchanging";
    }
    return "?";
}

// The tests run upwards and the first match wins, so each one relies on those before it: -2 stops
// at the first test, while 3 passes three tests and takes the last symbol.
const char* RegistSymbol(int32_t value) {
    if (value < 0) return "×";
    if (value == 0) return "－";
    if (value == 1) return "○";
    return "◎";
}

}  // namespace

// Elements and status effects are queried through different calls on the character but land in one
// flat list. The order of the add calls is the order of the panel.
nlohmann::json PlayStateWriter::Resistances(const Character& character) const {
    nlohmann::json list = nlohmann::json::array();
    // Adds one row. The key does not depend on the language while the name does, so a program
    // should match rows by key.
    const auto add = [&](const char* key, const std::string& name, int32_t value) {
        list.push_back({{"key", key}, {"name", name}, {"value", value}, {"symbol", RegistSymbol(value)}});
    };
    add("fire", words.Get(ID::ViewFire), character.GetElementRegistValue({Defs::ELEMENTS::FIRE}));
    add("ice", words.Get(ID::ViewIce), character.GetElementRegistValue({Defs::ELEMENTS::ICE}));
    add("thunder", words.Get(ID::ViewThunder), character.GetElementRegistValue({Defs::ELEMENTS::THUNDER}));
    add("curse", words.Get(ID::ViewCurse), character.GetElementRegistValue({Defs::ELEMENTS::CURSE}));
    for (const Defs::EFFECTS type : {Defs::EFFECTS::silence, Defs::EFFECTS::paralyze, Defs::EFFECTS::poison,
                                     Defs::EFFECTS::darkness}) {
        // The resistance query and the name lookup both take an Effect, not a bare type, so a
        // throwaway one with zeros for its other arguments stands for the type. It is never
        // applied to the character.
        const Effect sample(type, 0, 0);
        // add takes a C string, hence the temporary std::string. It lives until the end of the
        // call, and the json copies the key before then.
        add(std::string(Defs::ToString(type)).c_str(), sample.GetName(data.EffectTexts(), words.Language()),
            character.GetEffectRegistValue(sample));
    }
    return list;
}

// Takes the records from the game's persistent data, so it needs no main scene, and keeps them in
// their stored order. An empty history gives an empty "runs" array beside the totals.
nlohmann::json PlayStateWriter::History(HeadlessGame& game) const {
    const HistoryDataContainer& history = game.Persistent().GetHistory().GetData();
    // Built here from the shared tables because the main scene's managers, which hold the other
    // GameString, do not exist on the title or history screens.
    const GameString texts(data.Texts().GameStringTable(), words.LanguageSource());
    nlohmann::json runs = nlohmann::json::array();
    for (const HistoryData& record : history.HistoryDatas) {
        const auto& when = record.historyWhen;
        // A four-digit year gives 16 characters plus the terminator. snprintf cuts off anything
        // longer than the buffer, so an odd stored value cannot write past it.
        char date[32];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d %02d:%02d", when.year, when.month, when.day, when.hour, when.minute);
        // Job and difficulty appear twice: as identifiers that stay the same in each language, and
        // as texts that follow the current one.
        runs.push_back({{"job", Defs::ToString(record.data.job)},
                        {"difficulty", Defs::ToString(record.data.difficulty)},
                        {"maniacLevel", record.data.maniacLevel},
                        {"jobText", texts.GetJobText(record.data.job)},
                        {"difficultyText", texts.GetDifficultyText(record.data.difficulty, record.data.maniacLevel)},
                        {"win", record.win},
                        {"deathReason", record.deathReason},
                        {"enemyDefeated", record.data.enemyDefeated},
                        {"gameTime", record.data.gameTime},
                        {"when", date}});
    }
    const HistoryWholeData& whole = history.HistoryWholeData;
    return {{"runs", runs},
                        {"totals",
                         {{"clearNum", whole.clearNum},
                          {"playTime", whole.playTime},
                          {"damageDealed", whole.damageDealed},
                          {"goldEarned", whole.goldEarned},
                          {"enemyDefeated", whole.enemyDefeated},
                          {"fastestTime", whole.fastestTime}}}};
}

// Collects entries by scene: the title's choices, then the history, then what the main scene
// shows. A missing key means the entry does not apply now, so readers must test for presence and
// not for null.
nlohmann::json PlayStateWriter::Shown(HeadlessGame& game) const {
    nlohmann::json shown = nlohmann::json::object();
    const bool en = words.Language() == Defs::LANGUAGE::en;
    SaveLoadManager& saves = game.Persistent().GetSaveLoadManager();
    if (game.Title()) {
        // The choices of a new game, with the words the settings screen shows for them.
        const GameString texts(data.Texts().GameStringTable(), words.LanguageSource());
        nlohmann::json jobs = nlohmann::json::array();
        // Relies on the job values running from 0 to the count without gaps, since each index is
        // cast straight to the enum. The difficulty loop below relies on the same.
        for (int32_t j = 0; j < Defs::JOB_TYPE_COUNT; ++j) {
            const auto job = static_cast<Defs::JOB_TYPE>(j);
            jobs.push_back({{"id", Defs::ToString(job)}, {"text", texts.GetJobText(job)}});
        }
        nlohmann::json difficulties = nlohmann::json::array();
        for (int32_t d = 0; d < Defs::DIFFICULTY_TYPE_COUNT; ++d) {
            const auto difficulty = static_cast<Defs::DIFFICULTY_TYPE>(d);
            // Level 0 is passed because no maniac level has been picked at this point; the levels
            // on offer are given separately as "maniacLevels".
            difficulties.push_back({{"id", Defs::ToString(difficulty)}, {"text", texts.GetDifficultyText(difficulty, 0)}});
        }
        // "maniacLevels" holds the lowest and highest level, not a list of each one. Its first
        // element is a number, so json makes it a two-element array and not a key with a value.
        shown["title"] = {{"load", saves.HasSaveData(ISaveLoadComponent::SaveDataType::autoSave)},
                          {"continue", saves.HasSaveData(ISaveLoadComponent::SaveDataType::forContinue)},
                          {"jobs", jobs},
                          {"difficulties", difficulties},
                          {"maniacLevels", {1, Defs::MANIAC_LEVEL_MAX}}};
    }
    // History is listed for the title as well as for its own screen, so a title screen can show
    // past runs without changing scene.
    if (game.Title() || game.History()) shown["history"] = History(game);
    HeadlessGame::MainScene* main = game.Main();
    // Everything below reads the managers of the main scene, which exist only while that scene
    // does.
    if (!main) return shown;
    const MainSceneManagers& managers = main->managers;
    const qb::Player& player = managers.GetPlayer();
    const GameString& texts = managers.GetGameString();
    const DungeonManager& dungeon = managers.GetDungeonManager();
    const DungeonData& dungeons = data.Catalogues().GetDungeonData();
    const DungeonLevelParameter& level = dungeons.Level(dungeon.DungeonID(), dungeon.DungeonLevel());
    const RoomCounter counter = RoomCounter::Of(dungeon.DungeonPosition(), level.RoomNum);
    shown["counter"] = {{"room", counter.room}, {"rooms", counter.rooms}};
    shown["job"] = texts.GetJobText(player.GetJob());
    shown["difficulty"] = texts.GetDifficultyText(player.GetDifficulty(), player.GetManiacLV());
    shown["player"] = {{"resistances", Resistances(player)}};
    // Between battles there is no enemy and the key is left out, unlike "battle" in the state,
    // which is then null.
    if (const auto& enemy = managers.GetBattleManager().GetEnemy()) shown["enemy"] = {{"resistances", Resistances(*enemy)}};
    // The boss is revealed only once the player carries this flag. Without the test, the answer
    // would give away what the run has not told yet.
    if (player.HasEventFlag(Defs::EVENT_FLAG::know_boss_info)) {
        // The boss search and both catalogue lookups sit inside the try, and "boss" is assigned
        // only after they succeed. A throw at any of them therefore leaves the key out entirely,
        // never half filled.
        try {
            const Defs::ENEMYS id = ChoiceBossInfo::FindLevelBoss(dungeons, DungeonManagerPlace(dungeon));
            const EnemyParameter& boss = data.Catalogues().GetEnemyData().At(id);
            nlohmann::json attacks = nlohmann::json::array();
            for (const Defs::ATTACKS attack : boss.AttackPattern) {
                const AttackParameter& a = data.Catalogues().GetAttackData().At(attack);
                attacks.push_back(en ? a.NameEN : a.Name);
            }
            shown["boss"] = {{"id", boss.ID}, {"name", en ? boss.NameEN : boss.Name}, {"hp", boss.HP},
                             {"atk", boss.Atk},  {"def", boss.Def},                     {"attacks", attacks}};
        } catch (const std::exception&) {
            // A level without a boss at its last room has nothing to tell.
        }
    }
    return shown;
}

// The first matching cast wins, so a new class derived from one of these must be tested before its
// base to get a kind of its own.
const char* PlayStateWriter::KindOf(const PlayerObj& obj) {
    if (dynamic_cast<const Equip*>(&obj)) return "equip";
    if (dynamic_cast<const Item*>(&obj)) return "item";
    if (dynamic_cast<const Skill*>(&obj)) return "skill";
    if (dynamic_cast<const Relic*>(&obj)) return "relic";
    if (dynamic_cast<const StatusChange*>(&obj)) return "statusChange";
    return "?";
}

// Which members appear depends on the object: an invalid one has just "kind" and "valid", a status
// change has its own set, and the rest share id, price and rarity plus extras for their kind.
nlohmann::json PlayStateWriter::Object(const PlayerObj& obj, const MainSceneManagers& managers) const {
    const Defs::LANGUAGE lang = words.Language();
    const ManiacManager& maniac = managers.GetManiacManager();
    nlohmann::json j{{"kind", KindOf(obj)}, {"valid", obj.IsValid()}};
    // An invalid object still gets an entry, which keeps its place in the list, but its name,
    // price and other details are not asked for.
    if (!obj.IsValid()) return j;
    j["name"] = obj.GetName(lang);
    // The key is left out when there is no description, so an empty string is never written.
    if (std::string balloon = ObjectInstruction::Of(obj, managers.GetGameString(), maniac, lang); !balloon.empty())
        j["instruction"] = std::move(balloon);
    // A status change is described by the amounts it brings and returns early, so it has no "id"
    // or "price" from here. "hpMax", "atk" and "def" come from its status data, and "money" from
    // its money change.
    if (const auto* change = dynamic_cast<const StatusChange*>(&obj)) {
        j["hpMax"] = change->statusData.HPMax;
        j["atk"] = change->statusData.ATK;
        j["def"] = change->statusData.DEF;
        j["money"] = change->moneyChange;
        j["rarity"] = Defs::ToString(change->rarity);
        return j;
    }
    j["id"] = obj.GetID();
    j["price"] = obj.GetPrice();
    j["rarity"] = Defs::ToString(obj.GetRarity());
    if (const auto* equip = dynamic_cast<const Equip*>(&obj)) {
        j["atk"] = equip->GetAtk();
        j["def"] = equip->GetDef();
    } else if (const auto* skill = dynamic_cast<const Skill*>(&obj)) {
        j["usesLeft"] = skill->GetTimesOfUse();
        // The maximum is worked out with the maniac manager, so it can depend on the run and not
        // just on the skill.
        j["usesMax"] = skill->GetTimesOfUseMax(maniac);
    } else if (const auto* relic = dynamic_cast<const Relic*>(&obj)) {
        // Inverted on purpose of the name: a relic whose effect remains has "spent" false.
        j["spent"] = !relic->GetRemainEffect();
    }
    return j;
}

// Finds the room's type by casts, as Room does. A new room class needs a branch in both, or its
// plate reads "?".
std::string PlayStateWriter::RoomText(const IDungeonEvent& room, const GameString& texts) const {
    const Defs::LANGUAGE lang = words.Language();
    if (const auto* monster = dynamic_cast<const DungeonEventEnemy*>(&room)) {
        const Enemy& e = *monster->GetEnemy();
        // Uses the maximum HP and the basic attack and defence, the same figures Room writes. The
        // order of the arguments must match the placeholders of the text.
        return words.Format(ID::RoomEnemy, {e.GetName(lang), e.GetHPMax(), e.GetBasicAtk(), e.GetBasicDef(), e.GetRank()});
    }
    if (const auto* event = dynamic_cast<const DungeonEventRandom*>(&room)) {
        switch (event->GetRandomEventID()) {
            case Defs::RANDOM_EVENT_ID::Infomation: return texts.RANDOM_EVENT_NAME_INFO();
            case Defs::RANDOM_EVENT_ID::Random: return texts.RANDOM_EVENT_NAME_RANDOM();
            case Defs::RANDOM_EVENT_ID::Heal: return texts.RANDOM_EVENT_NAME_HEAL();
        }
        // An event whose identifier has no case above ends here, so it is not tested against the
        // shop and treasure types below.
        return "?";
    }
    if (dynamic_cast<const DungeonEventShop*>(&room)) return words.Get(ID::RoomShop);
    if (dynamic_cast<const DungeonEventTreasure*>(&room)) return words.Get(ID::RoomTreasure);
    return "?";
}

// Pairs the plate's text with the same facts as separate members, so a program can read the kind,
// rank or enemy without parsing a sentence.
nlohmann::json PlayStateWriter::Room(const IDungeonEvent& room, const GameString& texts) const {
    nlohmann::json j{{"text", RoomText(room, texts)}};
    if (const auto* monster = dynamic_cast<const DungeonEventEnemy*>(&room)) {
        const Enemy& e = *monster->GetEnemy();
        j["kind"] = "enemy";
        j["enemy"] = {{"id", e.GetID()},          {"name", e.GetName(words.Language())},
                      {"hpMax", e.GetHPMax()},    {"atk", e.GetBasicAtk()},
                      {"def", e.GetBasicDef()},   {"rank", e.GetRank()},
                      {"baseRank", e.GetBaseRank()}, {"rarity", Defs::ToString(e.GetRarity())}};
    } else if (const auto* event = dynamic_cast<const DungeonEventRandom*>(&room)) {
        j["kind"] = "event";
        j["event"] = Defs::ToString(event->GetRandomEventID());
        j["rank"] = event->GetRank();
    } else if (dynamic_cast<const DungeonEventShop*>(&room)) {
        j["kind"] = "shop";
    } else if (dynamic_cast<const DungeonEventTreasure*>(&room)) {
        j["kind"] = "treasure";
    } else {
        j["kind"] = "?";
    }
    return j;
}

// Keeps the character's own order of effects. No effects gives an empty array, not null.
nlohmann::json PlayStateWriter::Effects(const Character& character) const {
    nlohmann::json list = nlohmann::json::array();
    for (const Effect& e : character.GetEffects()) {
        std::string name;
        // A failed name lookup falls back to the type's identifier, so one effect without a text
        // does not make the whole state fail.
        try {
            name = e.GetName(data.EffectTexts(), words.Language());
        } catch (const std::exception&) {
            name = std::string(Defs::ToString(e.effecttype));
        }
        list.push_back({{"type", Defs::ToString(e.effecttype)}, {"name", name}, {"value", e.effectvalue},
                        {"time", e.GetEffectTime()}});
    }
    return list;
}

// "atkBase" and "defBase" are the basic values, while "atk" and "def" come from the character's
// separate current-value getters; both are written so a reader can compare them.
nlohmann::json PlayStateWriter::Player(const HeadlessGame::MainScene& main) const {
    const qb::Player& p = main.managers.GetPlayer();
    nlohmann::json stacks = nlohmann::json::array();
    for (const auto& [id, count] : p.GetStacks().GetStackList()) stacks.push_back({{"id", id}, {"count", count}});
    // Shared by equipment, items and skills. Invalid entries are written too, so an index in the
    // json list equals the index in the container.
    const auto slots = [&](const PlayerObjContainer& container) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& obj : container.GetItems()) list.push_back(Object(*obj, main.managers));
        return list;
    };
    nlohmann::json relics = nlohmann::json::array();
    for (const auto& relic : p.GetCharacterRelics()) relics.push_back(Object(*relic, main.managers));
    nlohmann::json flags = nlohmann::json::array();
    for (const auto flag : p.GetEventFlags()) flags.push_back(Defs::ToString(flag));
    return {{"job", Defs::ToString(p.GetJob())},
            {"difficulty", Defs::ToString(p.GetDifficulty())},
            {"maniacLevel", p.GetManiacLV()},
            {"hp", p.GetHP()},
            {"hpMax", p.GetHPMax()},
            {"atkBase", p.GetBasicAtk()},
            {"defBase", p.GetBasicDef()},
            {"atk", p.GetAtk()},
            {"def", p.GetDef()},
            {"money", p.GetMoney()},
            {"canAct", p.canAct()},
            {"effects", Effects(p)},
            {"stacks", stacks},
            {"equipment", slots(p.GetCharacterEquips())},
            {"items", slots(p.GetPlayerItems())},
            {"skills", slots(p.GetPlayerSkills())},
            {"relics", relics},
            {"eventFlags", flags}};
}

// The level's name and room count come from the catalogue, looked up by dungeon and level; the
// position, boss and rooms come from the running dungeon.
nlohmann::json PlayStateWriter::Dungeon(const HeadlessGame::MainScene& main) const {
    const DungeonManager& dungeon = main.managers.GetDungeonManager();
    const DungeonData& dungeons = data.Catalogues().GetDungeonData();
    const DungeonLevelParameter& level = dungeons.Level(dungeon.DungeonID(), dungeon.DungeonLevel());
    const bool en = words.Language() == Defs::LANGUAGE::en;
    nlohmann::json rows = nlohmann::json::array();
    // The nesting follows the dungeon's own: one array per row, one plate per room, both in stored
    // order, so a row and column locate the same room in either.
    for (const auto& row : dungeon.GetData().GetDungeonEvents()) {
        nlohmann::json plates = nlohmann::json::array();
        for (const auto& room : row) plates.push_back(Room(*room, main.managers.GetGameString()));
        rows.push_back(std::move(plates));
    }
    return {{"id", dungeon.DungeonID()},
            {"level", dungeon.DungeonLevel()},
            {"levelName", en ? level.NameEN : level.Name},
            {"position", dungeon.DungeonPosition()},
            {"roomNum", level.RoomNum},
            {"bossID", dungeon.GetBossID()},
            {"rows", rows}};
}

nlohmann::json PlayStateWriter::Preview(const DamageForeseeData& preview) const {
    return {{"damage", preview.damageAmount},
            {"accuracy", preview.accuracyPercentage},
            {"lethal", preview.lethal},
            {"condition", ConditionName(preview.GetAttackCondition())}};
}

// Gives null when there is no enemy, and the tests for death are written even when one side has
// already fallen.
nlohmann::json PlayStateWriter::Battle(HeadlessGame::MainScene& main) const {
    const BattleManager& battle = main.managers.GetBattleManager();
    const auto& enemy = battle.GetEnemy();
    if (!enemy) return nullptr;
    const Defs::LANGUAGE lang = words.Language();
    const AttackParameter& next = enemy->NextAttack();
    nlohmann::json previews = nlohmann::json::object();
    // Key 0 is the plain attack and the keys after it are skills counted from zero: key 1 becomes
    // "skill:0" and key 3 becomes "skill:2".
    for (const auto& [key, preview] : battle.GetDamagesPlayerToEnemy())
        previews[key == 0 ? "fight" : "skill:" + std::to_string(key - 1)] = Preview(preview);
    return {{"turn", battle.GetTurnNum()},
            {"enemy",
             {{"id", enemy->GetID()},
              {"name", enemy->GetName(lang)},
              {"hp", enemy->GetHP()},
              {"hpMax", enemy->GetHPMax()},
              {"atkBase", enemy->GetBasicAtk()},
              {"defBase", enemy->GetBasicDef()},
              {"atk", enemy->GetAtk()},
              {"def", enemy->GetDef()},
              {"rank", enemy->GetRank()},
              {"canAct", enemy->canAct()},
              {"effects", Effects(*enemy)},
              {"nextAttack",
               {{"id", static_cast<int32_t>(next.ID)},
                {"name", lang == Defs::LANGUAGE::en ? next.NameEN : next.Name},
                {"damageBase", enemy->GetNextAttackDamageBase()}}}}},
            {"previews", previews},
            {"enemyPreview", Preview(battle.GetDamageEnemyToPlayer())},
            {"enemyDead", battle.IsEnemyDead()},
            {"playerDead", battle.IsPlayerDead()}};
}

// "list" holds only the rewards shown now, while "queued" is the size of the manager's collection
// of reward lists. Null means the reward window is closed.
nlohmann::json PlayStateWriter::Reward(const HeadlessGame::MainScene& main) const {
    const RewardManager& reward = main.managers.GetRewardManager();
    if (!reward.IsOpen()) return nullptr;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& obj : reward.GetShownList()) list.push_back(Object(*obj, main.managers));
    return {{"list", list}, {"queued", reward.GetRewardLists().size()}, {"replacing", reward.IsReplacing()}};
}

// Combines two sources: the screen's window gives the goods and their prices, and the ShopUI tells
// whether each is sold or can be bought. Null means the shop has not been entered.
nlohmann::json PlayStateWriter::Shop(HeadlessGame::MainScene& main) const {
    const ShopUI& shop = main.managers.GetShopManager().GetShopUI();
    if (!shop.IsEntered()) return nullptr;
    nlohmann::json goods = nlohmann::json::array();
    const auto& window = main.screens.Shop().GetGoods();
    for (size_t i = 0; i < window.size(); ++i) {
        nlohmann::json good = Object(*window[i].obj, main.managers);
        // Replaces the object's own price, set by Object, with the one in the window. It must come
        // after that call, and it also gives a price to goods for which Object writes none.
        good["price"] = window[i].price;
        good["sold"] = shop.IsSold(window[i].obj);
        good["buyable"] = shop.IsBuyable(window[i].obj);
        goods.push_back(std::move(good));
    }
    return {{"state", ShopStateName(shop.GetState())}, {"goods", goods}};
}

// Choices that cannot be pushed are kept with "enabled" false, so positions match the window's
// buttons. A closed window gives null.
nlohmann::json PlayStateWriter::Event(const HeadlessGame::MainScene& main) const {
    const HeadlessEventWindow& window = main.screens.Event();
    if (!window.IsOpen()) return nullptr;
    const EventWindowContent& content = window.Content();
    nlohmann::json choices = nlohmann::json::array();
    for (const auto& choice : content.choiceButtons)
        choices.push_back({{"title", choice.choiceTitle}, {"text", choice.choiceDesc}, {"enabled", choice.pushable}});
    return {{"title", content.eventTitle},
            {"text", content.eventDesc},
            {"choices", choices},
            {"skillHeal", main.screens.SkillHeal().IsActive()}};
}

// The order of the steps matters little to the result, as json objects sort their keys by default,
// but the early return decides which keys exist. A new member here changes the state, and with it
// the digest; display-only data belongs in Shown.
nlohmann::json PlayStateWriter::Write(HeadlessGame& game, uint64_t seed) const {
    const std::string scene = game.CurrentScene();
    nlohmann::json state{{"scene", scene}, {"seed", seed}, {"language", words.Language() == Defs::LANGUAGE::en ? "en" : "jp"}};
    // Read from the persistent data before the main scene is tested, so the statistics are present
    // in each scene, including the ones after a run.
    const StatisticsData& stats = game.Persistent().GetStatisticsManager().GetData();
    state["statistics"] = {{"difficulty", Defs::ToString(stats.difficulty)},
                           {"job", Defs::ToString(stats.job)},
                           {"maniacLevel", stats.maniacLevel},
                           {"enemyDefeated", stats.enemyDefeated},
                           {"damageDealed", stats.damageDealed},
                           {"damageTaken", stats.damageTaken},
                           {"battleTurnPassed", stats.battleTurnPassed},
                           {"gameTime", stats.gameTime},
                           {"blockedDamage", stats.blockedDamage},
                           {"goldEarned", stats.goldEarned},
                           {"goldUsed", stats.goldUsed}};
    // Decided by the scene name alone, so it turns true on reaching the ending or statistics scene
    // and false again on leaving them.
    state["won"] = scene == SceneNames::ENDING || scene == SceneNames::STAT;
    HeadlessGame::MainScene* main = game.Main();
    // Outside the main scene "phase" is null and "player", "dungeon" and the other sections are
    // absent, not null. "title" is added only while the title exists.
    if (!main) {
        state["phase"] = nullptr;
        if (TitleUI* title = game.Title()) state["title"] = {{"loadShown", title->IsLoadButtonShown()}};
        return state;
    }
    state["phase"] = PhaseName(main->managers.GetGameManager().GetGameState());
    state["player"] = Player(*main);
    state["dungeon"] = Dungeon(*main);
    state["battle"] = Battle(*main);
    state["reward"] = Reward(*main);
    state["shop"] = Shop(*main);
    state["event"] = Event(*main);
    // Both branches are spelled out as json so that the conditional has a single type; a bare
    // nullptr would not match the object.
    state["gameOver"] = main->gameOverResult.IsShown()
                            ? nlohmann::json{{"record", main->gameOverResult.GetRecordText()},
                                             {"retry", main->gameOverResult.RetryLabel()}}
                            : nlohmann::json(nullptr);
    // While a restart awaits an answer, its kind selects the question and the "yes" label; "no"
    // reads the same for both. With nothing pending, "confirm" is null.
    if (main->pendingRestart) {
        const bool normal = *main->pendingRestart == MenuSceneChanges::RestartAction::CallContinue;
        const GameOverText& t = game.Texts();
        state["confirm"] = {{"text", t.Get(normal ? GameOverText::TextID::ConfirmContinue : GameOverText::TextID::ConfirmRestart)},
                            {"yes", t.Get(normal ? GameOverText::TextID::ConfirmYesNormal : GameOverText::TextID::ConfirmYesOther)},
                            {"no", t.Get(GameOverText::TextID::ConfirmNo)}};
    } else {
        state["confirm"] = nullptr;
    }
    const HeadlessTipsWindow& tips = main->screens.Tips();
    state["tipsOpen"] = tips.IsOpen();
    return state;
}

}  // namespace qb::play
