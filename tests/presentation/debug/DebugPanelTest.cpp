// The developers' panel over a battle of a seeded headless run: what its editor changes reaches the
// rules' state, and the panel drawn by ImGui on SDL's software renderer matches its golden picture.
#include "presentation/debug/DebugPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "battle/ICharacterObserver.h"
#include "host/GoldenFrame.h"
#include "host/null/MemoryLog.h"
#include "host/sdl/ImGuiOverlay.h"
#include "host/sdl/PngFile.h"
#include "host/sdl/SdlHost.h"
#include "host/sdl/TestHost.h"
#include "host/ui/Application.h"
#include "play/PlayData.h"
#include "play/PlaySession.h"

namespace qb::presentation {
namespace {

// Loaded on first use and shared by the tests here, because a session keeps no other source for
// its catalogues.
const play::PlayData& Shipped() {
    static const play::PlayData data(QB_DATA_DIR);
    return data;
}

// A seeded normal run of a warrior, walked into its first battle.
struct BattleRun {
    // Walks at most 40 steps and may end without a battle, so each test asserts the phase before
    // using the enemy.
    BattleRun() : session(Shipped(), play::PlayOptions{3, "en", std::nullopt}) {
        session.NewRun(Defs::JOB_TYPE::warrior, Defs::DIFFICULTY_TYPE::normal, 0);
        for (int step = 0; step < 40 && Phase() != "battle"; ++step) {
            const auto actions = session.Actions();
            // The first offered action is the fallback; a door whose label shows "HP " replaces
            // it, and with several such doors the last one wins.
            std::string chosen = actions.front().id;
            for (const auto& a : actions)
                if (a.id.starts_with("door:") && a.label.find("HP ") != std::string::npos) chosen = a.id;
            session.Act(chosen);
        }
    }
    // The phase can be something other than a string, which becomes an empty string and so never
    // equals "battle".
    std::string Phase() {
        const auto state = session.State();
        return state.at("phase").is_string() ? state.at("phase").get<std::string>() : "";
    }
    MainSceneManagers& Managers() { return session.Game().Main()->managers; }
    // The functions capture this run and the pointers lead into it, so the run must outlive the
    // panel. The managers are looked up at each call and are null when there is no main scene.
    // Memory use is a constant 48 MiB, which keeps that reading the same in the golden picture.
    DebugPanel::Parts PanelParts() {
        return {[this] { return session.Game().Main() ? &Managers() : nullptr; },
                &session.Game().Persistent().GetSaveLoadManager(), &session.Preferences(), &log,
                [] { return int64_t{48} * 1024 * 1024; }, [this] { return timeScale; },
                [this](double factor) { timeScale = factor; }};
    }

    play::PlaySession session;
    MemoryLog sink;
    // Writes into sink, which therefore has to be declared before it.
    DebugLog log{sink};
    double timeScale = 1.0;
};

// What an enemy panel hears: the enemy's HP at its last change.
struct EnemyPanelProbe final : ICharacterObserver {
    void OnDataChange(const Character& character) override { shownHP = character.GetHP(); }
    // Stays at -1 until the first notification, so a change that was never announced cannot pass
    // for a real HP.
    int32_t shownHP = -1;
};

TEST(DebugPanelTest, AnEnemyHPEditedInThePanelShowsOnTheEnemyPanelAndInPlaysState) {
    BattleRun run;
    ASSERT_EQ(run.Phase(), "battle");
    Enemy& enemy = *run.Managers().GetBattleManager().GetEnemy();
    EnemyPanelProbe panelProbe;
    // The enemy is given the address of a local probe, so the probe is removed again at the end of
    // the test.
    enemy.AddObserver(&panelProbe);

    DebugPanel panel(run.PanelParts());
    // Fills the editor from the living enemy. Fields the test leaves alone then keep their present
    // values when the edit is applied.
    panel.LoadEnemyEdit();
    EXPECT_EQ(panel.EnemyEditor().hp, enemy.GetHP());
    panel.EnemyEditor().hp = 321;
    panel.EnemyEditor().def = 4;
    ASSERT_TRUE(panel.ApplyEnemyEdit()) << panel.LastMessage();

    // The edit is checked along two paths: the observer a drawn panel would use, and the state the
    // session reports.
    EXPECT_EQ(panelProbe.shownHP, 321);
    const auto state = run.session.State();
    EXPECT_EQ(state.at("battle").at("enemy").at("hp"), 321);
    EXPECT_EQ(state.at("battle").at("enemy").at("def"), 4);
    enemy.RemoveObserver(&panelProbe);
}

TEST(DebugPanelTest, ANextAttackOutsideThePatternIsRefusedInThePanelAndTheGameGoesOn) {
    BattleRun run;
    ASSERT_EQ(run.Phase(), "battle");
    DebugPanel panel(run.PanelParts());
    panel.LoadEnemyEdit();
    // The loaded value serves as the reference for the check that the refused edit left the
    // enemy's next attack alone.
    const int32_t before = panel.EnemyEditor().nextAttack;
    panel.EnemyEditor().nextAttack = 99;
    EXPECT_FALSE(panel.ApplyEnemyEdit());
    EXPECT_NE(panel.LastMessage().find("enemy:"), std::string::npos);
    EXPECT_EQ(run.Managers().GetBattleManager().GetEnemy()->GetNextAttackID(), before);
    // Takes a normal turn after the refusal; an exception from a broken attack choice would fail
    // the test here.
    run.session.Act("fight");
}

HostOptions Headless() { return test_support::HeadlessGameWindow(540, 960); }

void ExpectGolden(const CanvasPixels& actual, const std::string& name) {
    ::qb::test::ExpectGolden(actual, QB_GOLDEN_DIR, QB_GOLDEN_ACTUAL_DIR, name);
}

TEST(DebugPanelTest, ThePanelOverABattleMatchesItsGolden) {
    BattleRun run;
    ASSERT_EQ(run.Phase(), "battle");
    // Written to the run's log, which the panel receives; the host has a separate log, so its
    // messages stay out of the picture.
    run.log.Info("[Test] a line in the panel's log");
    MemoryLog hostLog;
    SdlHost host(Headless(), hostLog);
    ui::Application app(hostLog, host.Audio());
    ImGuiOverlay overlay(host);
    // ImGui gets a constant step instead of measured time, so the picture does not depend on the
    // machine's speed.
    overlay.FixFrameTime(1.0f / 60.0f);
    DebugPanel panel(run.PanelParts());
    // Holds the panel by reference and runs while a frame is being drawn, so the panel must stay
    // alive for the ReadCanvas calls below.
    overlay.build = [&] { panel.Build(); };
    // Overwritten by each pass; only the last frame is compared.
    CanvasPixels frame;
    // ImGui lays a new window out over its first frames.
    for (int i = 0; i < 4; ++i) frame = host.ReadCanvas(app);
    ExpectGolden(frame, "debug_panel_battle");
}

}  // namespace
}  // namespace qb::presentation
