/*
 * Draws the developers' ImGui window and turns its widgets into commands on the current run. Build
 * does one frame: it records the frame's samples, refreshes the command object through Commands(),
 * then draws the sections, which rely on commands and commandsRun being set together. The sections
 * about the run are drawn only while there is one; the files, time and log sections check for
 * themselves what they need. Buttons that change the run mostly go through Run, which turns a
 * result or an exception into the message line at the bottom.
 */
#include "presentation/debug/DebugPanel.h"

#include <imgui.h>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "dungeon/DungeonEventEnemy.h"

namespace qb::presentation {

namespace lay = debugpanel;

namespace {

constexpr Defs::LANGUAGE PANEL_LANGUAGE = Defs::LANGUAGE::en;  // ImGui's font has no Japanese
// The order is shared: an index here is the combo's value, the kind CatalogueList switches on, and
// the number cast to DebugCommands::ObjectKind. Reordering one means reordering all three.
constexpr const char* OBJECT_KINDS[] = {"equipment", "item", "skill", "relic"};
// Indexed by the number of the game state, so the order must follow that enum.
constexpr const char* PHASES[] = {"move", "battle", "reward", "shop", "randomEvent"};
constexpr float BYTES_PER_MB = 1024.0f * 1024.0f;

// Unformatted, so a percent sign in a name or message is shown as it is and not read as a format.
void Line(const std::string& text) { ImGui::TextUnformatted(text.c_str()); }

void Effects(const Character& character) {
    for (const Effect& e : character.GetEffects())
        Line("  " + std::string(Defs::ToString(e.effecttype)) + " " + std::to_string(e.effectvalue) + " (" +
             std::to_string(e.GetEffectTime()) + " turns)");
}

// Empty and invalid slots are skipped, so the list shows what is held but not in which slot. With
// nothing held the result is "-".
std::string Names(const PlayerObjContainer& slots) {
    std::string out;
    for (const auto& obj : slots.GetItems()) {
        if (!obj || !obj->IsValid()) continue;
        if (!out.empty()) out += ", ";
        out += obj->GetName(PANEL_LANGUAGE);
    }
    return out.empty() ? "-" : out;
}

// An enemy room reads as the enemy's name and full HP. Any other room is named by the "kind" field
// of its JSON without the common prefix, so "DungeonEventX" reads "X"; a room without that field
// reads "?".
std::string RoomText(const IDungeonEvent& room) {
    if (const auto* e = dynamic_cast<const DungeonEventEnemy*>(&room)) {
        const Enemy& enemy = *e->GetEnemy();
        return enemy.GetName(PANEL_LANGUAGE) + " " + std::to_string(enemy.GetHPMax());
    }
    std::string kind = room.ToJson().value("kind", "?");
    constexpr std::string_view PREFIX = "DungeonEvent";
    if (kind.starts_with(PREFIX)) kind.erase(0, PREFIX.size());
    return kind;
}

// The catalogue of one kind of object as the Give list shows it: every record's English name, and the
// identifier the catalogue knows it by (items count from 1, the others from 0).
struct CatalogueList {
    const CatalogueStore& catalogues;
    int kind;

    int Count() const {
        switch (kind) {
            case 0: return static_cast<int>(catalogues.GetEquipData().EquipParameterList.size());
            case 1: return static_cast<int>(catalogues.GetItemData().ItemParameterList.size());
            case 2: return static_cast<int>(catalogues.GetSkillData().SkillParameterList.size());
            default: return static_cast<int>(catalogues.GetRelicData().RelicParameterList.size());
        }
    }
    const std::string& Name(int position) const {
        switch (kind) {
            case 0: return catalogues.GetEquipData().At(position).NameEN;
            case 1: return catalogues.GetItemData().At(position).NameEN;
            case 2: return catalogues.GetSkillData().At(position).NameEN;
            default: return catalogues.GetRelicData().At(position).NameEN;
        }
    }
    int IdOf(int position) const { return kind == 1 ? position + 1 : position; }

    // ImGui's callback for one row of the combo. The pointer it hands out stays good after the
    // return because Name gives a reference to the catalogue's own string; a Name returning by
    // value would leave it dangling.
    static bool Getter(void* data, int position, const char** text) {
        const auto* list = static_cast<const CatalogueList*>(data);
        *text = list->Name(position).c_str();
        return true;
    }
};

}  // namespace

DebugPanel::DebugPanel(Parts panelParts) : parts(std::move(panelParts)) {}

// Gives the commands for the run now showing, or null when there is no run or one of the needed
// parts was not supplied. The object is kept between calls and rebuilt only when the run's address
// changes. Forgetting editedEnemy at that moment makes the editor load its fields again for the
// new run.
DebugCommands* DebugPanel::Commands() {
    MainSceneManagers* run = parts.currentRun && parts.saves && parts.preferences ? parts.currentRun() : nullptr;
    if (run != commandsRun) {
        commands = run ? std::make_unique<DebugCommands>(*run, *parts.saves, *parts.preferences) : nullptr;
        commandsRun = run;
        editedEnemy = nullptr;
    }
    return commands.get();
}

// Carries out one change and leaves its outcome in message: "give: done" on true, "give: refused
// now" on false, and "give: " with the exception's text on a throw. The caller gets false for both
// a refusal and an exception.
template <class F>
bool DebugPanel::Run(const char* what, F&& change) {
    try {
        const bool done = change();
        message = std::string(what) + (done ? ": done" : ": refused now");
        return done;
    } catch (const std::exception& e) {
        // A refused change is told in the panel; the game goes on.
        message = std::string(what) + ": " + e.what();
        return false;
    }
}

// Fills the editor's fields from the living enemy and remembers which enemy they belong to. Attack
// and defence are the basic values, not the ones BuildState shows. Without an enemy the fields
// stay as they were.
void DebugPanel::LoadEnemyEdit() {
    DebugCommands* c = Commands();
    if (!c || !c->HasEnemy()) return;
    const Enemy& enemy = *commandsRun->GetBattleManager().GetEnemy();
    editedEnemy = &enemy;
    enemyEdit = {enemy.GetHP(), enemy.GetBasicAtk(), enemy.GetBasicDef(), enemy.GetNextAttackID()};
}

bool DebugPanel::ApplyEnemyEdit() {
    DebugCommands* c = Commands();
    if (!c || !c->HasEnemy()) return false;
    return Run("enemy", [&] {
        // The attack slot goes first: if it throws, the status is not touched and the typed values
        // stay in the fields.
        c->SetEnemyNextAttack(enemyEdit.nextAttack);
        c->SetEnemyStatus(enemyEdit.hp, enemyEdit.atk, enemyEdit.def);
        // Reads the values back, so the fields show what the enemy really holds after the change.
        LoadEnemyEdit();
        return true;
    });
}

// Both graphs are rings sharing one index. graphAt is the next place to write, and so, once the
// ring is full, also the oldest sample. Time is kept in milliseconds: 0.02 seconds is stored as
// 20. Without a memory source the sample is 0.
void DebugPanel::NoteFrame(float seconds) {
    frameMs[static_cast<size_t>(graphAt)] = seconds * 1000.0f;
    const int64_t bytes = parts.memoryBytes ? parts.memoryBytes() : 0;
    memoryMb[static_cast<size_t>(graphAt)] = static_cast<float>(bytes) / BYTES_PER_MB;
    graphAt = (graphAt + 1) % lay::GRAPH_SAMPLES;
}

void DebugPanel::Build() {
    // Sampled before the window is opened, so the graphs have no gap for the time it was
    // collapsed.
    NoteFrame(ImGui::GetIO().DeltaTime);
    // FirstUseEver leaves a window that was moved or resized where the user put it.
    ImGui::SetNextWindowPos(ImVec2(lay::LEFT, lay::TOP), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(lay::WIDTH, lay::HEIGHT), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(lay::BACKGROUND_ALPHA);
    if (!ImGui::Begin("Debug (F1)")) {
        // ImGui wants End for every Begin, even when Begin returns false for a collapsed window.
        ImGui::End();
        return;
    }
    // Called for its effect on commands and commandsRun, which the sections below read directly.
    Commands();
    if (commandsRun) {
        BuildState(*commandsRun);
        BuildEnemyEditor(*commandsRun);
        BuildGive(*commandsRun);
        BuildPlayerAndPlace(*commandsRun);
    } else {
        Line("No run: the main scene is not showing.");
    }
    BuildFiles();
    BuildTime();
    BuildGraphs();
    BuildLog();
    if (!message.empty()) Line("> " + message);
    ImGui::End();
}

// Uses commands without a check, because Build comes here only when commandsRun is set. The
// numbers in brackets after ATK and DEF are the basic values.
void DebugPanel::BuildState(MainSceneManagers& run) {
    if (!ImGui::CollapsingHeader("Run", ImGuiTreeNodeFlags_DefaultOpen)) return;
    const Player& p = run.GetPlayer();
    // As an unsigned number, any value outside PHASES fails the single comparison below and reads
    // "?".
    const auto phase = static_cast<size_t>(run.GetGameManager().GetGameState());
    Line(std::string(Defs::ToString(p.GetJob())) + ", " + std::string(Defs::ToString(p.GetDifficulty())) +
         ", maniac " + std::to_string(p.GetManiacLV()) + ", phase " + (phase < std::size(PHASES) ? PHASES[phase] : "?"));
    Line("HP " + std::to_string(p.GetHP()) + "/" + std::to_string(p.GetHPMax()) + "  ATK " + std::to_string(p.GetAtk()) +
         " (" + std::to_string(p.GetBasicAtk()) + ")  DEF " + std::to_string(p.GetDef()) + " (" +
         std::to_string(p.GetBasicDef()) + ")  money " + std::to_string(p.GetMoney()));
    Effects(p);
    Line("equip: " + Names(p.GetCharacterEquips()));
    Line("items: " + Names(p.GetPlayerItems()));
    Line("skills: " + Names(p.GetPlayerSkills()));
    std::string relics;
    for (const auto& r : p.GetCharacterRelics()) relics += (relics.empty() ? "" : ", ") + r->GetName(PANEL_LANGUAGE);
    Line("relics: " + (relics.empty() ? std::string("-") : relics));

    if (commands->HasEnemy()) {
        const Enemy& e = *run.GetBattleManager().GetEnemy();
        ImGui::Separator();
        Line("Enemy " + e.GetName(PANEL_LANGUAGE) + " (rank " + std::to_string(e.GetRank()) + ")  HP " +
             std::to_string(e.GetHP()) + "/" + std::to_string(e.GetHPMax()) + "  ATK " + std::to_string(e.GetAtk()) +
             "  DEF " + std::to_string(e.GetDef()));
        Effects(e);
        Line("next: " + e.NextAttack().NameEN + " (slot " + std::to_string(e.GetNextAttackID()) + ", base " +
             std::to_string(e.GetNextAttackDamageBase()) + ")  turn " + std::to_string(run.GetBattleManager().GetTurnNum()));
    }
    ImGui::Separator();
    const DungeonManager& d = run.GetDungeonManager();
    Line("Level " + std::to_string(d.DungeonLevel()) + "  position " + std::to_string(d.DungeonPosition()));
    const auto& rows = d.GetData().GetDungeonEvents();
    for (size_t r = 0; r < rows.size(); ++r) {
        std::string text = "  row " + std::to_string(r) + ":";
        for (const auto& room : rows[r]) text += " [" + (room ? RoomText(*room) : std::string("-")) + "]";
        Line(text);
    }
}

void DebugPanel::BuildEnemyEditor(MainSceneManagers& run) {
    if (!commands->HasEnemy()) return;
    // A different enemy reloads the fields, even while the section is closed. For the same enemy
    // they are left alone, so a half-typed value survives from frame to frame.
    if (editedEnemy != run.GetBattleManager().GetEnemy().get()) LoadEnemyEdit();
    if (!ImGui::CollapsingHeader("Enemy editor", ImGuiTreeNodeFlags_DefaultOpen)) return;
    ImGui::PushItemWidth(120.0f);
    // ImGui does not show the part from ## on, but counts it in the widget's identity; this keeps
    // the field apart from "HP##player".
    ImGui::InputInt("HP##enemy", &enemyEdit.hp);
    ImGui::SameLine();
    ImGui::InputInt("ATK##enemy", &enemyEdit.atk);
    ImGui::InputInt("DEF##enemy", &enemyEdit.def);
    ImGui::SameLine();
    ImGui::InputInt("next slot", &enemyEdit.nextAttack);
    ImGui::PopItemWidth();
    const auto& slots = run.GetBattleManager().GetEnemy()->GetEnemyAttackData();
    // The field accepts any number, so the attack's name is looked up only for a slot that exists.
    if (enemyEdit.nextAttack >= 0 && static_cast<size_t>(enemyEdit.nextAttack) < slots.size())
        Line("  = " + slots[static_cast<size_t>(enemyEdit.nextAttack)].GetAttack().NameEN);
    if (ImGui::Button("Apply##enemy")) ApplyEnemyEdit();
    ImGui::SameLine();
    if (ImGui::Button("Reload##enemy")) LoadEnemyEdit();
}

void DebugPanel::BuildGive(MainSceneManagers& run) {
    if (!ImGui::CollapsingHeader("Give")) return;
    ImGui::PushItemWidth(180.0f);
    // A position in one catalogue means nothing in another, so a new kind starts at its first
    // record.
    if (ImGui::Combo("kind", &giveKind, OBJECT_KINDS, static_cast<int>(std::size(OBJECT_KINDS)))) giveId = 0;
    CatalogueList list{run.GetServices().catalogues, giveKind};
    // With 5 records the position is held to 0..4. For an empty catalogue Count() - 1 is -1, and
    // the max keeps the upper bound at 0, since clamp needs bounds in order.
    giveId = std::clamp(giveId, 0, std::max(0, list.Count() - 1));
    ImGui::Combo("object", &giveId, &CatalogueList::Getter, &list, list.Count());
    ImGui::PopItemWidth();
    // The count is checked because position 0 names no record in an empty catalogue.
    if (ImGui::Button("Give") && list.Count() > 0)
        Run("give", [&] { return commands->Give(static_cast<DebugCommands::ObjectKind>(giveKind), list.IdOf(giveId)); });
}

void DebugPanel::BuildPlayerAndPlace(MainSceneManagers& /*run*/) {
    if (!ImGui::CollapsingHeader("Adventurer and place")) return;
    ImGui::PushItemWidth(120.0f);
    ImGui::InputInt("HP##player", &playerHP);
    ImGui::SameLine();
    // The fields here hold the panel's own numbers, not the adventurer's; nothing changes until
    // the button is pressed. The lambda returns true itself, so only an exception is reported as a
    // failure.
    if (ImGui::Button("Set HP")) Run("HP", [&] { commands->SetPlayerHP(playerHP); return true; });
    ImGui::InputInt("money", &money);
    ImGui::SameLine();
    if (ImGui::Button("Set money")) Run("money", [&] { commands->SetMoney(money); return true; });
    ImGui::InputInt("level", &level);
    ImGui::SameLine();
    ImGui::InputInt("position", &position);
    if (ImGui::Button("Go there")) Run("jump", [&] { return commands->JumpTo(level, position); });
    // Read again every frame, so the slider follows a level changed elsewhere; it is written back
    // only when the slider moves.
    maniacLevel = commands->NextManiacLevel();
    if (ImGui::SliderInt("next maniac level", &maniacLevel, DebugCommands::MANIAC_LEVEL_MIN,
                         DebugCommands::MANIAC_LEVEL_MAX))
        commands->SetNextManiacLevel(maniacLevel);
    ImGui::PopItemWidth();
}

void DebugPanel::BuildFiles() {
    // Without commands the header is not drawn either.
    if (!commands || !ImGui::CollapsingHeader("Run file test.dat")) return;
    if (ImGui::Button("Write test.dat")) Run("write test.dat", [&] { commands->WriteTestRun(); return true; });
    ImGui::SameLine();
    if (ImGui::Button("Read test.dat")) Run("read test.dat", [&] { return commands->ReadTestRun(); });
}

void DebugPanel::BuildTime() {
    if (!ImGui::CollapsingHeader("Time")) return;
    if (commands) {
        bool accel = commands->IsBattleAnimeAccel();
        if (ImGui::Checkbox("accelerated battle animation", &accel)) commands->SetBattleAnimeAccel(accel);
    }
    // The slider needs both the reader and the writer, and is left out when either is missing.
    if (parts.timeScale && parts.setTimeScale) {
        float scale = static_cast<float>(parts.timeScale());
        if (ImGui::SliderFloat("time scale", &scale, lay::TIME_SCALE_MIN, lay::TIME_SCALE_MAX, "%.2f"))
            parts.setTimeScale(scale);
    }
}

void DebugPanel::BuildGraphs() {
    if (!ImGui::CollapsingHeader("Frame time and memory", ImGuiTreeNodeFlags_DefaultOpen)) return;
    // The newest sample lies one place before graphAt. Adding GRAPH_SAMPLES first keeps the index
    // from going negative when graphAt is 0: the result is then the last place.
    const float lastMs = frameMs[static_cast<size_t>((graphAt + lay::GRAPH_SAMPLES - 1) % lay::GRAPH_SAMPLES)];
    const float lastMb = memoryMb[static_cast<size_t>((graphAt + lay::GRAPH_SAMPLES - 1) % lay::GRAPH_SAMPLES)];
    // Rounded to one decimal through whole tenths: 16.67 becomes 167, shown as 16 and 7, "16.7
    // ms".
    const std::string ms = std::to_string(static_cast<int>(lastMs * 10.0f + 0.5f) / 10) + "." +
                           std::to_string(static_cast<int>(lastMs * 10.0f + 0.5f) % 10) + " ms";
    // Passing graphAt as the offset starts the curve at the oldest sample, so time runs from left
    // to right.
    ImGui::PlotLines("frame", frameMs.data(), lay::GRAPH_SAMPLES, graphAt, ms.c_str(), 0.0f, lay::FRAME_MS_MAX,
                     ImVec2(0.0f, lay::GRAPH_HEIGHT));
    const float top = *std::max_element(memoryMb.begin(), memoryMb.end());
    const std::string mb = std::to_string(static_cast<int>(lastMb + 0.5f)) + " MB";
    // The scale leaves a quarter of headroom above the highest sample, so a top of 200 gives 251.
    // The added 1 keeps the range from being empty when all samples are 0.
    ImGui::PlotLines("memory", memoryMb.data(), lay::GRAPH_SAMPLES, graphAt, mb.c_str(), 0.0f, top * 1.25f + 1.0f,
                     ImVec2(0.0f, lay::GRAPH_HEIGHT));
}

void DebugPanel::BuildLog() {
    if (!parts.log || !ImGui::CollapsingHeader("Log", ImGuiTreeNodeFlags_DefaultOpen)) return;
    ImGui::BeginChild("log", ImVec2(0.0f, lay::LOG_HEIGHT), true);
    for (const DebugLog::Line& l : parts.log->Lines()) {
        const ImVec4 colour = l.level == ILog::Level::Error     ? ImVec4(1.0f, 0.45f, 0.45f, 1.0f)
                              : l.level == ILog::Level::Warning ? ImVec4(1.0f, 0.85f, 0.4f, 1.0f)
                                                                : ImVec4(0.85f, 0.85f, 0.85f, 1.0f);
        // The text goes through "%s" because a log line may itself contain percent signs.
        ImGui::TextColored(colour, "%s", l.text.c_str());
    }
    // Follows the newest line only while the view is already at the bottom, so a reader who
    // scrolled up is not pulled away.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
}

}  // namespace qb::presentation
