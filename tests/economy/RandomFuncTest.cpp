/*
 * Pins down how RandomFunc turns draws into ranks, kinds, records and offers, mostly by trying
 * both sides of a bound. A test fills World, queues exact draws in its scripted source, calls a
 * function and compares what it got. The source also keeps a history, whose b is the upper bound
 * asked for, so the total weight of a pool can be checked. Draws are consumed in call order, which
 * makes their number and order part of what is tested: one draw more or less shifts the values
 * that follow.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/RandomFunc.h"
#include "host/null/ScriptedRandomSource.h"
#include "flow/IAchievementComponent.h"
#include "persistence/FixedRunDifficulty.h"
#include "persistence/IRunStatisticsSink.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "player/PlayerObjManager.h"
#include "rules/InputWrongException.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using Defs::RARITY;
using Defs::RELICS;

struct LogLines final : ILog {
    void Write(Level, std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// Serves items, skills and equipment, whose ID takes a plain number; a relic's ID is an enum, so
// World fills those itself. The -jp suffix shows which language a name was read in.
template <typename Record>
Record Named(int32_t id, const std::string& name, int32_t rank, RARITY rarity) {
    Record r;
    r.ID = id;
    r.Name = name + "-jp";
    r.NameEN = name;
    r.Rank = rank;
    r.Rarity = rarity;
    return r;
}

// A small world: items, skills and equipment of ranks 1 and 2 and every relic position.
struct World {
    ItemData items;
    SkillData skills;
    EquipData equips;
    RelicData relics;
    FixedRunDifficulty run{Defs::DIFFICULTY_TYPE::hard, 0};
    ManiacManager maniac{run};
    ScriptedRandomSource random;
    RandomFunc::RelicList owned;
    Defs::LANGUAGE language = Defs::LANGUAGE::en;
    LogLines log;

    // The order of the records matters, because a weighted pick walks the candidates in catalogue
    // order: at rank 1 potion takes draws 0 to 9 and elixir takes 10.
    World() {
        items.ItemParameterList = {Named<ActivationParameter>(1, "potion", 1, RARITY::Common),
                                   Named<ActivationParameter>(2, "elixir", 1, RARITY::Rare),
                                   Named<ActivationParameter>(3, "bomb", 2, RARITY::Common)};
        skills.SkillParameterList = {Named<SkillParameter>(0, "slash", 1, RARITY::Common),
                                     Named<SkillParameter>(1, "secret", 1, RARITY::Special),
                                     Named<SkillParameter>(2, "flare", 1, RARITY::UnCommon),
                                     Named<SkillParameter>(3, "quake", 2, RARITY::Common)};
        equips.EquipParameterList = {Named<EquipParameter>(0, "sword", 1, RARITY::Common),
                                     Named<EquipParameter>(1, "shield", 2, RARITY::Common)};
        for (int32_t i = 0; i < Defs::RELICS_COUNT; ++i) {
            RelicParameter r;
            r.ID = static_cast<RELICS>(i);
            r.NameEN = std::string(Defs::ToString(r.ID));
            r.Name = r.NameEN + "-jp";
            r.Rarity = RARITY::Special;  // tests open the relics they draw from
            relics.RelicParameterList.push_back(r);
        }
    }

    // The callbacks read owned and language from this world when they are called, so a later
    // change still counts. They capture this, so the world must outlive the RandomFunc.
    RandomFunc Func() {
        return RandomFunc({items, skills, equips, relics}, random, maniac, [this]() -> const auto& { return owned; },
                          [this] { return language; }, &log);
    }
    void Own(RELICS id) { owned.push_back(std::make_shared<Relic>(relics.At(id))); }
    // Works by position, which equals the relic's enum value because the constructor adds them in
    // that order. A relic not opened stays Special and out of the weighted draw.
    void Open(RELICS id, RARITY rarity) { relics.RelicParameterList[static_cast<size_t>(id)].Rarity = rarity; }
};

std::vector<std::string> Names(const RandomFunc::ObjList& list) {
    std::vector<std::string> names;
    for (const auto& obj : list) names.push_back(obj->GetName(Defs::LANGUAGE::en));
    return names;
}

// Potion weighs 10 and elixir 1, so the total is 11 and draw 10 alone gives elixir. At maniac
// level 9 elixir weighs 3: the total is 13 and draws 10 to 12 give it. Level 8 still has the plain
// weights.
TEST(RandomFuncTest, ACommonRecordWeighsTenAndARareOneOneOrThreeUnderTheManiacModifier) {
    struct Case { int32_t maniacLV, draw, total; const char* picked; };
    for (const Case c : {Case{0, 9, 11, "potion"}, {0, 10, 11, "elixir"}, {9, 9, 13, "potion"}, {9, 10, 13, "elixir"},
                         {9, 12, 13, "elixir"}, {8, 10, 11, "elixir"}}) {
        SCOPED_TRACE(c.draw);
        World w;
        w.run.Set(Defs::DIFFICULTY_TYPE::maniac, c.maniacLV);
        w.random.Push(c.draw);
        EXPECT_EQ(w.Func().GetRandomItem(1)->GetName(Defs::LANGUAGE::en), c.picked);
        EXPECT_EQ(w.random.History().at(0).b, c.total);
    }
}

TEST(RandomFuncTest, SpecialRecordsAreNeverCandidatesAndThePoolKeepsCatalogueOrder) {
    World w;
    w.random.Push({9, 10, 14});  // common slash weighs 10, uncommon flare 5; the special is left out
    // The special record lies between the two in the catalogue, so draw 10 giving flare shows that
    // it takes no share of the pool.
    const RandomFunc func = w.Func();
    EXPECT_EQ(func.GetRandomSkill(1)->GetName(Defs::LANGUAGE::en), "slash");
    EXPECT_EQ(func.GetRandomSkill(1)->GetName(Defs::LANGUAGE::en), "flare");
    EXPECT_EQ(func.GetRandomSkill(1)->GetName(Defs::LANGUAGE::en), "flare");
    EXPECT_EQ(w.random.History().at(0).b, 15);
}

TEST(RandomFuncTest, AnEmptyRankFallsBackToTheRankBelowWithALogLine) {
    World w;
    // Serves the pick from rank 2, where bomb is the only item. That rank has a candidate, so only
    // rank 3 is logged.
    w.random.Push(0);
    const auto item = w.Func().GetRandomItem(3);
    EXPECT_EQ(item->GetName(Defs::LANGUAGE::en), "bomb");
    EXPECT_THAT(w.log.lines, ElementsAre("Rank 3 item not found."));
}

TEST(RandomFuncTest, NoCandidateDownToRankOneIsAnError) {
    World w;
    w.equips.EquipParameterList[0].Rank = 2;  // rank 1 has no equipment now
    // The search goes down only: both pieces are of rank 2 now, and a request for rank 1 does not
    // look up to them.
    EXPECT_THROW(w.Func().GetRandomEquip(1), InputWrongException);
    EXPECT_THAT(w.log.lines, ElementsAre("Rank 1 equip not found."));
    w.skills.SkillParameterList[0].Rarity = RARITY::Special;
    w.skills.SkillParameterList[2].Rarity = RARITY::Special;
    EXPECT_THROW(w.Func().GetRandomSkill(1), InputWrongException);
    EXPECT_EQ(w.log.lines.back(), "Rank 1 skill not found.");
}

TEST(RandomFuncTest, RelicsWeighSevenFiveAndThreeAndOwnedOnesAreLeftOut) {
    World w;
    w.Open(RELICS::attackUp, RARITY::Common);
    w.Open(RELICS::defenceUp, RARITY::UnCommon);
    w.Open(RELICS::hpUp, RARITY::Rare);
    w.Open(RELICS::getSale, RARITY::Common);
    w.Own(RELICS::getSale);
    // Attack takes 0 to 6, defence 7 to 11 and hp 12 to 14, together 15. The owned getSale would
    // have added another 7.
    w.random.Push({6, 7, 11, 12, 14});
    const RandomFunc func = w.Func();
    EXPECT_EQ(func.GetRandomRelic(1)->GetID(), 0);
    EXPECT_EQ(func.GetRandomRelic(1)->GetID(), 1);
    EXPECT_EQ(func.GetRandomRelic(1)->GetID(), 1);
    EXPECT_EQ(func.GetRandomRelic(1)->GetID(), 2);
    EXPECT_EQ(func.GetRandomRelic(1)->GetID(), 2);
    EXPECT_EQ(w.random.History().at(0).b, 15);
}

// The only open relic is owned, so the relic pool is empty. The single draw in the history is the
// equipment pick; the empty pool costs none.
TEST(RandomFuncTest, WithOnlySpecialAndOwnedRelicsLeftARelicDrawGivesEquipmentOfTheSameRank) {
    World w;
    w.Open(RELICS::attackUp, RARITY::Common);
    w.Own(RELICS::attackUp);
    w.random.Push(0);
    const auto obj = w.Func().GetRandomRelic(2);
    ASSERT_NE(dynamic_cast<Equip*>(obj.get()), nullptr);
    EXPECT_EQ(obj->GetName(Defs::LANGUAGE::en), "shield");
    EXPECT_EQ(w.random.History().size(), 1u);
}

// Below 20 the item rank rises by one and from 81 it falls by one; the good table rises below 40
// and keeps the rank in the other rows. A fall from rank 1 is held at 1.
TEST(RandomFuncTest, RankShiftsFollowTheirTables) {
    World w;
    const RandomFunc func = w.Func();
    struct Case { int32_t base, r, item, good; };
    for (const Case c : {Case{3, 0, 4, 4}, {3, 19, 4, 4}, {3, 20, 3, 4}, {3, 39, 3, 4}, {3, 40, 3, 3}, {3, 80, 3, 3},
                         {3, 81, 2, 3}, {3, 99, 2, 3}, {1, 99, 1, 1}, {1, 0, 2, 2}}) {
        SCOPED_TRACE(c.r);
        w.random.Push({c.r, c.r});
        EXPECT_EQ(func.GetRandomRankItem(c.base), c.item);
        EXPECT_EQ(func.GetRandomRankItemGood(c.base), c.good);
    }
}

// Draws below 5 add a rank, 80 to 94 take one and 95 up take two. From rank 5 a 95 gives 3; from
// rank 2 it would give 0 and is held at 1.
TEST(RandomFuncTest, EnemyRanksShiftByUpToTwoAndNeverFallBelowOne) {
    World w;
    const RandomFunc func = w.Func();
    struct Case { int32_t base, r, rank; };
    for (const Case c : {Case{2, 0, 3}, {2, 4, 3}, {2, 5, 2}, {2, 79, 2}, {2, 80, 1}, {2, 94, 1}, {2, 95, 1},
                         {2, 99, 1}, {5, 94, 4}, {5, 95, 3}}) {
        SCOPED_TRACE(c.r);
        w.random.Push(c.r);
        EXPECT_EQ(func.GetRandomRankEnemy(c.base), c.rank);
    }
    EXPECT_EQ(func.GetRandomRankEnemy(1), 1);  // no draw at all
    EXPECT_EQ(w.random.Remaining(), 0u);
    EXPECT_EQ(w.random.History().size(), 10u);
}

TEST(RandomFuncTest, MoneyDropsDrawFromTheRangeOfTheEnemysRarity) {
    struct Case { int32_t rank; RARITY rarity; int32_t a, b; };
    for (const Case c : {Case{1, RARITY::Common, 1, 10}, {3, RARITY::UnCommon, 16, 45}, {2, RARITY::Rare, 21, 40}}) {
        SCOPED_TRACE(c.rank);
        World w;
        // The draw comes back as the amount, so the lower bound serves as the scripted value, and
        // the history then shows the range asked for.
        w.random.Push(c.a);
        EXPECT_EQ(w.Func().GetMoneyDropOnEnemy(c.rank, c.rarity), c.a);
        EXPECT_EQ(w.random.History().at(0).a, c.a);
        EXPECT_EQ(w.random.History().at(0).b, c.b);
    }
    World w;
    // A special enemy pays a fixed sum: rank 4 gives 80 without a draw.
    EXPECT_EQ(w.Func().GetMoneyDropOnEnemy(4, RARITY::Special), 80);
    EXPECT_TRUE(w.random.History().empty());
}

TEST(RandomFuncTest, EventRoomsAreRestsThreeTimesInTen) {
    World w;
    w.random.Push({29, 30});
    const RandomFunc func = w.Func();
    EXPECT_EQ(func.GetRandomEventID(), Defs::RANDOM_EVENT_ID::Heal);
    EXPECT_EQ(func.GetRandomEventID(), Defs::RANDOM_EVENT_ID::Random);
}

TEST(RandomFuncTest, AShopDrawsTwiceItsSizeAndOffersOnlyTheDistinctNames) {
    World w;
    // Per candidate: rank shift (50 keeps rank 1), a, c, then the weighted pick.
    const std::vector<std::pair<int32_t, int32_t>> kinds = {
        {0, 0},   // skill slash
        {50, 0},  // item potion
        {70, 0},  // equipment sword
        {44, 14}, // skill flare (the uncommon one)
    };
    // Twelve candidates of four draws each, so the four kinds come round three times. Repeats are
    // drawn in full and then dropped without replacement, which leaves four goods where six were
    // asked for.
    for (int32_t i = 0; i < 12; ++i) {
        const auto& [c, pick] = kinds[static_cast<size_t>(i % 4)];
        w.random.Push({50, 0, c, pick});
    }
    const auto goods = w.Func().GetRandomObj(1, Defs::SHOP_OBJ_NUM, false);
    EXPECT_THAT(Names(goods), ElementsAre("slash", "potion", "sword", "flare"));
    EXPECT_EQ(w.random.Remaining(), 0u);
}

TEST(RandomFuncTest, ARepeatedNameKeepsTheFirstPlaceEvenWithAnotherRarity) {
    World w;
    w.items.ItemParameterList[1].NameEN = "potion";  // the rare elixir now shows the same name
    w.random.Push({50, 0, 50, 10});  // the rare one first
    w.random.Push({50, 0, 0, 0});    // skill slash
    w.random.Push({50, 0, 50, 0});   // the common potion
    w.random.Push({50, 0, 70, 0});   // sword
    // Four candidates for two places: potion, slash, potion again, sword. The second potion is
    // dropped, and sword comes after both places are filled.
    const auto goods = w.Func().GetRandomObj(1, 2, false);
    EXPECT_THAT(Names(goods), ElementsAre("potion", "slash"));
    EXPECT_EQ(goods[0]->GetRarity(), RARITY::Rare);
}

// A shop gives skills up to 44, items up to 64 and equipment above. A treasure puts relics in
// front at 0 to 4, so a 4 that means a skill in a shop is a relic there.
TEST(RandomFuncTest, ShopSharesSplitAt44And64AndOnlyTreasuresHoldRelics) {
    struct Case { int32_t c; bool treasure; const char* kind; };
    for (const Case c : {Case{44, false, "skill"}, {45, false, "item"}, {64, false, "item"}, {65, false, "equip"},
                         {0, false, "skill"}, {4, true, "relic"}, {5, true, "skill"}, {14, true, "skill"}}) {
        SCOPED_TRACE(c.c);
        World w;
        // With no relic open, the relic case would fall back to equipment.
        w.Open(RELICS::attackUp, RARITY::Common);
        w.random.Push({50, 0, c.c, 0});
        w.random.Push({50, 0, c.c, 0});
        const auto goods = w.Func().GetRandomObj(1, 1, c.treasure);
        const auto& obj = *goods.at(0);
        const std::string kind = dynamic_cast<const Skill*>(&obj) ? "skill"
                               : dynamic_cast<const Item*>(&obj)  ? "item"
                               : dynamic_cast<const Equip*>(&obj) ? "equip"
                                                                  : "relic";
        EXPECT_EQ(kind, c.kind);
    }
}

TEST(RandomFuncTest, TheRogueRelicRaisesTreasureRanksAndRelicShare) {
    World w;
    w.Own(RELICS::rogue);
    w.Open(RELICS::attackUp, RARITY::Common);
    // a = 74 raises the rank to 2; c = 14 is a relic for a rogue.
    w.random.Push({50, 74, 14, 0});
    // a = 75 keeps rank 1; c = 15 is a skill.
    w.random.Push({50, 75, 15, 0});
    // a = 0 raises the rank to 2: the rank-2 skill.
    for (int32_t i = 0; i < 4; ++i) w.random.Push({50, 0, 20, 0});
    // Three places take six candidates: one relic, one slash and four quakes, of which the first
    // is kept.
    const auto goods = w.Func().GetRandomObj(1, 3, true);
    EXPECT_THAT(Names(goods), ElementsAre("attackUp", "slash", "quake"));
    // A shop ignores the rogue relic but still makes the draw a.
    World shop;
    shop.Own(RELICS::rogue);
    // For a rogue's treasure an a of 0 would raise the rank to 2; slash shows that the shop stayed
    // at rank 1.
    shop.random.Push({50, 0, 10, 0});
    shop.random.Push({50, 0, 10, 0});
    EXPECT_THAT(Names(shop.Func().GetRandomObj(1, 1, false)), ElementsAre("slash"));
}

// Each candidate takes three draws here: rank by the good table, kind, pick. Draws 0 to 29 are a
// skill, 30 to 44 an item, 45 to 79 equipment and from 80 a relic.
TEST(RandomFuncTest, BetterTreasuresSplitThirtyFifteenThirtyFiveTwenty) {
    struct Case { int32_t c; const char* name; };
    for (const Case c : {Case{29, "slash"}, {30, "potion"}, {44, "potion"}, {45, "sword"}, {79, "sword"},
                         {80, "attackUp"}}) {
        SCOPED_TRACE(c.c);
        World w;
        w.Open(RELICS::attackUp, RARITY::Common);
        w.random.Push({40, c.c, 0, 40, c.c, 0});  // 40 keeps the base rank
        EXPECT_THAT(Names(w.Func().GetRandomObjGood(1, 1)), ElementsAre(c.name));
    }
}

TEST(RandomFuncTest, TheBossPrizeIsHalfEquipmentHalfRelics) {
    World w;
    w.Open(RELICS::attackUp, RARITY::Common);
    // Four candidates alternate 49 and 50, the two sides of the half: equipment, relic, then both
    // again as repeats.
    w.random.Push({40, 49, 0, 40, 50, 0, 40, 49, 0, 40, 50, 0});
    EXPECT_THAT(Names(w.Func().GetRandomObjGreat(1, 2)), ElementsAre("sword", "attackUp"));
}

TEST(RandomFuncTest, EventSkillsShiftTheRankOfEachCandidate) {
    World w;
    w.random.Push({0, 0, 50, 0});  // rank 2 quake, then rank 1 slash
    EXPECT_THAT(Names(w.Func().GetRandomSkills(1, 1)), ElementsAre("quake"));
    // The second candidate was drawn too, though the first already filled the single place.
    EXPECT_EQ(w.random.Remaining(), 0u);
}

// The draws are kind, rank shift and pick. Kind 20 is still an item and 21 a skill.
TEST(RandomFuncTest, TheBattleRewardIsASkillAboveTwentyAndItsRankShiftsAtNineAndNinetyOne) {
    struct Case { int32_t kind, r; const char* name; };
    for (const Case c : {Case{20, 50, "bomb"}, {21, 50, "quake"}, {21, 9, "quake"}, {20, 10, "bomb"},
                         {20, 91, "potion"}, {20, 90, "bomb"}}) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.r));
        World w;
        w.random.Push({c.kind, c.r, 0});
        // The base is 1 where the shift goes up, so 1 + 1 reaches rank 2. It is 2 elsewhere, so a
        // 91 falls to rank 1 and gives potion instead of bomb.
        const auto reward = w.Func().GetRewardActivated(c.r <= 9 ? 1 : 2);
        ASSERT_EQ(reward.size(), 1u);
        EXPECT_EQ(reward[0]->GetName(Defs::LANGUAGE::en), c.name);
    }
}

TEST(RandomFuncTest, TheElementalCurseIsOneOfThoseNotYetOwned) {
    World w;
    w.Own(RELICS::curse_fire);
    // With fire owned, ice is 0 and thunder 1, hence the bound of 2. The curses are Special in
    // this world, so this draw ignores the rule that keeps special relics out.
    w.random.Push(1);
    const RandomFunc func = w.Func();
    const auto curse = func.GetElementalCurseRelic(w.owned);
    ASSERT_NE(curse, nullptr);
    EXPECT_EQ(curse->GetRelicID(), RELICS::curse_thunder);
    EXPECT_EQ(w.random.History().at(0).b, 2);
    w.Own(RELICS::curse_ice);
    w.Own(RELICS::curse_thunder);
    EXPECT_EQ(func.GetElementalCurseRelic(w.owned), nullptr);
    EXPECT_EQ(w.random.History().size(), 1u);
}

TEST(RandomFuncTest, ARelicIsAvailableUnlessSpecialOrOwned) {
    World w;
    w.Open(RELICS::phoenix, RARITY::Rare);
    EXPECT_TRUE(RandomFunc::IsAvailableRelic(w.owned, w.relics.At(RELICS::phoenix)));
    EXPECT_FALSE(RandomFunc::IsAvailableRelic(w.owned, w.relics.At(RELICS::warrior)));
    w.Own(RELICS::phoenix);
    EXPECT_FALSE(RandomFunc::IsAvailableRelic(w.owned, w.relics.At(RELICS::phoenix)));
}

TEST(RandomFuncTest, RepeatsAreRecognisedByTheNameInTheCurrentLanguage) {
    World w;
    w.language = Defs::LANGUAGE::jp;
    w.items.ItemParameterList[1].Name = "potion-jp";  // same Japanese name, different English one
    // Potion and elixir come up in turn, four candidates in all. By English name they would be two
    // goods; by their Japanese name they are one.
    w.random.Push({50, 0, 50, 0, 50, 0, 50, 10, 50, 0, 50, 0, 50, 0, 50, 10});
    EXPECT_EQ(w.Func().GetRandomObj(1, 2, false).size(), 1u);
}

struct NoStatistics final : IRunStatisticsSink {
    void EnemyDefeated() override {}
    void DamageDealed(int32_t) override {}
    void DamageTaken(int32_t) override {}
    void BattleTurnPassed() override {}
    void DamageBlocked(int32_t) override {}
    void GoldEarned(int32_t) override {}
    void GoldUsed(int32_t) override {}
};

struct NoTrophies final : IAchievementComponent {
    void ProceedAchievement(Achievements, int32_t) override {}
    void CountUpStable() override {}
};

TEST(RandomFuncTest, AddingAnElementalCurseGivesThePlayerOneItDoesNotOwnUntilNoneIsLeft) {
    World w;
    NoStatistics statistics;
    NoTrophies trophies;
    PlayerManager players(statistics);
    PlayerObjManager objects(players, trophies);
    Player& player = players.GetPlayer();
    // The player's own relics count here; the world's owned list stays empty throughout.
    player.AddRelic(std::make_shared<Relic>(w.relics.At(RELICS::curse_ice)));
    const RandomFunc func = w.Func();
    w.random.Push({1, 0});
    func.AddElementalCurseRelic(player, objects);  // fire and thunder left: 1 is thunder
    func.AddElementalCurseRelic(player, objects);  // only fire left
    func.AddElementalCurseRelic(player, objects);  // none left: nothing drawn, nothing added
    std::vector<RELICS> owned;
    for (const auto& relic : player.GetCharacterRelics()) owned.push_back(relic->GetRelicID());
    EXPECT_THAT(owned, ElementsAre(RELICS::curse_ice, RELICS::curse_thunder, RELICS::curse_fire));
    EXPECT_EQ(w.random.History().size(), 2u);
    // The second draw was made even though fire was the only candidate left.
    EXPECT_EQ(w.random.History().at(1).b, 1);
}

}  // namespace
}  // namespace qb
