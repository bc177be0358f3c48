/*
 * Turns one request into a list of JSON entries by joining two sources: reports made while the
 * rules run, and a comparison of snapshots taken before and after. Begin captures the game and
 * starts listening; the On… handlers add entries and update toldYou and toldFoe; End compares
 * those running sides with the final state, so only changes nobody reported are added. Floating
 * texts are drained before each report to keep the entries in order. Begin and End must come in
 * pairs, and entries pile up until Take.
 */
#include "play/PlayLog.h"

#include <algorithm>
#include <exception>

#include "battle/Enemy.h"
#include "flow/HeadlessGame.h"
#include "flow/SceneNames.h"

namespace qb::play {

using ID = PlayText::TextID;
using Cause = ICharacterEventListener::HPCause;

namespace {

// What the adventurer owns, by kind and identifier (so that a change of language is no change), each
// with its name in the current language.
std::vector<std::pair<std::string, std::string>> Owned(const Player& player, Defs::LANGUAGE lang) {
    // Two copies of an object give two equal keys, so losing one of them still shows. The result
    // is sorted because End passes it to set_difference, which needs sorted ranges; the order is
    // that of strings, so "item:10" comes before "item:2".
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

// Compares the type alone: an effect whose value or remaining turns differ still counts as
// present.
bool HasEffect(const std::vector<Effect>& list, Defs::EFFECTS type) {
    return std::ranges::any_of(list, [type](const Effect& e) { return e.effecttype == type; });
}

// The word of a cause in "took N damage from …" and "recovered N HP by …"; none for a plain blow or
// a plain healing.
std::optional<ID> CauseWord(Cause cause) {
    switch (cause) {
        case Cause::poison: return ID::CausePoison;
        case Cause::regeneration: return ID::CauseRegeneration;
        case Cause::drain: return ID::CauseDrain;
        case Cause::item: return ID::CauseItem;
        case Cause::relic: return ID::CauseRelic;
        case Cause::event: return ID::CauseEvent;
        case Cause::death: return ID::CauseDeath;
        case Cause::attack:
        case Cause::heal:
        case Cause::other: return std::nullopt;
    }
    // Reached only by a value outside the listed causes; without a default label, the compiler can
    // warn when a new cause is left out of the switch.
    return std::nullopt;
}

}  // namespace

// These words go into the JSON "cause" field and stay the same in each language, unlike those of
// CauseWord, which go into the shown line.
const char* PlayLog::CauseName(Cause cause) {
    switch (cause) {
        case Cause::attack: return "attack";
        case Cause::poison: return "poison";
        case Cause::regeneration: return "regeneration";
        case Cause::drain: return "drain";
        case Cause::item: return "item";
        case Cause::relic: return "relic";
        case Cause::event: return "event";
        case Cause::heal: return "heal";
        case Cause::death: return "death";
        case Cause::other: return "other";
    }
    return "other";
}

std::string PlayLog::EffectName(Defs::EFFECTS type) const {
    try {
        // The name depends on the type, so a throwaway effect with zero value and time is enough
        // to ask for it.
        return Effect(type, 0, 0).GetName(effects, words.Language());
    } catch (const std::exception&) {
        return std::string(Defs::ToString(type));  // an effect without an icon has no shown name
    }
}

std::string PlayLog::EffectLine(const std::string& who, const Effect& effect) const {
    const std::string name = EffectName(effect.effecttype);
    std::string desc;
    try {
        desc = effect.GetDesc(effects, words.Language());
    } catch (const std::exception&) {
        // Without a description the line repeats the name, so an effect that cannot be described
        // still gets its entry.
        desc = name;
    }
    const int32_t time = effect.GetEffectTime();
    // Exactly one turn has its own wording without a number; other values, zero included, go
    // through the wording that shows the time.
    if (time == 1) return words.Format(ID::LogEffectOneTurn, {who, name, desc});
    return words.Format(ID::LogEffectTurns, {who, name, time, desc});
}

PlayLog::Side PlayLog::Describe(const Character& character, std::string name) const {
    Side side;
    side.name = std::move(name);
    side.hp = character.GetHP();
    side.hpMax = character.GetHPMax();
    // The totals, as the header shows them.
    side.atk = character.GetAtk();
    side.def = character.GetDef();
    // A copy, so the snapshot keeps the effects of this moment while the character's own list goes
    // on changing.
    side.effects = character.GetEffects();
    return side;
}

PlayLog::Snapshot PlayLog::Capture(HeadlessGame& g) const {
    Snapshot s;
    s.scene = g.CurrentScene();
    s.mainEntry = g.MainSceneEntries();
    s.goldUsed = g.Persistent().GetStatisticsManager().GetData().goldUsed;
    HeadlessGame::MainScene* main = g.Main();
    // Outside the main scene there is no adventurer to read: inMain stays false and the remaining
    // fields keep their defaults, which End takes as "nothing to compare".
    if (!main) return s;
    s.inMain = true;
    const Defs::LANGUAGE lang = words.Language();
    Player& player = main->managers.GetPlayer();
    s.player = &player;
    s.you = Describe(player, words.Get(ID::You));
    s.money = player.GetMoney();
    s.level = main->managers.GetDungeonManager().DungeonLevel();
    s.playerDead = main->managers.GetBattleManager().IsPlayerDead();
    s.owned = Owned(player, lang);
    // Sharing ownership keeps the enemy alive through the request, so End can still read its final
    // HP after the battle has let go of it.
    s.enemy = main->managers.GetBattleManager().GetEnemy();
    if (s.enemy) s.foe = Describe(*s.enemy, s.enemy->GetName(lang));
    return s;
}

// Only the characters reachable now are touched: one the request destroyed (the adventurer of a run
// left for the title, or replaced by a loaded one) is gone, and its pointer is never followed.
void PlayLog::Listen(HeadlessGame& g, ICharacterEventListener* listener) {
    if (HeadlessGame::MainScene* main = g.Main()) {
        main->managers.GetPlayer().SetEventListener(listener);
        if (const auto& enemy = main->managers.GetBattleManager().GetEnemy()) enemy->SetEventListener(listener);
    }
    if (before.enemy) before.enemy->SetEventListener(listener);  // kept alive by the snapshot
}

void PlayLog::Begin(HeadlessGame& g, std::string_view actionId) {
    game = &g;
    action = std::string(actionId);
    // Whatever these three records still hold from before the request is dropped, or End would
    // tell it as part of this one.
    if (HeadlessGame::MainScene* main = g.Main()) {
        main->screens.Battle().GetView().ClearLog();
        main->screens.Tips().ClearShown();
        main->screens.Info().Clear();
    }
    before = Capture(g);
    // The running sides start equal to the snapshot. Listening begins only after that, so the
    // first report already finds them filled.
    toldYou = before.you;
    toldFoe = before.foe;
    Listen(g, this);
}

// The fields must be a JSON object; "kind" and "text" are set last and replace fields of the same
// name.
void PlayLog::Add(const char* kind, nlohmann::json fields, std::string line) {
    fields["kind"] = kind;
    fields["text"] = std::move(line);
    entries.push_back(std::move(fields));
}

PlayLog::Side* PlayLog::TrackedSide(const Character& character, const char** who) {
    if (character.IsPlayer()) {
        *who = "player";
        // The caller writes the reported values into this side, which is how CompareSides later
        // knows they have been told.
        return &toldYou;
    }
    *who = "enemy";
    // An enemy met during this request (a door opened onto a battle) is the one now told about.
    if (!before.enemy || before.enemy.get() != &character) {
        if (HeadlessGame::MainScene* main = game ? game->Main() : nullptr) {
            const auto& enemy = main->managers.GetBattleManager().GetEnemy();
            // The name test lets the new enemy be described at its first report only. Later
            // reports find the name already in place and keep the running values.
            if (enemy.get() == &character && toldFoe.name != enemy->GetName(words.Language())) {
                toldFoe = Describe(character, enemy->GetName(words.Language()));
            }
        }
    }
    return &toldFoe;
}

void PlayLog::OnHPChange(const Character& character, int32_t from, int32_t to, Cause cause) {
    // Floating texts shown before this change are told first, so a block comes before the damage
    // that follows it.
    ReadBattleScreen();
    const char* who = nullptr;
    Side* side = TrackedSide(character, &who);
    side->hp = to;
    // The amount has no sign; the kind tells the direction. Going from 30 to 22 gives "damage"
    // with amount 8 and hp 22.
    const int32_t amount = to > from ? to - from : from - to;
    const auto word = CauseWord(cause);
    std::string line;
    if (to < from) {
        line = word ? words.Format(ID::LogHitBy, {side->name, amount, words.Get(*word), to})
                    : words.Format(ID::LogHit, {side->name, amount, to});
    } else {
        line = word ? words.Format(ID::LogHealBy, {side->name, amount, words.Get(*word), to})
                    : words.Format(ID::LogHeal, {side->name, amount});
    }
    Add(to < from ? "damage" : "heal", {{"who", who}, {"amount", amount}, {"hp", to}, {"cause", CauseName(cause)}},
        std::move(line));
}

void PlayLog::OnHPMaxChange(const Character& character, int32_t fromMax, int32_t toMax, int32_t fromHP, int32_t toHP) {
    ReadBattleScreen();
    const char* who = nullptr;
    Side* side = TrackedSide(character, &who);
    side->hpMax = toMax;
    // The HP that moved with the maximum is recorded too, so End does not tell it again as damage
    // or healing.
    side->hp = toHP;
    Add("hpMax", {{"who", who}, {"from", fromMax}, {"to", toMax}, {"hpFrom", fromHP}, {"hp", toHP}},
        words.Format(ID::LogHPMaxWithHP, {side->name, fromMax, toMax, toHP}));
}

void PlayLog::OnEffectStored(const Character& character, const Effect& stored) {
    ReadBattleScreen();
    const char* who = nullptr;
    Side* side = TrackedSide(character, &who);
    // Removing the old entry of this type first keeps one effect per type in the running side, the
    // newly stored one.
    std::erase_if(side->effects, [&](const Effect& e) { return e.effecttype == stored.effecttype; });
    side->effects.push_back(stored);
    Add("effectAdded",
        {{"who", who}, {"type", Defs::ToString(stored.effecttype)}, {"value", stored.effectvalue}, {"time", stored.GetEffectTime()}},
        EffectLine(side->name, stored));
}

void PlayLog::OnEffectRanOut(const Character& character, const Effect& ended) {
    ReadBattleScreen();
    const char* who = nullptr;
    Side* side = TrackedSide(character, &who);
    // Dropped from the running side as well, or CompareSides would find it missing at the end and
    // report the same ending twice.
    std::erase_if(side->effects, [&](const Effect& e) { return e.effecttype == ended.effecttype; });
    Add("effectEnded", {{"who", who}, {"type", Defs::ToString(ended.effecttype)}},
        words.Format(ID::LogEffectEnded, {side->name, EffectName(ended.effecttype)}));
}

// `told` is the state the entries so far add up to, `now` the real one. With told HP 22 and real
// HP 22 nothing is added; with real HP 15 there is one more damage of 7, its cause "other".
void PlayLog::CompareSides(const Side& told, const Side& now, const char* who) {
    // A change of the maximum nobody told (a growth reward, the continue's bonus), with the HP it
    // pulled along: one entry, never a "damage".
    if (now.hpMax != told.hpMax)
        Add("hpMax", {{"who", who}, {"from", told.hpMax}, {"to", now.hpMax}, {"hpFrom", told.hp}, {"hp", now.hp}},
            words.Format(ID::LogHPMaxWithHP, {now.name, told.hpMax, now.hpMax, now.hp}));
    else if (now.hp < told.hp)
        Add("damage", {{"who", who}, {"amount", told.hp - now.hp}, {"hp", now.hp}, {"cause", "other"}},
            words.Format(ID::LogHit, {now.name, told.hp - now.hp, now.hp}));
    else if (now.hp > told.hp)
        Add("heal", {{"who", who}, {"amount", now.hp - told.hp}, {"hp", now.hp}, {"cause", "other"}},
            words.Format(ID::LogHeal, {now.name, now.hp - told.hp}));
    // The effects first: an effect that ended is what changed ATK or DEF.
    for (const Effect& e : now.effects) {
        // Matching by type means that an effect going from 3 turns to 2 makes no entry.
        if (HasEffect(told.effects, e.effecttype)) continue;
        Add("effectAdded",
            {{"who", who}, {"type", Defs::ToString(e.effecttype)}, {"value", e.effectvalue}, {"time", e.GetEffectTime()}},
            EffectLine(now.name, e));
    }
    for (const Effect& e : told.effects) {
        if (HasEffect(now.effects, e.effecttype)) continue;
        Add("effectEnded", {{"who", who}, {"type", Defs::ToString(e.effecttype)}},
            words.Format(ID::LogEffectEnded, {now.name, EffectName(e.effecttype)}));
    }
    // No handler updates ATK or DEF, so this is where their changes are told, as one net change
    // however many steps led to it.
    if (now.atk != told.atk)
        Add("atk", {{"who", who}, {"from", told.atk}, {"to", now.atk}}, words.Format(ID::LogAtk, {now.name, told.atk, now.atk}));
    if (now.def != told.def)
        Add("def", {{"who", who}, {"from", told.def}, {"to", now.def}}, words.Format(ID::LogDef, {now.name, told.def, now.def}));
}

std::string PlayLog::SideName(const std::string& side) const {
    // A side other than "Player" is taken as the enemy. With no enemy in battle any more, the name
    // from the start of the request is used.
    if (side == "Player") return words.Get(ID::You);
    if (HeadlessGame::MainScene* main = game ? game->Main() : nullptr) {
        const auto& enemy = main->managers.GetBattleManager().GetEnemy();
        if (enemy) return enemy->GetName(words.Language());
    }
    return before.foe.name;
}

// The floating texts of the battle screen ("text Dodge over Enemy") shown so far, told in words.
void PlayLog::ReadBattleScreen() {
    HeadlessGame::MainScene* main = game ? game->Main() : nullptr;
    // Reports that arrive outside Begin and End, or without a main scene, have no battle screen to
    // read.
    if (!main) return;
    const GameString& texts = main->managers.GetGameString();
    constexpr std::string_view PREFIX = "text ";
    for (const std::string& line : main->screens.Battle().GetView().GetLog()) {
        if (!line.starts_with(PREFIX)) continue;
        // In "text Dodge over Enemy" the separator is found at 10: the five characters from 5 give
        // "Dodge", and the rest from 16 gives "Enemy".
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
        // Texts other than the six above make no entry, but they are cleared with the rest below.
        if (!shown) continue;
        std::string kind = what;
        // Lowers the first letter, "Dodge" becoming "dodge". The arithmetic holds because the six
        // accepted words begin with a capital from A to Z.
        kind[0] = static_cast<char>(kind[0] - 'A' + 'a');
        Add(kind.c_str(), {{"over", side == "Player" ? "player" : "enemy"}}, words.Format(ID::LogFloat, {SideName(side), *shown}));
    }
    // Each call empties the log, so the next one finds only newer lines and no text is told twice.
    main->screens.Battle().GetView().ClearLog();
}

void PlayLog::End(HeadlessGame& g) {
    game = &g;
    // The last floating texts must be read before the comparisons add their entries, which have no
    // place in time of their own.
    ReadBattleScreen();
    const Snapshot after = Capture(g);
    // Both the entry count of the main scene and the adventurer must match. Otherwise two
    // different runs would be compared and their differences told as gains and losses. The old
    // pointer is compared here, not followed.
    const bool sameRun = before.inMain && after.inMain && before.mainEntry == after.mainEntry && before.player == after.player;
    if (sameRun) {
        CompareSides(toldYou, after.you, "player");
        if (before.enemy) {
            // The enemy of the start of the request, also when the battle has ended since.
            const Side foeNow = Describe(*before.enemy, before.foe.name);
            CompareSides(toldFoe, foeNow, "enemy");
            // The HP at the start must have been above zero, so an enemy already beaten then is
            // not announced again.
            if (before.enemy->GetHP() <= 0 && before.foe.hp > 0)
                Add("enemyDefeated", {{"name", before.foe.name}}, words.Format(ID::LogEnemyDefeated, {before.foe.name}));
        }
        // Compares the objects, not the names, so a second enemy of the same kind is announced
        // too.
        if (after.enemy && after.enemy != before.enemy)
            Add("enemyAppears", {{"name", after.foe.name}}, words.Format(ID::LogEnemyAppears, {after.foe.name}));
        if (after.playerDead && !before.playerDead) Add("playerDied", nlohmann::json::object(), words.Get(ID::LogPlayerDied));
        const int32_t paid = after.goldUsed - before.goldUsed;
        if (after.money > before.money)
            Add("money", {{"amount", after.money - before.money}}, words.Format(ID::LogMoneyGain, {after.money - before.money}));
        if (after.money < before.money) {
            const int32_t amount = before.money - after.money;
            // The loss counts as paid when the spending statistics grew by the same amount: from
            // 100 to 70 with goldUsed up by 30 is a payment, while with goldUsed unchanged it is a
            // loss. The JSON amount is negative, here -30.
            Add("money", {{"amount", -amount}, {"paid", paid == amount}},
                words.Format(paid == amount ? ID::LogMoneyPaid : ID::LogMoneyLoss, {amount}));
        }
        const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
        std::vector<std::pair<std::string, std::string>> gained, lost;
        // Equal keys are counted, not merged: "item:3" held twice before and once after gives one
        // lost object. Comparing by key alone leaves out a name that differs only by language.
        std::ranges::set_difference(after.owned, before.owned, std::back_inserter(gained), byKey);
        std::ranges::set_difference(before.owned, after.owned, std::back_inserter(lost), byKey);
        for (const auto& [key, name] : gained)
            Add("obtained", {{"object", key}, {"name", name}}, words.Format(ID::LogObtained, {name}));
        for (const auto& [key, name] : lost) {
            // How it went: used (an item's own action), sold, given up for another, or lost otherwise.
            const char* how = "lost";
            ID line = ID::LogLost;
            // The item action explains only the loss of an item; a relic lost during it stays
            // "lost". A sale or a replacement labels whatever went during that action. The comma
            // sets the JSON word and the text together.
            if (action.starts_with("item:") && key.starts_with("item:")) how = "used", line = ID::LogUsed;
            else if (action.starts_with("sell:")) how = "sold", line = ID::LogSold;
            else if (action.starts_with("replace:")) how = "gaveUp", line = ID::LogGaveUp;
            Add("lost", {{"object", key}, {"name", name}, {"how", how}}, words.Format(line, {name}));
        }
        if (after.level != before.level) {
            // Main() needs no check here, since sameRun requires a main scene after the request.
            const auto& manager = g.Main()->managers;
            const DungeonLevelParameter& level =
                manager.GetServices().catalogues.GetDungeonData().Level(manager.GetDungeonManager().DungeonID(), after.level);
            const std::string& name = words.Language() == Defs::LANGUAGE::en ? level.NameEN : level.Name;
            // Levels count from zero: level 2 is written as 2 in the JSON and shown as 3 in the
            // line.
            Add("level", {{"level", after.level}}, words.Format(ID::LogLevel, {after.level + 1, name}));
        }
    }
    // Stands outside the same-run block, so a win is told even when the main scene is gone by now.
    if (after.scene != before.scene && (after.scene == SceneNames::ENDING) && before.inMain)
        Add("won", nlohmann::json::object(), words.Get(ID::LogWon));
    if (HeadlessGame::MainScene* main = g.Main()) {
        for (const EnemyParameter* boss : main->screens.Info().Shown()) {
            const bool en = words.Language() == Defs::LANGUAGE::en;
            std::string attacks;
            const AttackData& attackData = main->managers.GetServices().catalogues.GetAttackData();
            for (const Defs::ATTACKS id : boss->AttackPattern) {
                const AttackParameter& attack = attackData.At(id);
                // The separator goes before each attack but the first, so a single attack has none
                // and an empty pattern gives an empty text.
                if (!attacks.empty()) attacks += en ? ", " : "、";
                attacks += en ? attack.NameEN : attack.Name;
            }
            Add("boss", {{"id", boss->ID}, {"name", en ? boss->NameEN : boss->Name}},
                words.Format(ID::LogBoss, {en ? boss->NameEN : boss->Name, boss->HP, boss->Atk, boss->Def, attacks}));
        }
        main->screens.Info().Clear();
        for (const std::string& tip : main->screens.Tips().Shown())
            Add("tip", nlohmann::json::object(), words.Format(ID::LogTip, {tip}));
        main->screens.Tips().ClearShown();
    }
    // Must run before the snapshot is reset: before.enemy is the way to reach an enemy no longer
    // in battle and take the listener off it.
    Listen(g, nullptr);
    // Gives up the share in the enemy, which may be its last owner.
    before = Snapshot{};
    game = nullptr;
}

// Leaves an empty array rather than null, so a Take with nothing new still returns a list.
nlohmann::json PlayLog::Take() { return std::exchange(entries, nlohmann::json::array()); }

}  // namespace qb::play
