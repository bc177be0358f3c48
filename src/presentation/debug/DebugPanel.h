#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "flow/DebugCommands.h"
#include "flow/MainSceneManagers.h"
#include "host/services/IPreferenceStore.h"
#include "persistence/SaveLoadManager.h"
#include "presentation/debug/DebugLog.h"
#include "presentation/debug/DebugPanelLayout.h"

namespace qb {
class Enemy;
}

namespace qb::presentation {



// The developers' panel over any scene, drawn with ImGui: the run's state (the adventurer, the enemy
// and its next attack, the three rows ahead), an editor of the enemy, objects to give, HP and money, a
// jump to any place, the next maniac level, the third run file, the speed of the game, frame-time and
// memory graphs and the log. Every change goes through DebugCommands, the rules' own operations.
class DebugPanel {
public:
    struct Parts {
        // The run of the main scene now showing; null in every other scene.
        std::function<MainSceneManagers*()> currentRun;
        // Where the third run file goes and the settings the panel changes; without them the panel only
        // shows.
        SaveLoadManager* saves = nullptr;
        IPreferenceStore* preferences = nullptr;
        const DebugLog* log = nullptr;
        std::function<int64_t()> memoryBytes;
        // The game's time factor, where the host offers one.
        std::function<double()> timeScale;
        std::function<void(double)> setTimeScale;
    };

    // The enemy's numbers as the editor holds them until they are applied.
    struct EnemyEdit {
        int hp = 0, atk = 0, def = 0, nextAttack = 0;
    };

    explicit DebugPanel(Parts parts);

    // The panel's windows: ImGui calls, once a frame, between its NewFrame and Render.
    void Build();

    // What the editor's buttons do, for the panel and for tests.
    void LoadEnemyEdit();
    bool ApplyEnemyEdit();
    EnemyEdit& EnemyEditor() { return enemyEdit; }
    const std::string& LastMessage() const { return message; }

    void NoteFrame(float seconds);

private:
    template <class F>
    bool Run(const char* what, F&& change);
    DebugCommands* Commands();

    void BuildState(MainSceneManagers& run);
    void BuildEnemyEditor(MainSceneManagers& run);
    void BuildGive(MainSceneManagers& run);
    void BuildPlayerAndPlace(MainSceneManagers& run);
    void BuildFiles();
    void BuildTime();
    void BuildGraphs();
    void BuildLog();

    Parts parts;
    std::unique_ptr<DebugCommands> commands;
    MainSceneManagers* commandsRun = nullptr;
    const Enemy* editedEnemy = nullptr;
    EnemyEdit enemyEdit;
    int giveKind = 0, giveId = 0;  // the kind, and the position in its catalogue
    int playerHP = 1, money = 0, level = 0, position = 0, maniacLevel = 1;
    std::string message;
    std::array<float, debugpanel::GRAPH_SAMPLES> frameMs{};
    std::array<float, debugpanel::GRAPH_SAMPLES> memoryMb{};
    int graphAt = 0;
};

}  // namespace qb::presentation
