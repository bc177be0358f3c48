/*
 * Uses single items through the item manager of an ActivationWorld and checks the effects, HP,
 * draws and calls to the battle controller that each use leaves. Random draws are scripted: a test
 * queues them before the use, and an empty queue afterwards shows that all of them were taken. The
 * item's draws and the enemy's choice of attack come from two separate sources. Resistances go
 * into the enemy's record before StartBattle, while effects and HP are set on the characters after
 * it. The last test compares the battle's item table with the rules' table of sides.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/ActivationWorld.h"
#include "battle/ItemEffectTable.h"
#include "rules/InputWrongException.h"

namespace qb::test {
namespace {

using ::testing::ElementsAre;
using Defs::EFFECTS;
using Defs::ELEMENTS;

// One row of the item table with everything a use of it leaves behind. The accuracy of every item here
// is 100, so an item with an accuracy draw lands on any draw.
struct ItemCase {
    const char* name;
    // How the two parameters are read depends on the code: often an amount and a number of turns,
    // but for the oils p2 picks the element, and for the healing item it plays no part in the
    // result.
    int32_t type, p1, p2;
    // Each queued draw must be used up, so the length of the list also fixes how many draws the
    // code makes.
    std::vector<int32_t> draws;    // the item's own draws, in order
    const char* ending;            // the one call the use makes to the battle controller
    // May be null when the starting state needs no change; the test looks before calling, because
    // calling an empty std::function throws.
    std::function<void(ActivationWorld&)> before;
    // Called without a look, so every row has to supply it.
    std::function<void(ActivationWorld&)> check;
};

std::vector<ItemCase> ItemCases() {
    // The world starts with a player at 20 of 20 HP and 5 attack and an enemy at 50 HP, 50 attack
    // and 5 defence, and the expected values rest on that. The 20 damage item, for example, takes
    // 20 - 5 = 15 and leaves 35.
    return {
        {"heal", 1, 7, 0, {}, "CallItemAnime heal",
         [](auto& w) { w.player().characterStatus.SetHP(10); },
         [](auto& w) { EXPECT_EQ(w.player().GetHP(), 17); }},
        {"damage minus defence", 2, 20, 0, {}, "CallItemAnime fire", nullptr,
         [](auto& w) { EXPECT_EQ(w.enemy().GetHP(), 35); }},
        {"attack up", 3, 3, 2, {}, "CallItemAnime buff", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.player(), EFFECTS::attackUp, 3, 2)); }},
        {"defence up", 4, 3, 2, {}, "CallItemAnime buff", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.player(), EFFECTS::defenceUp, 3, 2)); }},
        {"attack up ratio", 5, 30, 3, {}, "CallItemAnime buff", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.player(), EFFECTS::attackUpRatio, 30, 3)); }},
        {"defence up ratio", 6, 50, 3, {}, "CallItemAnime buff", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.player(), EFFECTS::defenceUpRatio, 50, 3)); }},
        {"attack down", 7, 8, 3, {99}, "CallItemAnime debuff", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.enemy(), EFFECTS::attackDown, 8, 3)); }},
        {"defence down", 8, 8, 3, {99}, "CallItemAnime debuff", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.enemy(), EFFECTS::defenceDown, 8, 3)); }},
        {"attack down ratio", 9, 30, 3, {0}, "CallItemAnime debuff", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.enemy(), EFFECTS::attackDownRatio, 30, 3)); }},
        {"defence down ratio", 10, 40, 3, {0}, "CallItemAnime debuff", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.enemy(), EFFECTS::defenceDownRatio, 40, 3)); }},
        {"poison", 11, 0, 4, {0, 127, 127, 99}, "CallItemAnime debuff", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.enemy(), EFFECTS::poison, 0, 4)); }},
        {"paralyze, no accuracy draw", 12, 0, 1, {127, 127, 99}, "CallItemAnime debuff", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.enemy(), EFFECTS::paralyze, 0, 1)); }},
        {"darkness", 13, 30, 3, {0, 0, 0, 0}, "CallItemAnime debuff", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.enemy(), EFFECTS::darkness, 30, 3)); }},
        {"fire oil", 14, 6, 0, {}, "RefleshData", nullptr,
         [](auto& w) {
             // One oil gives two effects, more attack and an element on hit, and both last a
             // single turn. The attack comes from p1, while p2 chooses the element: 0 fire, 1 ice,
             // 2 thunder.
             EXPECT_TRUE(HasEffect(w.player(), EFFECTS::attackUp, 6, 1));
             EXPECT_TRUE(HasEffect(w.player(), EFFECTS::onHitFire, 0, 1));
         }},
        {"ice oil", 14, 6, 1, {}, "RefleshData", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.player(), EFFECTS::onHitIce, 0, 1)); }},
        {"thunder oil", 14, 14, 2, {}, "RefleshData", nullptr,
         [](auto& w) {
             EXPECT_TRUE(HasEffect(w.player(), EFFECTS::attackUp, 14, 1));
             EXPECT_TRUE(HasEffect(w.player(), EFFECTS::onHitThunder, 0, 1));
         }},
        {"dodge", 15, 30, 3, {}, "CallItemAnime buff", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.player(), EFFECTS::dodgeUp, 30, 3)); }},
        {"drain", 16, 50, 3, {}, "CallItemAnime buff", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.player(), EFFECTS::drain, 50, 3)); }},
        {"regist fire", 17, 1, 5, {}, "CallItemAnime buff", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.player(), EFFECTS::registFire, 1, 5)); }},
        {"silence, re-choice of a silence-unusable attack", 18, 0, 3, {89}, "RefleshData", nullptr,
         [](auto& w) {
             // Silence makes the enemy choose again when its planned attack cannot be used
             // silenced. That choice draws from the enemy's own source, where the test has queued
             // a 0, and gives Heal.
             EXPECT_TRUE(HasEffect(w.enemy(), EFFECTS::silence, 0, 3));
             EXPECT_EQ(w.enemy().NextAttack().ID, static_cast<int32_t>(Defs::ATTACKS::Heal));
         }},
        {"regist ice", 19, 1, 5, {}, "CallItemAnime buff", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.player(), EFFECTS::registIce, 1, 5)); }},
        {"regist thunder", 20, 1, 5, {}, "CallItemAnime buff", nullptr,
         [](auto& w) { EXPECT_TRUE(HasEffect(w.player(), EFFECTS::registThunder, 1, 5)); }},
        {"block both", 21, 0, 3, {}, "CallItemAnime buff", nullptr,
         [](auto& w) {
             // One use adds two separate effects with the same duration, so each can be looked up
             // and run out by itself.
             EXPECT_TRUE(HasEffect(w.player(), EFFECTS::BlockBadStatus, 0, 3));
             EXPECT_TRUE(HasEffect(w.player(), EFFECTS::BlockDebuffs, 0, 3));
         }},
        {"chaos, all five land", 22, 20, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "CallItemAnime debuff",
         nullptr,
         [](auto& w) {
             // Fifteen draws are queued for five effects, three for each, and none for accuracy.
             // All five carry the same amount of 20 and time of 3.
             for (const EFFECTS t : {EFFECTS::darkness, EFFECTS::poison, EFFECTS::silence, EFFECTS::attackDownRatio,
                                     EFFECTS::defenceDownRatio})
                 EXPECT_TRUE(HasEffect(w.enemy(), t, 20, 3)) << Defs::ToString(t);
         }},
        {"panacea", 23, 0, 0, {}, "CallItemAnime heal",
         [](auto& w) {
             // Two harmful effects and one helpful one, to show that the cure tells them apart.
             w.player().characterStatus.SetHP(10);
             w.player().AddSkillEffect(Effect(EFFECTS::poison, 0, 3));
             w.player().AddSkillEffect(Effect(EFFECTS::attackDown, 2, 3));
             w.player().AddSkillEffect(Effect(EFFECTS::attackUp, 2, 3));
         },
         [](auto& w) {
             // It heals 2 although both parameters are 0, and of the three effects only the
             // helpful one is left.
             EXPECT_EQ(w.player().GetHP(), 12);
             EXPECT_EQ(w.player().GetEffects().size(), 1u);
             EXPECT_TRUE(HasEffect(w.player(), EFFECTS::attackUp, 2, 3));
         }},
        {"plunder", 24, 30, 3, {}, "CallItemAnime buff", nullptr,
         [](auto& w) {
             // The amount is a share of the enemy's attack: 30 percent of 50 is 15, which leaves
             // the enemy 35 and gives the player the same 15.
             EXPECT_EQ(w.enemy().GetAtk(), 35);
             EXPECT_TRUE(HasEffect(w.player(), EFFECTS::attackUp, 15, 3));
         }},
        {"prism", 25, 1, 4, {}, "CallItemAnime buff", nullptr,
         [](auto& w) {
             for (const EFFECTS t : {EFFECTS::registFire, EFFECTS::registIce, EFFECTS::registThunder})
                 EXPECT_TRUE(HasEffect(w.player(), t, 1, 4)) << Defs::ToString(t);
         }},
        {"dispel", 26, 0, 0, {}, "CallItemAnime debuff",
         [](auto& w) {
             // The mirror of the cure: helpful effects are taken from the enemy, and the harmful
             // one must survive.
             w.enemy().AddSkillEffect(Effect(EFFECTS::attackUp, 5, 3));
             w.enemy().AddSkillEffect(Effect(EFFECTS::immortal, 0, 3));
             w.enemy().AddSkillEffect(Effect(EFFECTS::attackDown, 5, 3));
         },
         [](auto& w) {
             EXPECT_EQ(w.enemy().GetEffects().size(), 1u);
             EXPECT_TRUE(HasEffect(w.enemy(), EFFECTS::attackDown, 5, 3));
         }},
        {"hero's draught on 40 maximum HP heals 12", 27, 30, 3, {}, "CallItemAnime buff",
         [](auto& w) {
             // A maximum of 40 tells a share from a fixed amount: 30 percent of 40 is 12, so 10
             // becomes 22.
             w.player().characterStatus.SetHPMax(40);
             w.player().characterStatus.SetHP(10);
         },
         [](auto& w) {
             // p1 serves three times here, as the share healed and as the ratio of both effects.
             EXPECT_EQ(w.player().GetHP(), 22);
             EXPECT_TRUE(HasEffect(w.player(), EFFECTS::attackUpRatio, 30, 3));
             EXPECT_TRUE(HasEffect(w.player(), EFFECTS::defenceUpRatio, 30, 3));
         }},
        {"last elixir", 28, 0, 0, {}, "CallItemAnime heal",
         [](auto& w) {
             w.player().characterStatus.SetHP(1);
             w.player().AddSkillEffect(Effect(EFFECTS::Topple, 0, 3));
             w.player().AddSkillEffect(Effect(EFFECTS::weakenFire, 1, 3));
         },
         [](auto& w) {
             // HP goes from 1 to the full 20 and both harmful effects are gone, with parameters of
             // 0.
             EXPECT_EQ(w.player().GetHP(), 20);
             EXPECT_TRUE(w.player().GetEffects().empty());
         }},
        {"life fruit", 50, 5, 0, {}, "CallItemAnime heal", [](auto& w) { w.player().characterStatus.SetHP(12); },
         [](auto& w) {
             // The 5 is added to the maximum and to the current HP alike: 20 becomes 25 and 12
             // becomes 17, so the player is not filled up.
             EXPECT_EQ(w.player().GetHPMax(), 25);
             EXPECT_EQ(w.player().GetHP(), 17);
         }},
        {"unknown code 29", 29, 5, 5, {}, "RefleshData", nullptr,
         [](auto& w) {
             // A code without a row has no effect on either side, yet the use still ends with a
             // refresh and consumes the item.
             EXPECT_TRUE(w.player().GetEffects().empty());
             EXPECT_EQ(w.enemy().GetEffects().size(), 0u);
         }},
        {"unknown code 0", 0, 5, 5, {}, "RefleshData", nullptr, [](auto& w) { EXPECT_EQ(w.player().GetHP(), 20); }},
    };
}

TEST(ItemActivationManagerTest, EveryEffectCodeDrawsInItsOrderActsAndEndsWithItsAnimationOrARefresh) {
    // Each row gets a new world, so effects, calls and leftover draws cannot pass from one row to
    // the next. The vector returned by ItemCases lives until the loop ends, which keeps the
    // references valid.
    for (const ItemCase& c : ItemCases()) {
        SCOPED_TRACE(c.name);
        ActivationWorld w;
        w.StartBattle();
        // Queued for every row, but only taken if a re-choice happens, so this source is not
        // checked for leftovers.
        w.enemyRandom.Push(0);  // a re-choice of the enemy's attack, should a silence cause one
        // Runs after StartBattle because several rows change the enemy, which must already be
        // there.
        if (c.before) c.before(w);
        const auto item = w.GiveItem(c.type, c.p1, c.p2, 100);
        for (const int32_t d : c.draws) w.random.Push(d);

        w.itemManager.ProcessActivatedEffect(item);

        // Exactly one call is allowed: an animation, or a bare refresh when there is none, but not
        // both.
        EXPECT_THAT(w.battle.calls, ElementsAre(c.ending));
        EXPECT_EQ(w.random.Remaining(), 0u);
        EXPECT_FALSE(w.player().GetItem(0)->IsValid()) << "the item is consumed";
        c.check(w);
    }
}

// Poison and darkness first take an accuracy draw and then fail at their first resistance draw,
// which makes two. Paralyze has no accuracy draw, so it stops after one. The resisted mark is
// still shown, unlike after a missed accuracy draw.
TEST(ItemActivationManagerTest, TheDrawsOfAResistedTryStopAtTheFirstThatFailsAndShowTheResistedMark) {
    struct Case { const char* name; int32_t type; std::vector<int32_t> draws; EFFECTS effect; };
    for (const Case& c : {Case{"poison, immune", 11, {0, 0}, EFFECTS::poison},
                          Case{"paralyze, immune: never lands", 12, {0}, EFFECTS::paralyze},
                          Case{"darkness, immune", 13, {0, 0}, EFFECTS::darkness}}) {
        SCOPED_TRACE(c.name);
        ActivationWorld w;
        w.enemyRecord.RegistStrength_Poison = Defs::REGIST_STRENGTH::Immune;
        w.enemyRecord.RegistStrength_Paralyze = Defs::REGIST_STRENGTH::Immune;
        w.enemyRecord.RegistStrength_Darkness = Defs::REGIST_STRENGTH::Immune;
        w.StartBattle();
        const auto item = w.GiveItem(c.type, 0, 3, 100);
        for (const int32_t d : c.draws) w.random.Push(d);
        w.itemManager.ProcessActivatedEffect(item);
        EXPECT_THAT(w.battle.calls, ElementsAre("CallItemAnime debuff resisted"));
        EXPECT_FALSE(w.enemy().IsEffect(c.effect));
        EXPECT_EQ(w.random.Remaining(), 0u);
    }
}

// Three draws for darkness, one for the failed poison and nine for the other three make 13. If the
// chain stopped at the failure, nine would be left in the queue.
TEST(ItemActivationManagerTest, ChaosTriesAllFiveEvenAfterOneFailsAndShowsResistedUnlessAllLanded) {
    ActivationWorld w;
    w.enemyRecord.RegistStrength_Poison = Defs::REGIST_STRENGTH::Immune;
    w.StartBattle();
    w.enemyRandom.Push(0);  // the silence makes the enemy re-choose
    const auto item = w.GiveItem(22, 20, 3);
    // darkness lands (3 draws), poison fails at its first draw, the last three land (3 draws each)
    w.random.Push({0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    w.itemManager.ProcessActivatedEffect(item);
    EXPECT_THAT(w.battle.calls, ElementsAre("CallItemAnime debuff resisted"));
    EXPECT_TRUE(w.enemy().IsEffect(EFFECTS::darkness));
    EXPECT_FALSE(w.enemy().IsEffect(EFFECTS::poison));
    EXPECT_TRUE(w.enemy().IsEffect(EFFECTS::defenceDownRatio));
    EXPECT_EQ(w.random.Remaining(), 0u);
}

// An item lands when its draw is below its accuracy: 84 is below 85 and lands, 85 is not and
// misses. So an accuracy of 0 misses even on a draw of 0, and 100 lands on 99.
TEST(ItemActivationManagerTest, AFailedAccuracyDrawAppliesNothingShowsNothingAndStillConsumesTheItem) {
    struct Case { int32_t accuracy, draw; bool lands; };
    // Only the first element names its type; the list's element type is deduced from it and the
    // other braces convert to it.
    for (const Case c : {Case{100, 99, true}, {0, 0, false}, {85, 84, true}, {85, 85, false}}) {
        SCOPED_TRACE(c.draw);
        ActivationWorld w;
        w.StartBattle();
        const auto item = w.GiveItem(9, 30, 3, c.accuracy);
        w.random.Push(c.draw);
        w.itemManager.ProcessActivatedEffect(item);
        EXPECT_EQ(w.enemy().IsEffect(EFFECTS::attackDownRatio), c.lands);
        EXPECT_THAT(w.battle.calls, ElementsAre(c.lands ? "CallItemAnime debuff" : "RefleshData"));
        EXPECT_FALSE(w.player().GetItem(0)->IsValid());
        // The bound asked of the random source is checked too, since the scripted value alone
        // would not show a changed range.
        EXPECT_EQ(w.random.History().at(0).b, 100);
    }
}

// Against 5 defence, weakness to fire doubles the 20 before defence is taken off: 40 - 5 = 35,
// leaving 15. An immune enemy keeps all 50. Penetration skips the defence, so the full 20 comes
// off and 30 is left.
TEST(ItemActivationManagerTest, DamageItemsMeetTheEnemysElementResistanceAndPenetrationIgnoresDefence) {
    struct Case { std::vector<ELEMENTS> elements; Defs::REGIST_STRENGTH fire; int32_t hpLeft; };
    for (const Case& c : {Case{{ELEMENTS::FIRE}, Defs::REGIST_STRENGTH::Weak, 15},
                          Case{{ELEMENTS::FIRE}, Defs::REGIST_STRENGTH::Immune, 50},
                          Case{{ELEMENTS::PENETRATION}, Defs::REGIST_STRENGTH::Middle, 30}}) {
        SCOPED_TRACE(c.hpLeft);
        ActivationWorld w;
        w.enemyRecord.RegistStrength_Fire = c.fire;
        w.StartBattle();
        w.itemManager.ProcessActivatedEffect(w.GiveItem(2, 20, 0, 100, c.elements));
        EXPECT_EQ(w.enemy().GetHP(), c.hpLeft);
    }
}

// The draw of 0 passes the accuracy of 90 in both passes, so the outcome depends on the enemy's
// state alone: its immunity is not consulted for silence, while the blocking effect does keep it
// out.
TEST(ItemActivationManagerTest, SilenceLandsOnASilenceImmuneEnemyButNotThroughBlockBadStatus) {
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked);
        ActivationWorld w;
        w.enemyRecord.RegistStrength_Silence = Defs::REGIST_STRENGTH::Immune;
        w.StartBattle();
        if (blocked) w.enemy().AddSkillEffect(Effect(EFFECTS::BlockBadStatus, 0, 3));
        w.enemyRandom.Push(0);  // the silence still passes through and the enemy re-chooses
        w.random.Push(0);
        w.itemManager.ProcessActivatedEffect(w.GiveItem(18, 0, 3, 90));
        EXPECT_EQ(w.enemy().IsEffect(EFFECTS::silence), !blocked);
    }
}

// Equal effects add up instead of replacing each other: 5 + 3 + 3 = 11. Both have a time of 1, so
// a single turn end removes them together and the attack is 5 again.
TEST(ItemActivationManagerTest, TwoAttackItemsInOneTurnBothCountAndLastOneTurnEnd) {
    ActivationWorld w;
    w.StartBattle();
    w.itemManager.ProcessActivatedEffect(w.GiveItem(3, 3, 1));
    w.itemManager.ProcessActivatedEffect(w.GiveItem(3, 3, 1));
    EXPECT_EQ(w.player().GetAtk(), 11);
    w.player().RefleshTurn();
    EXPECT_EQ(w.player().GetAtk(), 5);
}

// Code 99 is told apart by the item's identifier, and 9 and 17 do the same thing. The first skill
// has 1 of 3 uses left and stops at its maximum of 3; the second has 0 of 10 and comes to 5.
TEST(ItemActivationManagerTest, TheSkillRestoringItemsGiveEverySkillFiveUsesUpToItsMaximum) {
    for (const int32_t id : {9, 17}) {
        SCOPED_TRACE(id);
        ActivationWorld w;
        const auto a = w.GiveSkill(0);  // 3 uses
        const auto b = w.GiveSkill(1);  // 10 uses
        a->CountTimesOfUse();
        a->CountTimesOfUse();
        for (int32_t i = 0; i < 10; ++i) b->CountTimesOfUse();
        w.itemManager.ProcessActivatedEffect(w.GiveItem(99, 0, 0, 100, {}, id));
        EXPECT_EQ(a->GetTimesOfUse(), 3);
        EXPECT_EQ(b->GetTimesOfUse(), 5);
        EXPECT_THAT(w.battle.calls, ElementsAre("RefleshData"));
    }
}

// Identifier 12 has no action under code 99. The skill stays at 2 of its 3 uses, a line goes to
// the log, and the item is consumed all the same.
TEST(ItemActivationManagerTest, AnotherParticularItemOnlyWritesItsLine) {
    ActivationWorld w;
    const auto skill = w.GiveSkill(0);
    skill->CountTimesOfUse();
    w.itemManager.ProcessActivatedEffect(w.GiveItem(99, 0, 0, 100, {}, 12));
    EXPECT_EQ(skill->GetTimesOfUse(), 2);
    EXPECT_TRUE(w.log.Contains("No Method Defined"));
    EXPECT_FALSE(w.player().GetItem(0)->IsValid());
}

// A heal needs no enemy and works here, from 5 to 15. An item that touches the enemy must throw
// before it draws, calls the controller or uses up the item, so that a refused use leaves no
// trace.
TEST(ItemActivationManagerTest, OutsideABattlePlayerItemsWorkAndEnemyItemsAreRefusedWithoutBeingConsumed) {
    ActivationWorld w;  // no battle: the controller has no enemy
    w.player().characterStatus.SetHP(5);
    w.itemManager.ProcessActivatedEffect(w.GiveItem(1, 10));
    EXPECT_EQ(w.player().GetHP(), 15);

    // Walks the table itself instead of a fixed list, so a new row that touches the enemy is
    // covered as soon as it is added.
    for (const auto& row : ItemEffectRows()) {
        if (!row.TouchesEnemy()) continue;
        SCOPED_TRACE(row.effectType);
        ActivationWorld fresh;
        const auto bomb = fresh.GiveItem(row.effectType, 15);
        EXPECT_THROW(fresh.itemManager.ProcessActivatedEffect(bomb), InputWrongException);
        EXPECT_TRUE(fresh.player().GetItem(0)->IsValid());
        EXPECT_EQ(fresh.random.History().size(), 0u);
        EXPECT_TRUE(fresh.battle.calls.empty());
    }
}

// No item was given, so the first slot holds one that is not valid, and the use throws before
// reaching the controller.
TEST(ItemActivationManagerTest, AnEmptyItemIsRefused) {
    ActivationWorld w;
    EXPECT_THROW(w.itemManager.ProcessActivatedEffect(w.player().GetItem(0)), InputWrongException);
    EXPECT_TRUE(w.battle.calls.empty());
}

// Identifiers may repeat in the list, and the earlier record wins. An identifier that is not in
// the list gives null, so a caller has to check the result, as the assertion does before the name
// is read.
TEST(ItemActivationManagerTest, FetchDataFindsTheFirstRecordWithTheIdentifier) {
    ActivationWorld w;
    ActivationParameter a, b, c;
    a.ID = 1;
    b.ID = 2;
    b.Name = "first two";
    c.ID = 2;
    c.Name = "second two";
    w.items.ItemParameterList = {a, b, c};
    ASSERT_NE(w.itemManager.FetchData(2), nullptr);
    EXPECT_EQ(w.itemManager.FetchData(2)->Name, "first two");
    EXPECT_EQ(w.itemManager.FetchData(24), nullptr);
}

// The sides of the effects are the rules' one table: it names a side for exactly the codes the battle
// has a row for.
TEST(ItemEffectTableTest, TheRulesTableOfSidesNamesExactlyTheBattlesCodes) {
    // First direction: every code with a row has a side.
    for (const auto& row : ItemEffectRows()) {
        SCOPED_TRACE(row.effectType);
        EXPECT_TRUE(ItemEffectTargetOf(row.effectType).has_value());
    }
    // Other direction: a code without a row has no side. The range runs past both ends of the
    // codes used above and takes in the gaps between them, such as 0 and 29.
    for (int32_t code = -1; code <= 100; ++code)
        if (FindItemEffectRow(code) == nullptr) {
            EXPECT_EQ(ItemEffectTargetOf(code), std::nullopt) << code;
        }
}

}  // namespace
}  // namespace qb::test
