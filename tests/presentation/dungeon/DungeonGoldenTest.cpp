// Golden frames of the way down in English and Japanese: the corridor with three rows of plates (a
// monster, a rest, a shop among them), a boss's plates, the new level's banner, and the map peek over
// a shop. Drawn headless (offscreen video, the software renderer); QB_UPDATE_GOLDEN=1 rewrites them.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/Enemy.h"
#include "dungeon/DungeonEventEnemy.h"
#include "dungeon/DungeonEventRandom.h"
#include "dungeon/DungeonEventShop.h"
#include "dungeon/DungeonEventTreasure.h"
#include "presentation/dungeon/DungeonScreen.h"
#include "../ScreenTestSupport.h"

namespace qb::presentation::test {
namespace {

class DungeonGoldenTest : public ScreenFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { Start(11, GetParam(), "warrior", "normal", false); }
    std::string Name(const std::string& what) { return "dungeon_" + what + "_" + GetParam(); }
    DungeonScreen& Dungeon() { return *Screen()->Dungeon(); }

    // A monster of its own rank, or drawn for a range of a lower base rank.
    std::shared_ptr<IDungeonEvent> Monster(int32_t index, int32_t below = 0) {
        const EnemyParameter& p = Data().Catalogues().GetEnemyData().At(index);
        const int32_t baseRank = std::max(1, p.Rank - below);
        return std::make_shared<DungeonEventEnemy>(std::make_shared<Enemy>(p, baseRank, Main().managers.GetEnemyContext()));
    }
    static std::shared_ptr<IDungeonEvent> Random(Defs::RANDOM_EVENT_ID id) { return std::make_shared<DungeonEventRandom>(id, 1); }
    static std::shared_ptr<IDungeonEvent> Shop() {
        return std::make_shared<DungeonEventShop>(std::vector<std::shared_ptr<PlayerObj>>{});
    }
    static std::shared_ptr<IDungeonEvent> Chest() {
        return std::make_shared<DungeonEventTreasure>(std::vector<std::shared_ptr<PlayerObj>>{});
    }
};

TEST_P(DungeonGoldenTest, CorridorWithThreeRows) {
    Dungeon().Buttons().Init(DungeonNextData::Rows{
        DungeonEventList{Monster(2), Random(Defs::RANDOM_EVENT_ID::Heal)},
        DungeonEventList{Shop(), Monster(5, 1), Random(Defs::RANDOM_EVENT_ID::Random)},
        DungeonEventList{Chest(), Random(Defs::RANDOM_EVENT_ID::Infomation), Monster(3), Shop()}});
    Frames(3);
    ExpectGolden(Name("corridor"));
}

TEST_P(DungeonGoldenTest, BossPlates) {
    const DungeonLevelParameter& level = Data().Catalogues().GetDungeonData().Level(0, 0);
    ASSERT_FALSE(level.BossParameters.empty());
    const Defs::ENEMYS boss = level.BossParameters.back().EnemyCandidate.front();
    const auto room = std::make_shared<DungeonEventEnemy>(
        std::make_shared<Enemy>(Data().Catalogues().GetEnemyData().At(boss), 1, Main().managers.GetEnemyContext()));
    Dungeon().Buttons().Init(DungeonNextData::Rows{DungeonEventList{room, room}, DungeonEventList{}, DungeonEventList{}});
    Frames(3);
    ExpectGolden(Name("boss"));
}

TEST_P(DungeonGoldenTest, LevelBanner) {
    const DungeonLevelParameter& next = Data().Catalogues().GetDungeonData().Level(0, 1);
    const std::string name = std::string(GetParam()) == "en" ? next.NameEN : next.Name;
    bool worked = false;
    Dungeon().Change().OnChangeLevel(1, [&] { worked = true; }, name);
    for (int32_t i = 0; i < 400 && !worked; ++i) Frames(1);
    ASSERT_TRUE(worked);
    ASSERT_NE(Dungeon().Change().Banner(), nullptr);
    // The banner in full, with the black lifting behind it.
    Frames(40);
    ExpectGolden(Name("banner"));
}

TEST_P(DungeonGoldenTest, MapPeekOverAShop) {
    // The goods of a room in the rows ahead stock the shop.
    std::vector<std::shared_ptr<PlayerObj>> goods;
    for (const auto& row : Main().managers.GetDungeonManager().GetData().GetDungeonEvents())
        for (const auto& room : row) {
            if (const auto* shop = dynamic_cast<const DungeonEventShop*>(room.get()); shop && goods.empty()) goods = shop->GetGoods();
            if (const auto* chest = dynamic_cast<const DungeonEventTreasure*>(room.get()); chest && goods.empty())
                goods = chest->GetRewards();
        }
    ASSERT_FALSE(goods.empty());
    Main().managers.GetGameManager().EnterShopState(goods);
    Settle();
    ASSERT_EQ(Main().managers.GetGameManager().GetGameState(), GameManager::GameState::shop);
    Frames(2);  // the window opens after the frame that changed the phase
    ASSERT_TRUE(Dungeon().MapButton().enabled);
    ASSERT_FALSE(Dungeon().Plates().visible);
    {
        const ui::Rect r = Dungeon().MapButton().LocalRect();
        const ui::Node* hit = ui::HitTest(Screen()->Root(), Dungeon().MapButton().WorldTransform().Apply({r.w * 0.5f, r.h * 0.5f}));
        ASSERT_EQ(hit, &Dungeon().MapButton()) << (hit ? hit->name : "nothing");
    }
    TapNode(Dungeon().MapButton());
    ASSERT_TRUE(Dungeon().MapButton().IsPeeking());
    EXPECT_TRUE(Dungeon().Plates().visible);
    EXPECT_TRUE(Dungeon().MapBackButton().visible);
    ui::Node* windows = Screen()->Root().FindChild("HandWindows");
    ASSERT_NE(windows, nullptr);
    EXPECT_FALSE(windows->visible);
    ExpectGolden(Name("map_peek"));
    TapNode(Dungeon().MapBackButton());
    EXPECT_FALSE(Dungeon().MapButton().IsPeeking());
    EXPECT_FALSE(Dungeon().Plates().visible);
    EXPECT_TRUE(windows->visible);
}

INSTANTIATE_TEST_SUITE_P(Languages, DungeonGoldenTest, ::testing::Values("en", "jp"));

}  // namespace
}  // namespace qb::presentation::test
