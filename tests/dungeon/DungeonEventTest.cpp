/*
 * Checks what a dungeon room does when it is entered and how room objects survive storage. The
 * room tests call DoEvent with the player of a DungeonRun, then look at the GameManager state and
 * at what the fakes recorded. The fakes only queue the end of a phase and no test here runs those
 * frames, so the state seen is the one the room itself led to. The storage tests send objects
 * through StoredObjList and resolve them again in the run's catalogues.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dungeon/DungeonEventEnemy.h"
#include "dungeon/DungeonEventRandom.h"
#include "dungeon/DungeonEventShop.h"
#include "dungeon/DungeonEventTreasure.h"
#include "dungeon/DungeonFixtures.h"
#include "dungeon/StoredObjList.h"
#include "player/StatusChange.h"
#include "rules/DataFileError.h"
#include "rules/NotImplementedError.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using test::DungeonRun;

class DungeonEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing is scripted here, so draws fall through to this source; with neither a script
        // nor a seed the first draw would throw.
        run.random.Seed(21);
        run.StartRun(Defs::DIFFICULTY_TYPE::hard);
    }
    DungeonEventContext Context() { return {run.gameManager, run.events}; }
    DungeonRun run;
};

TEST_F(DungeonEventTest, AMonsterRoomStartsTheFightAgainstItsOwnEnemy) {
    const auto enemy = run.NewEnemy(Defs::ENEMYS::Ogre, 3);
    DungeonEventEnemy room(enemy);
    room.DoEvent(run.player(), Context());
    EXPECT_EQ(run.gameManager.GetGameState(), GameManager::GameState::battle);
    ASSERT_EQ(run.game.fought.size(), 1u);
    // Compares shared pointers, so the very object given to the room must reach the battle, not an
    // equal copy.
    EXPECT_EQ(run.game.fought[0], enemy);
}

TEST_F(DungeonEventTest, AShopRoomOpensTheShopWithItsGoods) {
    const auto shop = run.creater.CreateEventShop(2);
    shop->DoEvent(run.player(), Context());
    EXPECT_EQ(run.gameManager.GetGameState(), GameManager::GameState::shop);
    // The expected count is read from the shop itself, so the test holds whatever stock was
    // generated.
    EXPECT_THAT(run.game.calls, ElementsAre("ShopStart " + std::to_string(shop->GetGoods().size()) + " goods"));
}

TEST_F(DungeonEventTest, ATreasureRoomOffersItsObjectsAsAReward) {
    const auto treasure = run.creater.CreateEventTreasure(2);
    treasure->DoEvent(run.player(), Context());
    EXPECT_EQ(run.gameManager.GetGameState(), GameManager::GameState::reward);
    EXPECT_THAT(run.game.calls,
                ElementsAre("RewardStart " + std::to_string(treasure->GetRewards().size()) + " objects"));
}

// Each kind of event room asks for its own event at the room's rank and opens it.
TEST_F(DungeonEventTest, AnEventRoomOpensTheEventOfItsKindAtItsRank) {
    struct Case {
        Defs::RANDOM_EVENT_ID id;
        int32_t rank;
        const char* opened;
    };
    for (const Case c : {Case{Defs::RANDOM_EVENT_ID::Heal, 4, "EventStart Heal 4"},
                         {Defs::RANDOM_EVENT_ID::Random, 2, "EventStart Random 2"},
                         {Defs::RANDOM_EVENT_ID::Infomation, 1, "EventStart Infomation 1"}}) {
        SCOPED_TRACE(c.opened);
        // The list grows across the cases, and ElementsAre accepts exactly one entry.
        run.game.calls.clear();
        DungeonEventRandom room(c.id, c.rank);
        room.DoEvent(run.player(), Context());
        EXPECT_EQ(run.gameManager.GetGameState(), GameManager::GameState::randomEvent);
        EXPECT_THAT(run.game.calls, ElementsAre(c.opened));
    }
}

TEST_F(DungeonEventTest, AnEventRoomOfAnUnknownKindIsNotImplemented) {
    // The cast makes a value outside the kinds tested above. The throw must come before the
    // factory is asked, hence the empty list below.
    DungeonEventRandom room(static_cast<Defs::RANDOM_EVENT_ID>(7), 1);
    EXPECT_THROW(room.DoEvent(run.player(), Context()), NotImplementedError);
    EXPECT_TRUE(run.events.MadeEvents().empty());
}

TEST_F(DungeonEventTest, StoredObjectsKeepTheirKindAndRecord) {
    const std::vector<std::shared_ptr<PlayerObj>> objs = {
        std::make_shared<Equip>(run.equips.At(2)), std::make_shared<Item>(run.items.ById(3)),
        std::make_shared<Skill>(run.skills.At(1), run.maniac), std::make_shared<Relic>(run.relics.At(Defs::RELICS::hpUp))};
    const nlohmann::json stored = StoredObjList::ToJson(objs);
    EXPECT_EQ(stored[0].at("kind"), "Equip");
    EXPECT_EQ(stored[3].at("kind"), "Relic");
    const auto loaded = StoredObjList::FromJson(stored, run.Restore().objects, "goods");
    ASSERT_EQ(loaded.size(), objs.size());
    for (size_t i = 0; i < objs.size(); ++i) {
        // typeid of the dereferenced pointers compares the dynamic types, which an equal id alone
        // would not prove.
        EXPECT_EQ(typeid(*loaded[i]), typeid(*objs[i]));
        EXPECT_EQ(loaded[i]->GetID(), objs[i]->GetID());
    }
}

TEST_F(DungeonEventTest, AGrowthOptionCannotBeStoredInARoom) {
    const std::vector<std::shared_ptr<PlayerObj>> objs = {std::make_shared<StatusChange>(StatusData(), 0, Defs::RARITY::Common)};
    // A StatusChange is a PlayerObj, so the list accepts it and the refusal has to come while
    // writing, not at the next load.
    EXPECT_THROW(StoredObjList::ToJson(objs), NotImplementedError);
}

TEST_F(DungeonEventTest, AStoredObjectWhoseRecordIsGoneIsRefusedWithItsPlace) {
    // The first record is good, so the [1] in the message shows that the index of the bad entry is
    // reported.
    const nlohmann::json stored = nlohmann::json::array({{{"kind", "Item"}, {"isValid", true}, {"id", 1}},
                                                         {{"kind", "Equip"}, {"isValid", true}, {"id", 999}}});
    EXPECT_THAT([&] { StoredObjList::FromJson(stored, run.Restore().objects, "DungeonEventShop.goods"); },
                ThrowsMessage<DataFileError>(HasSubstr("DungeonEventShop.goods[1]: Equip.id: position 999")));
}

}  // namespace
}  // namespace qb
