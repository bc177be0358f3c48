#include "play/TextView.h"

#include <sstream>

namespace qb::play {

namespace {

std::string Str(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

void Effects(std::ostringstream& out, const nlohmann::json& effects) {
    if (!effects.is_array() || effects.empty()) return;
    out << "  [";
    bool first = true;
    for (const auto& e : effects) {
        out << (first ? "" : ", ") << Str(e, "name") << " " << Str(e, "value") << "/" << Str(e, "time");
        first = false;
    }
    out << "]";
}

void Slots(std::ostringstream& out, const char* title, const nlohmann::json& list) {
    out << "  " << title << ":";
    for (const auto& obj : list) {
        if (!obj.value("valid", false)) {
            out << " -";
            continue;
        }
        out << " " << Str(obj, "name");
        if (obj.contains("usesLeft")) out << "(" << Str(obj, "usesLeft") << "/" << Str(obj, "usesMax") << ")";
        if (obj.value("spent", false)) out << "(spent)";
    }
    out << "\n";
}

}  // namespace

std::string TextView::Help() {
    return "Type the number of an action, or: new JOB DIFFICULTY [LEVEL] | load | continue | state |\n"
           "set KEY VALUE | quit | a JSON request such as {\"cmd\":\"act\",\"action\":\"fight\"}\n";
}

std::string TextView::Render(const nlohmann::json& answer) {
    std::ostringstream out;
    if (!answer.value("ok", false)) {
        out << "! " << Str(answer, "error") << "\n";
        return out.str();
    }
    for (const auto& entry : answer["log"]) out << "* " << Str(entry, "text") << "\n";
    const nlohmann::json& state = answer["state"];
    out << "== " << Str(state, "scene");
    if (!state["phase"].is_null()) out << " / " << Str(state, "phase");
    out << "\n";
    if (state.contains("player")) {
        const auto& p = state["player"];
        const auto& d = state["dungeon"];
        out << "  " << Str(p, "job") << " " << Str(p, "difficulty") << " | HP " << Str(p, "hp") << "/" << Str(p, "hpMax")
            << " ATK " << Str(p, "atk") << " DEF " << Str(p, "def") << " | " << Str(p, "money") << " G | "
            << Str(d, "levelName") << " " << Str(d, "position") << "/" << Str(d, "roomNum");
        Effects(out, p["effects"]);
        out << "\n";
        Slots(out, "equip", p["equipment"]);
        Slots(out, "items", p["items"]);
        Slots(out, "skills", p["skills"]);
        if (!p["relics"].empty()) Slots(out, "relics", p["relics"]);
    }
    if (state.contains("battle") && !state["battle"].is_null()) {
        const auto& b = state["battle"];
        const auto& e = b["enemy"];
        out << "  vs " << Str(e, "name") << " HP " << Str(e, "hp") << "/" << Str(e, "hpMax") << " ATK " << Str(e, "atk")
            << " DEF " << Str(e, "def") << " | next: " << Str(e["nextAttack"], "name") << " ("
            << Str(e["nextAttack"], "damageBase") << ")";
        Effects(out, e["effects"]);
        out << "\n";
        for (const auto& [key, preview] : b["previews"].items())
            out << "    " << key << ": " << Str(preview, "damage") << " dmg, " << Str(preview, "accuracy") << "%"
                << (preview.value("lethal", false) ? ", lethal" : "") << "\n";
    }
    if (state.contains("event") && !state["event"].is_null()) {
        out << "  " << Str(state["event"], "title") << "\n  " << Str(state["event"], "text") << "\n";
        for (const auto& c : state["event"]["choices"])
            out << "    - " << Str(c, "title") << ": " << Str(c, "text") << (c.value("enabled", false) ? "" : " (x)") << "\n";
    }
    if (state.contains("gameOver") && !state["gameOver"].is_null()) out << "  " << Str(state["gameOver"], "record") << "\n";
    if (state.contains("confirm") && !state["confirm"].is_null()) out << "  " << Str(state["confirm"], "text") << "\n";
    int n = 1;
    for (const auto& action : answer["actions"]) out << "  " << n++ << ") " << Str(action, "label") << "  [" << Str(action, "id") << "]\n";
    return out.str();
}

}  // namespace qb::play
