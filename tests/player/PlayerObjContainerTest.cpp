/*
 * Checks the fixed-size slot container shared by the kinds of player objects. Slots holding an
 * invalid object count as free: Add takes the lowest of them, and Replace exchanges one particular
 * object found by address. The stored form writes all slots together with the size, and loading
 * rebuilds each object through a function given by the caller.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "player/Equip.h"
#include "player/PlayerObjContainer.h"
#include "player/PlayerRelicContainer.h"
#include "player/Skill.h"
#include "rules/DataFileError.h"
#include "rules/InputWrongException.h"

namespace qb {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Make returns a new object at every call, even for the same identifier. The objects point into
// this catalogue, so a test declares its Records before the container.
struct Records {
    EquipData equips;
    Records() {
        for (int32_t i = 0; i < 3; ++i) {
            EquipParameter p;
            p.ID = i;
            equips.EquipParameterList.push_back(p);
        }
    }
    std::shared_ptr<Equip> Make(int32_t id) const { return std::make_shared<Equip>(equips.At(id)); }
};

TEST(PlayerObjContainerTest, ANewContainerSharesItsOneFillerObject) {
    const auto filler = std::make_shared<Skill>();
    const PlayerObjContainer container(4, filler);
    ASSERT_EQ(container.Count(), 4);
    // Every free slot holds the very same object, so a free slot cannot be singled out by its
    // address.
    for (const auto& slot : container.GetItems()) EXPECT_EQ(slot, filler);
    EXPECT_FALSE(container.IsMax());
    EXPECT_EQ(PlayerObjContainer(0, filler).Count(), 0);
    // A negative size is treated like zero and gives a container without slots.
    EXPECT_EQ(PlayerObjContainer(-2, filler).Count(), 0);
}

TEST(PlayerObjContainerTest, AddFillsTheLowestFreeSlot) {
    const Records records;
    PlayerObjContainer container(2, std::make_shared<Equip>());
    const auto first = records.Make(1), second = records.Make(2);
    container.Add(first);
    container.Add(second);
    EXPECT_EQ(container.At(0), first);
    EXPECT_EQ(container.At(1), second);
    EXPECT_TRUE(container.IsMax());
    EXPECT_THROW(container.Add(records.Make(0)), InputWrongException);

    // Putting an invalid object in place of the first one is how a slot is emptied. The number of
    // slots stays at two.
    container.Replace(std::make_shared<Equip>(), first.get());
    EXPECT_FALSE(container.IsMax());
    const auto third = records.Make(0);
    container.Add(third);
    EXPECT_EQ(container.At(0), third);  // slot 0 again, not a slot 2
    EXPECT_EQ(container.Count(), 2);
}

TEST(PlayerObjContainerTest, ReplaceFindsTheSameObjectNotAnEqualOne) {
    const Records records;
    PlayerObjContainer container(2, std::make_shared<Equip>());
    const auto owned = records.Make(1);
    container.Add(owned);
    const auto twin = records.Make(1);  // same record, different object
    // An equal record is not enough. Accepting the twin would let a caller overwrite an object it
    // does not hold.
    EXPECT_THROW(container.Replace(records.Make(2), twin.get()), InputWrongException);
    const auto got = records.Make(2);
    container.Replace(got, owned.get());
    EXPECT_EQ(container.At(0), got);
    // Two slots allow positions 0 and 1, so 2 is the first one refused.
    EXPECT_THROW((void)container.At(2), InputWrongException);
}

TEST(PlayerObjContainerTest, StoredFormKeepsEverySlotAndRefusesAShortList) {
    const Records records;
    PlayerObjContainer container(2, std::make_shared<Equip>());
    container.Add(records.Make(2));
    const auto json = container.ToJson();
    // The free slot is written too, marked invalid with identifier 0, so that objects return to
    // the same positions after a load.
    EXPECT_EQ(json, (nlohmann::json{{"Items", {{{"isValid", true}, {"id", 2}}, {{"isValid", false}, {"id", 0}}}},
                                    {"itemMax", 2}}));
    // The container does not know which kind it holds, so the caller supplies the step that turns
    // one stored entry into an object.
    const auto restore = [&](const nlohmann::json& j) {
        return std::make_shared<Equip>(Equip::FromJson(j, records.equips));
    };
    const auto back = PlayerObjContainer::FromJson(json, restore);
    EXPECT_EQ(back.GetItemMax(), 2);
    EXPECT_TRUE(back.At(0)->IsValid());
    EXPECT_FALSE(back.At(1)->IsValid());

    auto shortList = json;
    // Leaves one entry while itemMax still says 2. The mismatch is reported with both numbers and
    // not filled up with an empty slot.
    shortList["Items"].erase(1);
    EXPECT_THAT([&] { PlayerObjContainer::FromJson(shortList, restore); },
                ThrowsMessage<DataFileError>(HasSubstr("PlayerObjContainer.Items: 1 slots, itemMax is 2")));
}

}  // namespace
}  // namespace qb
