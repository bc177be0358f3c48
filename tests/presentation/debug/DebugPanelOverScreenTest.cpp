// The developers' panel over the drawn main scene: an enemy HP edited in the panel reaches the drawn
// enemy panel as any change of HP does.
#include <gtest/gtest.h>

#include <string>

#include "presentation/ScreenTestSupport.h"
#include "presentation/debug/DebugPanel.h"
#include "presentation/panels/CombatantPanels.h"

namespace qb::presentation {
namespace {

// A scene with nothing in it.
class EmptyScene final : public ui::Scene {
public:
    explicit EmptyScene(ui::Application& a) : ui::Scene("empty", a) {}
};

class DebugPanelOverScreenTest : public test::ScreenFixture {
protected:
    // The drawn main scene holds the session's screens, so it goes while the session is still there.
    void TearDown() override {
        app.Scenes().Register("empty", [](ui::Application& a) { return std::make_unique<EmptyScene>(a); });
        app.Scenes().LoadScene("empty");
        Frames(3);
    }

    std::string Phase() {
        const auto state = session->State();
        return state.at("phase").is_string() ? state.at("phase").get<std::string>() : "";
    }
};

TEST_F(DebugPanelOverScreenTest, AnEnemyHPEditedInThePanelShowsOnTheDrawnEnemyPanel) {
    Start(3, "en", "warrior", "normal", false);
    for (int step = 0; step < 40 && Phase() != "battle"; ++step) {
        const auto actions = session->Actions();
        std::string chosen = actions.front().id;
        for (const auto& a : actions)
            if (a.id.starts_with("door:") && a.label.find("HP ") != std::string::npos) chosen = a.id;
        ASSERT_TRUE(Screen()->Press(chosen)) << chosen;
        Settle();
    }
    ASSERT_EQ(Phase(), "battle");
    ASSERT_NE(Screen()->EnemyPanel(), nullptr);

    DebugPanel panel({[this] { return &Main().managers; }, &session->Game().Persistent().GetSaveLoadManager(),
                      &session->Preferences(), nullptr, nullptr, nullptr, nullptr});
    panel.LoadEnemyEdit();
    panel.EnemyEditor().hp = 321;
    ASSERT_TRUE(panel.ApplyEnemyEdit()) << panel.LastMessage();
    Settle();
    EXPECT_EQ(Screen()->EnemyPanel()->HP().Value(), 321.0f);
    EXPECT_EQ(session->State().at("battle").at("enemy").at("hp"), 321);
}

}  // namespace
}  // namespace qb::presentation
