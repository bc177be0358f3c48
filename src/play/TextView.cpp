/*
 * Turns a session's JSON answer into plain text for a player who types short keys. Render is the
 * entry point: it writes the log and notice, a heading from Area, the blocks for whatever the
 * state holds, and then the actions. The blocks append to one string and take their wording from
 * the text table. KeyOf shortens action ids, and the slot numbers printed elsewhere are counted so
 * that they agree with its keys. Small helpers read the JSON and fall back to empty text or zero
 * where a value is missing.
 */
#include "play/TextView.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "flow/SceneNames.h"

namespace qb::play {

using ID = PlayText::TextID;

namespace {

// A missing or null value gives an empty string. Strings lose their markup tags, and other values
// come out as JSON, so 7 becomes "7" and true becomes "true".
std::string Str(const nlohmann::json& j, const char* key) {
    if (!j.is_object()) return {};
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    return it->is_string() ? TextView::StripTags(it->get<std::string>()) : it->dump();
}

// Accepts whole numbers only: 3.7, true or "5" gives 0, the same as a missing key.
int Int(const nlohmann::json& j, const char* key) {
    if (!j.is_object()) return 0;
    const auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// Null counts as absent. The tests run in this order because indexing constant JSON needs an
// object that holds the key.
bool Has(const nlohmann::json& j, const char* key) { return j.is_object() && j.contains(key) && !j[key].is_null(); }

// 3 gives "+3", 0 gives "0", and -2 keeps the minus that to_string writes.
std::string Signed(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

// Drops the fraction and splits into hours, minutes and seconds: 3725.9 becomes 3725 and prints as
// 1:02:05. Hours are not wrapped into days.
std::string Clock(double seconds) {
    const auto total = static_cast<long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

// The number after the last colon of an identifier ("skill:2" → 2), or -1.
int IndexOf(std::string_view id) {
    const size_t colon = id.rfind(':');
    if (colon == std::string_view::npos) return -1;
    int n = 0;
    for (const char c : id.substr(colon + 1)) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Ids count from 0 and keys from 1, so "skill:2" with the prefix "s" gives "s3". An id without a
// number has index -1 and gives 0.
std::string Numbered(const char* prefix, std::string_view id) { return prefix + std::to_string(IndexOf(id) + 1); }

}  // namespace

// Removes markup such as "<color=red>5</color> HP", leaving "5 HP", but keeps a "<" that opens no
// tag, as in "a < b" or "<3>".
std::string TextView::StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            // A tag is a name of letters after an optional slash, then anything up to the closing bracket.
            if (close != std::string_view::npos) {
                size_t k = i + 1;
                if (k < close && text[k] == '/') ++k;
                const size_t nameStart = k;
                while (k < close && ((text[k] >= 'a' && text[k] <= 'z') || (text[k] >= 'A' && text[k] <= 'Z'))) ++k;
                // There must be at least one letter, and the name must end at the bracket, an
                // equals sign or a space. "<b>" goes, while "<a1>" stays.
                if (k > nameStart && (k == close || text[k] == '=' || text[k] == ' ')) {
                    i = close;
                    continue;
                }
            }
        }
        // When no tag was recognised, just this one character is copied, so a tag right after it
        // is still found: "<<b>" becomes "<".
        out += text[i];
    }
    return out;
}

// The prefixes are matched from the start of the id, so "sell:item:0" is not taken for "item:".
// The plain "sell" is compared whole and does not swallow the longer sell ids.
std::string TextView::KeyOf(std::string_view id) {
    const auto starts = [&](std::string_view prefix) { return id.starts_with(prefix); };
    if (id == "door:left") return "d1";
    if (id == "door:right") return "d2";
    if (id == "fight") return "a";
    if (starts("skill:")) return Numbered("s", id);
    if (starts("item:")) return Numbered("i", id);
    if (starts("take:")) return Numbered("t", id);
    if (id == "skip") return "x";
    if (starts("buy:")) return Numbered("b", id);
    if (id == "sell") return "v";
    if (id == "leave") return "l";
    if (starts("replace:equip:")) return Numbered("re", id);
    if (starts("replace:item:")) return Numbered("ri", id);
    if (starts("replace:skill:")) return Numbered("rs", id);
    if (starts("sell:equip:")) return Numbered("ve", id);
    if (starts("sell:item:")) return Numbered("vi", id);
    if (starts("sell:skill:")) return Numbered("vs", id);
    if (starts("heal:skill:")) return Numbered("h", id);
    if (starts("choice:")) return Numbered("e", id);
    if (id == "cancel") return "c";
    if (id == "confirm") return "y";
    if (id == "menu:title" || id == "gameover:title" || id == "ending:return" || id == "stat:return" || id == "history:back")
        return "q";
    // Several ids share one key here, as with "q" above, so the key alone does not tell which of
    // them is meant.
    if (id == "menu:continue" || id == "menu:giveup" || id == "gameover:continue" || id == "gameover:retry") return "r";
    if (id == "title:load") return "load";
    if (id == "title:history") return "history";
    if (id == "ending:stats") return "stats";
    // An id without a short form serves as its own key, so a new action can be typed in full
    // without a change here.
    return std::string(id);
}

std::string TextView::Help() const { return words.Get(ID::Help) + "\n"; }

// Picks the heading by the first match, so the order matters. Game over comes before the scene
// because it outranks whatever lies under it.
std::string TextView::Area(const nlohmann::json& state) const {
    const std::string scene = Str(state, "scene");
    const std::string phase = Str(state, "phase");
    if (Has(state, "gameOver")) return words.Get(ID::AreaGameOver);
    if (scene == SceneNames::MAIN) {
        // Replacing, selling and exchanging are steps within a reward or a shop. Tested after the
        // phase, they would be hidden by its general heading.
        if (Has(state, "reward") && state["reward"].value("replacing", false)) return words.Get(ID::AreaPicking);
        if (Has(state, "shop") && state["shop"].value("state", "") == "selling") return words.Get(ID::AreaSelling);
        if (Has(state, "shop") && state["shop"].value("state", "") == "exchanging") return words.Get(ID::AreaPicking);
        if (phase == "battle") return words.Get(ID::AreaBattle);
        if (phase == "reward") return words.Get(ID::AreaReward);
        if (phase == "shop") return words.Get(ID::AreaShop);
        if (phase == "randomEvent") return words.Get(ID::AreaEvent);
        // Stands for walking, and also for a phase this function does not know.
        return words.Get(ID::AreaMove);
    }
    if (scene == SceneNames::TITLE) return words.Get(ID::AreaTitle);
    if (scene == SceneNames::ENDING) return words.Get(ID::AreaEnding);
    if (scene == SceneNames::STAT) return words.Get(ID::AreaStats);
    if (scene == SceneNames::HISTORY) return words.Get(ID::AreaHistory);
    return words.Format(ID::AreaOther, {scene});
}

// Joins name and symbol pairs with two spaces, so that a pair, itself split by one space, still
// reads as a unit. An empty list gives an empty string.
std::string TextView::Resist(const nlohmann::json& list) const {
    std::string line;
    for (const auto& r : list) line += (line.empty() ? "" : "  ") + Str(r, "name") + " " + Str(r, "symbol");
    return line;
}

namespace {

// The description balloon on one line, without the name it begins with (shown already).
std::string Description(const nlohmann::json& obj) {
    std::string text = Str(obj, "instruction");
    const std::string name = Str(obj, "name");
    // Both texts come through Str, so tags are already gone and cannot spoil the match. The name
    // "Sword" and the text "Sword\nATK +3" leave "ATK +3" once the line break is a space and the
    // ends are trimmed.
    if (!name.empty() && text.starts_with(name)) text.erase(0, name.size());
    for (char& c : text)
        if (c == '\n') c = ' ';
    const size_t start = text.find_first_not_of(' ');
    const size_t end = text.find_last_not_of(' ');
    // Text made of nothing but spaces has no first character to start from and gives an empty
    // string, which callers use to leave out the dash.
    return start == std::string::npos ? std::string() : text.substr(start, end - start + 1);
}

}  // namespace

// Describes one slot or offered object. With withName false the line starts without the name, for
// callers that have already printed a label or name in front. A slot that is not valid gives the
// word for empty in either case.
std::string TextView::ObjectLine(const nlohmann::json& obj, bool withName) const {
    if (!obj.value("valid", false)) return words.Get(ID::ViewEmpty);
    std::string line = withName ? Str(obj, "name") : std::string();
    if (obj.value("kind", "") == "statusChange")
        line += (withName ? ": " : "") + words.Format(ID::ViewGrowth, {Signed(Int(obj, "hpMax")), Signed(Int(obj, "atk")), Signed(Int(obj, "def")),
                                                      Signed(Int(obj, "money"))});
    if (Has(obj, "instruction")) {
        // A description takes the place of the use count and the spent mark, which are added only
        // for objects without one. The dash is left out when nothing precedes it.
        if (const std::string text = Description(obj); !text.empty()) line += (line.empty() ? "" : " — ") + text;
    } else {
        if (obj.contains("usesLeft")) line += " " + words.Format(ID::ViewUses, {Int(obj, "usesLeft"), Int(obj, "usesMax")});
        if (obj.value("spent", false)) line += " " + words.Get(ID::ViewSpent);
    }
    return line;
}

// Needs "player" and "dungeon" in the state, and Render calls it only when the player is there.
// The parts of "shown" may be missing, so they are read with defaults or tested first.
void TextView::Player(std::string& out, const nlohmann::json& state, const nlohmann::json& shown) const {
    const auto& p = state["player"];
    const auto& d = state["dungeon"];
    out += words.Format(ID::ViewRun, {Str(shown, "job"), Str(shown, "difficulty"), Int(p, "hp"), Int(p, "hpMax"), Int(p, "atk"),
                                      Int(p, "def")}) + "\n";
    const auto& counter = shown.value("counter", nlohmann::json::object());
    out += words.Format(ID::ViewPlace, {Int(p, "money"), Str(d, "levelName"), Int(counter, "room"), Int(counter, "rooms")}) + "\n";
    if (!p["effects"].empty()) {
        std::string list;
        for (const auto& e : p["effects"])
            list += (list.empty() ? "" : ", ") + words.Format(ID::ViewEffect, {Str(e, "name"), Int(e, "time")});
        out += words.Format(ID::LogFloat, {words.Get(ID::ViewEffects), list}) + "\n";
    }
    // A group of slots: one line when all are empty, else a line per slot under its number.
    const auto slots = [&](ID title, const nlohmann::json& list, const char* prefix) {
        const bool empty = std::ranges::none_of(list, [](const auto& obj) { return obj.value("valid", false); });
        if (empty) {
            out += words.Format(ID::LogFloat, {words.Get(title), words.Get(ID::ViewEmpty)}) + "\n";
            return;
        }
        out += words.Format(ID::LogFloat, {words.Get(title), ""}) + "\n";
        int n = 1;
        // Empty slots are printed and counted too, so the number fits the slot: the item in slot 0
        // is "i1", the key KeyOf gives "item:0". For equipment the number is a label only, since
        // KeyOf uses "e1" for the first event choice.
        for (const auto& obj : list) out += "  " + std::string(prefix) + std::to_string(n++) + " " + ObjectLine(obj) + "\n";
    };
    slots(ID::ViewEquip, p["equipment"], "e");
    slots(ID::ViewItems, p["items"], "i");
    slots(ID::ViewSkills, p["skills"], "s");
    if (!p["relics"].empty()) {
        out += words.Format(ID::LogFloat, {words.Get(ID::ViewRelics), ""}) + "\n";
        for (const auto& obj : p["relics"]) out += "  " + ObjectLine(obj) + "\n";
    }
    if (shown.contains("player")) out += words.Format(ID::ViewResist, {Resist(shown["player"]["resistances"])}) + "\n";
    if (Has(shown, "boss")) {
        const auto& b = shown["boss"];
        std::string attacks;
        for (const auto& a : b["attacks"]) attacks += (attacks.empty() ? "" : ", ") + StripTags(a.get<std::string>());
        out += words.Format(ID::LogBoss, {Str(b, "name"), Int(b, "hp"), Int(b, "atk"), Int(b, "def"), attacks}) + "\n";
    }
    // The rooms ahead are listed only while walking.
    if (state.value("phase", "") == "move" && d["rows"].is_array()) {
        int n = 1;
        for (const auto& row : d["rows"]) {
            std::string plates;
            for (const auto& room : row) plates += (plates.empty() ? "" : " | ") + Str(room, "text");
            if (!plates.empty()) out += words.Format(ID::ViewAhead, {n, plates}) + "\n";
            // Counts empty rows as well, although they print nothing. If the first row is empty
            // and the second holds two rooms, those are shown under 2, their true distance.
            ++n;
        }
    }
}

// Render calls this only when the state holds a battle; the enemy and its preview are then read
// without a test.
void TextView::Battle(std::string& out, const nlohmann::json& state, const nlohmann::json& shown) const {
    const auto& b = state["battle"];
    const auto& e = b["enemy"];
    out += words.Format(ID::ViewEnemy, {Str(e, "name"), Int(e, "hp"), Int(e, "hpMax"), Int(e, "atk"), Int(e, "def")}) + "\n";
    if (!e["effects"].empty()) {
        std::string list;
        for (const auto& x : e["effects"])
            list += (list.empty() ? "" : ", ") + words.Format(ID::ViewEffect, {Str(x, "name"), Int(x, "time")});
        out += words.Format(ID::LogFloat, {words.Get(ID::ViewEffects), list}) + "\n";
    }
    // What the player's panel shows: the damage the coming attack would deal them.
    const auto& coming = b["enemyPreview"];
    // Either sign is enough to say that no attack is coming: the preview's condition or the
    // enemy's own flag. A missing flag counts as able to act.
    if (Str(coming, "condition") == "cannotAct" || !e.value("canAct", true))
        out += words.Get(ID::ViewNextNone) + "\n";
    else
        out += words.Format(ID::ViewNext, {Str(e["nextAttack"], "name"), Int(coming, "damage")}) + "\n";
    if (shown.contains("enemy")) out += words.Format(ID::ViewResist, {Resist(shown["enemy"]["resistances"])}) + "\n";
}

// Gives the text after an action's label. The number in the id selects the entry of the matching
// list, and an unknown id or a missing entry gives an empty string.
std::string TextView::Detail(const std::string& id, const nlohmann::json& state) const {
    const int n = IndexOf(id);
    // The n-th entry of a list in the state, or nothing.
    const auto at = [&](std::initializer_list<const char*> path) -> const nlohmann::json* {
        const nlohmann::json* node = &state;
        for (const char* key : path) {
            if (!node->is_object() || !node->contains(key) || (*node)[key].is_null()) return nullptr;
            node = &(*node)[key];
        }
        // An id without a number has n = -1; this must be ruled out before the cast, which would
        // turn it into a huge index.
        if (!node->is_array() || n < 0 || static_cast<size_t>(n) >= node->size()) return nullptr;
        return &(*node)[static_cast<size_t>(n)];
    };
    // Previews are stored under the full action id, such as "fight" or "skill:2". Outside a
    // battle, or for an id without a preview, the result is empty.
    const auto preview = [&](const std::string& key) -> std::string {
        if (!Has(state, "battle") || !state["battle"]["previews"].contains(key)) return {};
        const auto& p = state["battle"]["previews"][key];
        if (Str(p, "condition") == "cannotAct") return words.Get(ID::ViewCannotAct);
        return words.Format(ID::ViewPreview, {Int(p, "damage"), Int(p, "accuracy")}) +
               (p.value("lethal", false) ? words.Get(ID::ViewLethal) : "");
    };
    if (id == "fight") return preview(id);
    // The description is added outside battles too, where there is no preview and it stands
    // without the dash.
    if (id.starts_with("skill:")) {
        std::string detail = preview(id);
        if (const auto* skill = at({"player", "skills"})) {
            const std::string what = Description(*skill);
            if (!what.empty()) detail += (detail.empty() ? "" : " — ") + what;
        }
        return detail;
    }
    if (id.starts_with("take:")) {
        if (const auto* obj = at({"reward", "list"})) return ObjectLine(*obj, false);
    }
    if (id.starts_with("buy:")) {
        if (const auto* obj = at({"shop", "goods"})) return ObjectLine(*obj, false);
    }
    if (id.starts_with("item:")) {
        if (const auto* obj = at({"player", "items"})) return Description(*obj);
    }
    if (id.starts_with("choice:")) {
        if (const auto* choice = at({"event", "choices"})) return Str(*choice, "text");
    }
    return {};
}

// Prints one line per action: key, label and, during a run, the detail. With no actions the
// heading is left out as well.
void TextView::Actions(std::string& out, const nlohmann::json& answer) const {
    const auto& state = answer["state"];
    if (answer["actions"].empty()) return;
    out += words.Get(ID::ViewActions) + "\n";
    for (const auto& action : answer["actions"]) {
        const std::string id = action.value("id", "");
        // The title's start is the `new` command here, which names its job and difficulty at once.
        if (id == "title:start") continue;
        std::string line = "  " + KeyOf(id) + "  " + Str(action, "label");
        std::string detail;
        // Detail is asked only when the state has a player, as the lists it looks up belong to a
        // run.
        if (state.contains("player")) detail = Detail(id, state);
        for (char& c : detail)
            if (c == '\n') c = ' ';
        if (!detail.empty()) line += " — " + detail;
        out += line + "\n";
    }
}

// Missing parts are replaced by empty objects and lists, so an answer without a history prints the
// "none" line and totals of zero.
std::string TextView::History(const nlohmann::json& answer) const {
    std::string out;
    const auto& history = answer.value("shown", nlohmann::json::object()).value("history", nlohmann::json::object());
    const auto& runs = history.value("runs", nlohmann::json::array());
    if (runs.empty()) out += words.Get(ID::ViewHistoryNone) + "\n";
    int n = 1;
    for (const auto& run : runs) {
        const std::string result = run.value("win", false) ? words.Get(ID::ViewWon)
                                                           : words.Get(ID::ViewLost) + " " + Str(run, "deathReason");
        const double seconds = run.value("gameTime", 0.0);
        out += words.Format(ID::ViewHistoryRun,
                            {n++, Str(run, "jobText"), Str(run, "difficultyText"), result, Clock(seconds), Str(run, "when")}) +
               "\n";
    }
    // The number of runs is taken from the list itself, while the other figures come from the
    // stored totals.
    const auto& t = history.value("totals", nlohmann::json::object());
    out += words.Format(ID::ViewTotals, {static_cast<int32_t>(runs.size()), Int(t, "clearNum"), Int(t, "enemyDefeated"),
                                         Int(t, "damageDealed"), Int(t, "goldEarned"), Clock(t.value("playTime", 0.0))}) +
           "\n";
    return out;
}

// What the title offers besides its buttons: a new game with its choices, the continue file, the
// options.
void TextView::Title(std::string& out, const nlohmann::json& title) const {
    // A job is shown by its id with the readable name in brackets, a difficulty by its id alone.
    std::string jobs, difficulties;
    for (const auto& j : title.value("jobs", nlohmann::json::array()))
        jobs += (jobs.empty() ? "" : ", ") + Str(j, "id") + " (" + Str(j, "text") + ")";
    for (const auto& d : title.value("difficulties", nlohmann::json::array()))
        difficulties += (difficulties.empty() ? "" : ", ") + Str(d, "id");
    out += "  new  " + words.Get(ID::TitleNew) + " — " + words.Format(ID::ViewJobs, {jobs, difficulties}) + "\n";
    if (title.value("continue", false)) out += "  continue  " + words.Get(ID::TitleContinue) + "\n";
    out += "  options  " + words.Get(ID::TitleOptions) + "\n";
}

// Builds the whole screen for one answer. Blocks are chosen by what the state contains rather than
// by scene, apart from the history and the statistics, which depend on the scene's name.
std::string TextView::Render(const nlohmann::json& answer) const {
    std::string out;
    // A refused command prints its error and nothing else, so the state is not read from such an
    // answer.
    if (!answer.value("ok", false)) return "! " + words.Format(ID::ErrRefused, {Str(answer, "error")}) + "\n";
    for (const auto& entry : answer["log"]) {
        std::string line = Str(entry, "text");
        for (char& c : line)
            if (c == '\n') c = ' ';
        out += "* " + line + "\n";
    }
    if (Has(answer, "notice")) out += "! " + Str(answer["notice"], "text") + "\n";
    const nlohmann::json& state = answer["state"];
    const nlohmann::json& shown = answer.value("shown", nlohmann::json::object());
    out += "== " + Area(state) + "\n";
    if (state.contains("player")) Player(out, state, shown);
    if (Has(state, "battle")) Battle(out, state, shown);
    if (Has(state, "reward")) {
        const auto& r = state["reward"];
        if (Int(r, "queued") > 0) out += words.Format(ID::ViewQueued, {Int(r, "queued")}) + "\n";
    }
    if (Has(state, "shop")) {
        const auto& goods = state["shop"]["goods"];
        // The goods not on the list of actions: sold, or beyond the purse.
        for (size_t i = 0; i < goods.size(); ++i) {
            // Numbered by position in the full list, so "b3" is the same article here and in the
            // actions, where "buy:2" becomes "b3".
            const std::string head = "  b" + std::to_string(i + 1) + " " + Str(goods[i], "name") + " ";
            if (goods[i].value("sold", false))
                out += head + words.Get(ID::ViewSold) + "\n";
            else if (!goods[i].value("buyable", true))
                out += head + words.Format(ID::ViewPrice, {Int(goods[i], "price")}) + " " + words.Get(ID::ViewUnavailable) + " — " +
                       ObjectLine(goods[i], false) + "\n";
        }
    }
    if (Has(state, "event")) {
        const auto& ev = state["event"];
        out += Str(ev, "title") + "\n" + Str(ev, "text") + "\n";
        int n = 1;
        for (const auto& c : ev["choices"]) {
            // Choices that can be taken appear among the actions, so only the others are listed
            // here. A choice without the flag counts as disabled.
            if (!c.value("enabled", false))
                out += "  e" + std::to_string(n) + " " + Str(c, "title") + " " + words.Get(ID::ViewUnavailable) + " — " +
                       Str(c, "text") + "\n";
            // Counts enabled choices too: if the first can be taken and the second cannot, the
            // second is shown as "e2", in line with KeyOf.
            ++n;
        }
    }
    if (Has(state, "gameOver")) out += Str(state["gameOver"], "record") + "\n";
    if (Has(state, "confirm")) out += Str(state["confirm"], "text") + "\n";
    if (Str(state, "scene") == SceneNames::HISTORY) out += History(answer);
    // Both scenes show the same statistics, which are read from the state without a test and so
    // must be present there.
    if (Str(state, "scene") == SceneNames::ENDING || Str(state, "scene") == SceneNames::STAT) {
        const auto& s = state["statistics"];
        out += words.Format(ID::ViewStats, {Int(s, "enemyDefeated"), Int(s, "damageDealed"), Int(s, "damageTaken"),
                                            Int(s, "battleTurnPassed"), Int(s, "goldEarned"), Clock(s.value("gameTime", 0.0))}) +
               "\n";
    }
    Actions(out, answer);
    // Follows the actions because it supplies the "new" command that Actions leaves out when it
    // skips "title:start".
    if (Has(shown, "title")) Title(out, shown["title"]);
    return out;
}

}  // namespace qb::play
