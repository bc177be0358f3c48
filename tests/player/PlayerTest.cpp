/*
 * Covers a player from its first state through the start of a run, changes to money, HP and
 * skills, and the stored JSON form. Most tests use test::PlayerWorld, which ties together
 * preferences, catalogues, a scripted random source, recorded statistics and the managers.
 * StartNewRun reads the preferences, clears the statistics before it records difficulty and job,
 * and hands out the job's start object. From maniac level 8 it also draws a curse, so a test that
 * reaches that level must push a random value first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "player/PlayerFixtures.h"
#include "rules/CatalogueStore.h"
#include "rules/DataFileError.h"
#include "rules/NotImplementedError.h"

namespace qb {
namespace {

using Defs::JOB_TYPE;
using Defs::RELICS;
using ::testing::ElementsAre;

// Keeps order and duplicates, so the last element is the relic that was added last.
std::vector<RELICS> RelicIds(const Player& p) {
    std::vector<RELICS> ids;
    for (const auto& r : p.GetCharacterRelics()) ids.push_back(r->GetRelicID());
    return ids;
}

TEST(PlayerTest, ANewPlayerHasMoneyAndEmptySlots) {
    test::RecordingStatistics statistics;
    const Player player(statistics);
    EXPECT_EQ(player.GetMoney(), 100);
    // Count gives the number of slots, not of filled ones, as the IsMax checks below confirm for
    // the same empty containers.
    EXPECT_EQ(player.GetPlayerItems().Count(), 2);
    EXPECT_EQ(player.GetPlayerSkills().Count(), 4);
    EXPECT_EQ(player.GetCharacterEquips().Count(), 2);
    EXPECT_FALSE(player.IsMaxItem());
    EXPECT_FALSE(player.IsMaxSkill());
    EXPECT_FALSE(player.IsMaxEquip());
    EXPECT_EQ(player.GetHP(), 20);
    EXPECT_TRUE(player.GetCharacterRelics().empty());
    EXPECT_TRUE(player.IsPlayer());
}

TEST(PlayerTest, EachJobStartsWithItsOwnObject) {
    struct Case { JOB_TYPE job; std::vector<RELICS> relics; bool item; };
    for (const Case& c : {Case{JOB_TYPE::warrior, {RELICS::warrior}, false}, Case{JOB_TYPE::rogue, {RELICS::rogue}, false},
                          Case{JOB_TYPE::priest, {RELICS::priest}, false}, Case{JOB_TYPE::tourist, {}, true}}) {
        SCOPED_TRACE(Defs::ToString(c.job));
        test::PlayerWorld world;
        // Level 7 is the last one without a curse, so the relic list must match the job's own
        // start object exactly.
        world.StartRun(c.job, Defs::DIFFICULTY_TYPE::maniac, 7);
        EXPECT_EQ(RelicIds(world.player()), c.relics);
        EXPECT_EQ(world.player().GetItem(0)->IsValid(), c.item);
        if (c.item) { EXPECT_EQ(world.player().GetItem(0)->GetID(), 4); }  // the record at position 3
        EXPECT_FALSE(world.player().GetItem(1)->IsValid());
        EXPECT_EQ(world.player().GetJob(), c.job);
        EXPECT_EQ(world.player().GetManiacLV(), 7);
    }
}

TEST(PlayerTest, FromManiacLevelEightEveryJobAlsoHasAnElementalCurse) {
    for (const JOB_TYPE job : {JOB_TYPE::warrior, JOB_TYPE::tourist}) {
        SCOPED_TRACE(Defs::ToString(job));
        test::PlayerWorld world;
        world.random.Push(1);  // the second of the three curses
        world.StartRun(job, Defs::DIFFICULTY_TYPE::maniac, 8);
        // The warrior's list has the job relic in front of the curse, while the tourist's has the
        // curse alone. Looking at the last element works for both.
        const auto ids = RelicIds(world.player());
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.back(), RELICS::curse_ice);
        EXPECT_EQ(world.random.History().size(), 1u);
        // The draw is made with 3 as its second bound, one for each curse; the scripted 1 selects
        // curse_ice.
        EXPECT_EQ(world.random.History()[0].b, 3);
    }
}

TEST(PlayerTest, TheManiacLevelIsReadOnlyForManiacRuns) {
    test::PlayerWorld world;
    world.StartRun(JOB_TYPE::rogue, Defs::DIFFICULTY_TYPE::hard, 9);  // no curse draw is scripted
    EXPECT_EQ(world.player().GetManiacLV(), 0);
    EXPECT_EQ(world.player().GetDifficulty(), Defs::DIFFICULTY_TYPE::hard);
    // The order matters: clearing after the two settings would wipe what they had just recorded.
    // The level 9 passed above arrives as 0 because the run is not maniac.
    EXPECT_THAT(world.statistics.calls, ElementsAre("ClearAllData", "SetDifficulty hard 0", "SetJob rogue"));
}

TEST(PlayerTest, AManiacRunIsLevelOneToTenWhateverIsStored) {
    struct Case {
        const char* name;
        bool stored;
        int32_t level, expected;
    };
    // The level is forced into 1 to 10 on reading: 0 and -4 become 1, 5 stays, 99 becomes 10. A
    // key that was never written also gives 1.
    for (const Case c : {Case{"never touched", false, 0, 1}, {"zero", true, 0, 1}, {"below", true, -4, 1},
                         {"chosen", true, 5, 5}, {"damaged", true, 99, 10}}) {
        SCOPED_TRACE(c.name);
        test::PlayerWorld world;
        world.preferences.SetInt(Player::KEY_SETTING_DIFFICULTY, static_cast<int32_t>(Defs::DIFFICULTY_TYPE::maniac));
        if (c.stored) world.preferences.SetInt(Player::KEY_SETTING_MANIAC_LEVEL, c.level);
        // Depends on the level after the limits are applied: the stored 99 runs as 10 and so draws
        // a curse, although no case asks for level 10 directly.
        if (c.expected >= 8) world.random.Push(0);  // the start's elemental curse
        world.playerManager.StartNewRun(world.Context());
        EXPECT_EQ(world.player().GetManiacLV(), c.expected);
    }
}

TEST(PlayerTest, PreferencesDefaultToANormalWarriorRun) {
    test::PlayerWorld world;
    world.playerManager.StartNewRun(world.Context());
    EXPECT_EQ(world.player().GetDifficulty(), Defs::DIFFICULTY_TYPE::normal);
    EXPECT_EQ(world.player().GetJob(), JOB_TYPE::warrior);
    EXPECT_EQ(RelicIds(world.player()), std::vector<RELICS>{RELICS::warrior});
}

TEST(PlayerTest, AJobOutsideTheListIsNotImplemented) {
    test::PlayerWorld world;
    // Unlike the maniac level, a bad job number is not pulled back into range; starting the run
    // fails instead.
    world.preferences.SetInt(Player::KEY_SETTING_JOB, 4);
    EXPECT_THROW(world.playerManager.StartNewRun(world.Context()), NotImplementedError);
}

TEST(PlayerTest, MoneyNeverFallsBelowZeroButTheStatisticsGetTheWholeAmount) {
    test::RecordingStatistics statistics;
    Player player(statistics);
    // 100 - 150 would be -50. The player keeps 0, but the statistics receive the full 150.
    player.ChangeMoney(-150);
    EXPECT_EQ(player.GetMoney(), 0);
    EXPECT_EQ(statistics.goldUsed, 150);
    // A change of zero is reported as gold used, so only amounts above zero count as earned.
    player.ChangeMoney(0);
    player.ChangeMoney(30);
    EXPECT_EQ(player.GetMoney(), 30);
    EXPECT_THAT(statistics.calls, ElementsAre("GoldUsed 150", "GoldUsed 0", "GoldEarned 30"));
}

TEST(PlayerTest, DamageTakenIsCountedAtMostUpToTheHPHeld) {
    test::RecordingStatistics statistics;
    Player player(statistics);
    player.characterStatus.SetHP(5);
    // With 5 HP left, a hit of 12 is reported as 5. The heal that follows is reported as -8 and
    // leaves the recorded total at 5.
    player.ChangeHP(-12, Defs::DAMAGE_TYPE::normal);
    player.ChangeHP(8, Defs::DAMAGE_TYPE::heal);
    EXPECT_EQ(statistics.damageTaken, 5);
    EXPECT_THAT(statistics.calls, ElementsAre("DamageTaken 5", "DamageTaken -8"));
    EXPECT_EQ(player.GetHP(), 8);
}

TEST(PlayerTest, SilenceBlocksEverySkillAndSoDoesBeingUnableToAct) {
    test::PlayerWorld world;
    Player& player = world.player();
    world.objManager.Add(world.NewSkill(1));
    EXPECT_TRUE(player.canActivateSkill(0));
    EXPECT_FALSE(player.canActivateSkill(1));  // empty slot
    // Silence takes hold as soon as the effect is on the player, with no CheckSkillEffects call in
    // between.
    player.AddSkillEffect(Effect(Defs::EFFECTS::silence, 0, 2));
    EXPECT_FALSE(player.canActivateSkill(0));
    player.ClearSkillEffects();
    player.AddSkillEffect(Effect(Defs::EFFECTS::Stun, 0, 2));
    player.CheckSkillEffects();
    EXPECT_FALSE(player.canActivateSkill(0));
    player.ClearSkillEffects();
    // Evaluated again after the list is cleared, so that a leftover stun can't be what blocks the
    // skill in the last check.
    player.CheckSkillEffects();
    for (int i = 0; i < 3; ++i) player.GetSkill(0)->CountTimesOfUse();
    EXPECT_FALSE(player.canActivateSkill(0));  // no uses left
}

TEST(PlayerTest, StoredPlayerComesBackWithItsSlotsMoneyFlagsAndRunSettings) {
    test::PlayerWorld world;
    // Level 4 is below both the curse at 8 and the reduced skill uses at 5. The tourist therefore
    // has no relic yet, and one use of a three-use skill leaves 2.
    world.StartRun(JOB_TYPE::tourist, Defs::DIFFICULTY_TYPE::maniac, 4);
    Player& player = world.player();
    world.objManager.Add(world.NewSkill(2));
    world.objManager.Add(world.NewEquip(3));
    world.objManager.Add(world.NewRelic(RELICS::phoenix));
    player.GetSkill(0)->CountTimesOfUse();
    player.GetEventFlags().push_back(Defs::EVENT_FLAG::know_boss_info);
    player.ChangeMoney(-40);
    const auto json = player.ToJson();
    // These names are the stored format; renaming one would leave existing saves unreadable under
    // the new name.
    for (const char* member : {"playerItems", "playerSkills", "Money", "eventFlags", "Difficulty", "Job", "ManiacLV",
                               "characterEquips", "characterRelics"})
        EXPECT_TRUE(json.contains(member)) << member;

    // The JSON holds identifiers and state, so the catalogues are needed to find the records
    // again, and the statistics receiver is supplied anew.
    const auto back = Player::FromJson(json, world.catalogues.ForPlayer(), world.statistics);
    EXPECT_EQ(back->GetMoney(), 60);
    EXPECT_EQ(back->GetItem(0)->GetID(), 4);
    EXPECT_EQ(back->GetSkill(0)->GetTimesOfUse(), 2);
    EXPECT_FALSE(back->GetSkill(1)->IsValid());
    EXPECT_EQ(back->GetEquip(0)->GetID(), 3);
    EXPECT_EQ(RelicIds(*back), std::vector<RELICS>{RELICS::phoenix});
    EXPECT_TRUE(back->HasEventFlag(Defs::EVENT_FLAG::know_boss_info));
    EXPECT_EQ(back->GetDifficulty(), Defs::DIFFICULTY_TYPE::maniac);
    EXPECT_EQ(back->GetJob(), JOB_TYPE::tourist);
    EXPECT_EQ(back->GetManiacLV(), 4);
    // Writing the loaded player again must give the same JSON, which also catches stored members
    // that no line above compares.
    EXPECT_EQ(back->ToJson(), json);
}

TEST(PlayerTest, AStoredPlayerWithSlotsOfAnotherNumberIsRefused) {
    test::PlayerWorld world;
    world.StartRun(JOB_TYPE::rogue);
    const auto good = world.player().ToJson();
    struct Case {
        const char* member;
        int32_t slots;  // a list of this length with a matching itemMax
        const char* message;
    };
    // Each message gives the path of the member, the number found and the number expected.
    // Equipment is reported under Character, the other two under Player.
    for (const Case c : {Case{"playerSkills", 2, "Player.playerSkills.itemMax: 2, expected 4"},
                         {"playerItems", 3, "Player.playerItems.itemMax: 3, expected 2"},
                         {"characterEquips", 3, "Character.characterEquips.itemMax: 3, expected 2"}}) {
        SCOPED_TRACE(c.member);
        auto json = good;
        auto& container = json[c.member];
        container["Items"] = nlohmann::json::array();
        // The list is filled with copies of a well-formed stored slot and itemMax agrees with its
        // length. The wrong number of slots is thus the only reason to refuse it.
        for (int32_t i = 0; i < c.slots; ++i) container["Items"].push_back(good[c.member]["Items"][0]);
        container["itemMax"] = c.slots;
        // ThrowsMessage needs something to call, so the load is wrapped in a lambda.
        EXPECT_THAT([&] { Player::FromJson(json, world.catalogues.ForPlayer(), world.statistics); },
                    ::testing::ThrowsMessage<DataFileError>(::testing::HasSubstr(c.message)));
    }
}

TEST(PlayerTest, TheShippedCataloguesHoldEveryJobsStartObject) {
    // Reads the data files from QB_DATA_DIR, where the other tests use the catalogues of the
    // fixture.
    const CatalogueStore store(QB_DATA_DIR);
    for (const JOB_TYPE job : {JOB_TYPE::warrior, JOB_TYPE::rogue, JOB_TYPE::priest, JOB_TYPE::tourist}) {
        SCOPED_TRACE(Defs::ToString(job));
        test::PlayerWorld world;
        // The difficulty is left unset and falls back to normal, so no curse joins the list and no
        // random value has to be scripted.
        world.preferences.SetInt(Player::KEY_SETTING_JOB, static_cast<int32_t>(job));
        const Player::NewRunContext context{world.preferences, store.GetRelicData(), store.GetItemData(),
                                            world.objManager, world.randomFunc, world.statistics};
        world.playerManager.StartNewRun(context);
        if (job == JOB_TYPE::tourist) {
            EXPECT_EQ(world.player().GetItem(0)->GetID(), 4);
            EXPECT_TRUE(world.player().GetCharacterRelics().empty());
        } else {
            ASSERT_EQ(world.player().GetCharacterRelics().size(), 1u);
            // Each of the three relics has the same name as its job, so comparing the texts covers
            // them with one line.
            EXPECT_EQ(Defs::ToString(world.player().GetCharacterRelics()[0]->GetRelicID()), Defs::ToString(job));
        }
    }
}

}  // namespace
}  // namespace qb
