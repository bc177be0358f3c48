// The headless dungeon view shown by screens: every call reaches them as well, and a change of level
// waits for the screens' fade, whose end runs the held action.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dungeon/DungeonEventRandom.h"
#include "dungeon/HeadlessDungeonView.h"

namespace qb {
namespace {

struct ShownDungeon final : IDungeonButtonUI, IDungeonAdvanceEffect, IDungeonChangeEffect {
    void Init(const DungeonNextData::Rows& rows) override { calls.push_back("init " + std::to_string(rows[0].size())); }
    void UpdateToNext(const DungeonEventList& next, DungeonMoveType move) override {
        calls.push_back("next " + std::to_string(next.size()) + (move == DungeonMoveType::left ? " left" : " right"));
    }
    void SetAnime() override { calls.push_back("walk"); }
    void OnChangeLevel(int32_t level, std::function<void()> action, std::string name) override {
        calls.push_back("change " + std::to_string(level) + " " + name);
        fadeEnd = std::move(action);
    }
    void OnLoad(int32_t level) override { calls.push_back("load " + std::to_string(level)); }
    std::vector<std::string> calls;
    std::function<void()> fadeEnd;
};

DungeonEventList Rooms(int32_t n) {
    DungeonEventList row;
    for (int32_t i = 0; i < n; ++i) row.push_back(std::make_shared<DungeonEventRandom>(Defs::RANDOM_EVENT_ID::Heal, 1));
    return row;
}

TEST(HeadlessDungeonViewTest, ShownByScreensItTellsThemEverythingAndTheChangeWaitsForTheirFade) {
    HeadlessDungeonView view;
    ShownDungeon screens;
    view.SetShownBy(&screens, &screens, &screens);
    EXPECT_TRUE(view.IsShownByScreens());
    view.Init(DungeonNextData::Rows{Rooms(2), Rooms(3), Rooms(4)});
    view.UpdateToNext(Rooms(4), DungeonMoveType::right);
    view.SetAnime();
    view.OnLoad(1);
    int32_t worked = 0;
    view.OnChangeLevel(1, [&] { ++worked; }, "Middle Depths");
    EXPECT_EQ(worked, 0);
    EXPECT_TRUE(view.IsLevelChangeWaiting());
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"init 2", "next 4 right", "walk", "load 1", "change 1 Middle Depths"}));
    // The headless view keeps its own account as well.
    EXPECT_EQ(view.plates[0].size(), 2u);
    EXPECT_EQ(view.inits, 1);
    ASSERT_TRUE(screens.fadeEnd);
    screens.fadeEnd();
    EXPECT_EQ(worked, 1);
    EXPECT_FALSE(view.IsLevelChangeWaiting());

    // Let go, it runs a change at once again.
    view.SetShownBy(nullptr, nullptr, nullptr);
    view.OnChangeLevel(2, [&] { ++worked; }, "Lower Depths");
    EXPECT_EQ(worked, 2);
    EXPECT_EQ(screens.calls.size(), 5u);
}

}  // namespace
}  // namespace qb
