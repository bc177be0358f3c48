#include "play/PlayLog.h"

#include <algorithm>
#include <exception>

#include "battle/Enemy.h"
#include "flow/HeadlessGame.h"
#include "flow/SceneNames.h"

namespace qb::play {

using ID = PlayText::TextID;

namespace {

// What the adventurer owns, by kind and identifier (so that a change of language is no change), each
// with its name in the current language.
std::vector<std::pair<std::string, std::string>> Owned(const Player& player, Defs::LANGUAGE lang) {
    std::vector<std::pair<std::string, std::string>> owned;
    const auto add = [&](const char* kind, const PlayerObj& obj) {
        if (obj.IsValid()) owned.emplace_back(std::string(kind) + ":" + std::to_string(obj.GetID()), obj.GetName(lang));
    };
    for (const auto& obj : player.GetCharacterEquips().GetItems()) add("equip", *obj);
    for (const auto& obj : player.GetPlayerItems().GetItems()) add("item", *obj);
    for (const auto& obj : player.GetPlayerSkills().GetItems()) add("skill", *obj);
    for (const auto& relic : player.GetCharacterRelics()) add("relic", *relic);
    std::ranges::sort(owned);
    return owned;
}

bool HasEffect(const std::vector<Effect>& list, Defs::EFFECTS type) {
    return std::ranges::any_of(list, [type](const Effect& e) { return e.effecttype == type; });
}

}  // namespace

std::string PlayLog::EffectName(Defs::EFFECTS type) const {
    try {
        return Effect(type, 0, 0).GetName(effects, words.Language());
    } catch (const std::exception&) {
        return std::string(Defs::ToString(type));  // an effect without an icon has no shown name
    }
}

PlayLog::Side PlayLog::Describe(const Character& character, std::string name) const {
    Side side;
    side.name = std::move(name);
    side.hp = character.GetHP();
    side.hpMax = character.GetHPMax();
    side.atk = character.GetBasicAtk();
    side.def = character.GetBasicDef();
    side.effects = character.GetEffects();
    return side;
}

PlayLog::Snapshot PlayLog::Capture(HeadlessGame& game) const {
    Snapshot s;
    s.scene = game.CurrentScene();
    s.mainEntry = game.MainSceneEntries();
    HeadlessGame::MainScene* main = game.Main();
    if (!main) return s;
    s.inMain = true;
    const Defs::LANGUAGE lang = words.Language();
    const Player& player = main->managers.GetPlayer();
    s.player = &player;
    s.you = Describe(player, words.Get(ID::You));
    s.money = player.GetMoney();
    s.level = main->managers.GetDungeonManager().DungeonLevel();
    s.playerDead = main->managers.GetBattleManager().IsPlayerDead();
    s.owned = Owned(player, lang);
    s.enemy = main->managers.GetBattleManager().GetEnemy();
    if (s.enemy) s.foe = Describe(*s.enemy, s.enemy->GetName(lang));
    return s;
}

void PlayLog::Begin(HeadlessGame& game) {
    if (HeadlessGame::MainScene* main = game.Main()) {
        main->screens.Battle().GetView().ClearLog();
        main->screens.Tips().ClearShown();
    }
    before = Capture(game);
}

void PlayLog::Add(const char* kind, nlohmann::json fields, std::string line) {
    fields["kind"] = kind;
    fields["text"] = std::move(line);
    entries.push_back(std::move(fields));
}

void PlayLog::CompareSides(const Side& was, const Side& now, const char* who) {
    if (now.hpMax != was.hpMax)
        Add("hpMax", {{"who", who}, {"from", was.hpMax}, {"to", now.hpMax}},
            words.Format(ID::LogHPMax, {now.name, was.hpMax, now.hpMax}));
    if (now.hp < was.hp)
        Add("damage", {{"who", who}, {"amount", was.hp - now.hp}}, words.Format(ID::LogDamage, {now.name, was.hp - now.hp}));
    if (now.hp > was.hp)
        Add("heal", {{"who", who}, {"amount", now.hp - was.hp}}, words.Format(ID::LogHeal, {now.name, now.hp - was.hp}));
    if (now.atk != was.atk)
        Add("atk", {{"who", who}, {"from", was.atk}, {"to", now.atk}}, words.Format(ID::LogAtk, {now.name, was.atk, now.atk}));
    if (now.def != was.def)
        Add("def", {{"who", who}, {"from", was.def}, {"to", now.def}}, words.Format(ID::LogDef, {now.name, was.def, now.def}));
    for (const Effect& e : now.effects) {
        if (HasEffect(was.effects, e.effecttype)) continue;
        const std::string name = EffectName(e.effecttype);
        Add("effectAdded",
            {{"who", who}, {"type", Defs::ToString(e.effecttype)}, {"value", e.effectvalue}, {"time", e.GetEffectTime()}},
            words.Format(ID::LogEffectAdded, {now.name, name, e.effectvalue, e.GetEffectTime()}));
    }
    for (const Effect& e : was.effects) {
        if (HasEffect(now.effects, e.effecttype)) continue;
        Add("effectEnded", {{"who", who}, {"type", Defs::ToString(e.effecttype)}},
            words.Format(ID::LogEffectEnded, {now.name, EffectName(e.effecttype)}));
    }
}

std::string PlayLog::SideName(const std::string& side, HeadlessGame& game) const {
    if (side == "Player") return words.Get(ID::You);
    if (HeadlessGame::MainScene* main = game.Main()) {
        const auto& enemy = main->managers.GetBattleManager().GetEnemy();
        if (enemy) return enemy->GetName(words.Language());
    }
    return before.foe.name;
}

// The floating texts of the battle screen ("text Dodge over Enemy"), told in words.
void PlayLog::ReadBattleScreen(HeadlessGame& game) {
    HeadlessGame::MainScene* main = game.Main();
    if (!main) return;
    const GameString& texts = main->managers.GetGameString();
    constexpr std::string_view PREFIX = "text ";
    for (const std::string& line : main->screens.Battle().GetView().GetLog()) {
        if (!line.starts_with(PREFIX)) continue;
        const size_t over = line.find(" over ");
        if (over == std::string::npos) continue;
        const std::string what = line.substr(PREFIX.size(), over - PREFIX.size());
        const std::string side = line.substr(over + 6);
        const std::string* shown = nullptr;
        if (what == "Dodge") shown = &texts.TF_DODGE();
        else if (what == "Unmovable") shown = &texts.TF_UNMOVABLE();
        else if (what == "Resist") shown = &texts.TF_RESIST();
        else if (what == "Block") shown = &texts.TF_BLOCK();
        else if (what == "Revive") shown = &texts.TF_REVIVE();
        else if (what == "Immortal") shown = &texts.TF_IMMORTAL();
        if (!shown) continue;
        std::string kind = what;
        kind[0] = static_cast<char>(kind[0] - 'A' + 'a');
        Add(kind.c_str(), {{"over", side == "Player" ? "player" : "enemy"}},
            words.Format(ID::LogFloat, {SideName(side, game), *shown}));
    }
    main->screens.Battle().GetView().ClearLog();
}

void PlayLog::End(HeadlessGame& game) {
    const Snapshot after = Capture(game);
    ReadBattleScreen(game);
    const bool sameRun = before.inMain && after.inMain && before.mainEntry == after.mainEntry && before.player == after.player;
    if (sameRun) {
        CompareSides(before.you, after.you, "player");
        if (before.enemy) {
            // The enemy of the start of the request, also when the battle has ended since.
            const Side foeNow = Describe(*before.enemy, before.foe.name);
            CompareSides(before.foe, foeNow, "enemy");
            if (before.enemy->GetHP() <= 0 && before.foe.hp > 0)
                Add("enemyDefeated", {{"name", before.foe.name}}, words.Format(ID::LogEnemyDefeated, {before.foe.name}));
        }
        if (after.enemy && after.enemy != before.enemy)
            Add("enemyAppears", {{"name", after.foe.name}}, words.Format(ID::LogEnemyAppears, {after.foe.name}));
        if (after.playerDead && !before.playerDead) Add("playerDied", nlohmann::json::object(), words.Get(ID::LogPlayerDied));
        if (after.money > before.money)
            Add("money", {{"amount", after.money - before.money}}, words.Format(ID::LogMoneyGain, {after.money - before.money}));
        if (after.money < before.money)
            Add("money", {{"amount", after.money - before.money}}, words.Format(ID::LogMoneyLoss, {before.money - after.money}));
        const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
        std::vector<std::pair<std::string, std::string>> gained, lost;
        std::ranges::set_difference(after.owned, before.owned, std::back_inserter(gained), byKey);
        std::ranges::set_difference(before.owned, after.owned, std::back_inserter(lost), byKey);
        for (const auto& [key, name] : gained)
            Add("obtained", {{"object", key}, {"name", name}}, words.Format(ID::LogObtained, {name}));
        for (const auto& [key, name] : lost) Add("lost", {{"object", key}, {"name", name}}, words.Format(ID::LogLost, {name}));
        if (after.level != before.level) {
            const auto& manager = game.Main()->managers;
            const DungeonLevelParameter& level = game.Main()->managers.GetServices().catalogues.GetDungeonData().Level(
                manager.GetDungeonManager().DungeonID(), after.level);
            const std::string& name = words.Language() == Defs::LANGUAGE::en ? level.NameEN : level.Name;
            Add("level", {{"level", after.level}}, words.Format(ID::LogLevel, {after.level + 1, name}));
        }
    }
    if (after.scene != before.scene && (after.scene == SceneNames::ENDING) && before.inMain)
        Add("won", nlohmann::json::object(), words.Get(ID::LogWon));
    if (HeadlessGame::MainScene* main = game.Main()) {
        for (const std::string& tip : main->screens.Tips().Shown())
            Add("tip", nlohmann::json::object(), words.Format(ID::LogTip, {tip}));
        main->screens.Tips().ClearShown();
    }
    before = Snapshot{};
}

nlohmann::json PlayLog::Take() { return std::exchange(entries, nlohmann::json::array()); }

}  // namespace qb::play
