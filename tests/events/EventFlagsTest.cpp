/*
 * Checks that a player's event flags act as a set kept in insertion order: adding a held flag
 * changes nothing, and removing one takes out every copy. One player is used throughout, so each
 * step relies on the list left by the step before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/EventFlags.h"
#include "player/PlayerFixtures.h"

namespace qb {
namespace {

using Defs::EVENT_FLAG;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(EventFlagsTest, AFlagIsHeldOnceAndRemovedEntirely) {
    test::RecordingStatistics statistics;
    Player player(statistics);
    EventFlags::Add(player, EVENT_FLAG::know_boss_info);
    EventFlags::Add(player, EVENT_FLAG::unbushed);
    // Must neither append a second entry nor move the first one, hence the order expected below.
    EventFlags::Add(player, EVENT_FLAG::know_boss_info);
    EXPECT_THAT(player.GetEventFlags(), ElementsAre(EVENT_FLAG::know_boss_info, EVENT_FLAG::unbushed));
    EXPECT_TRUE(EventFlags::Has(player, EVENT_FLAG::unbushed));
    EXPECT_FALSE(EventFlags::Has(player, EVENT_FLAG::cursed_skull));

    // Even a list read from an older save with the flag twice loses it completely.
    player.GetEventFlags().push_back(EVENT_FLAG::know_boss_info);
    EventFlags::Remove(player, EVENT_FLAG::know_boss_info);
    EXPECT_THAT(player.GetEventFlags(), ElementsAre(EVENT_FLAG::unbushed));
    EventFlags::Remove(player, EVENT_FLAG::unbushed);
    EXPECT_THAT(player.GetEventFlags(), IsEmpty());
}

}  // namespace
}  // namespace qb
