/*
 * Runs event choices against a scripted world and compares everything they tell and do with a
 * table of expected results. A Row names the event, the adventurer's state, the random draws and
 * the button; RunRow builds a new world from it, shows the event, pushes the button and checks the
 * text, the stats, the recorded calls and the draws. Two tests feed their tables through RunRow.
 * The last two work with the world directly, to check which object a choice hands over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

#include "events/EventBossDefeated.h"
#include "events/EventChallengeMimic.h"
#include "events/EventCursedSkull.h"
#include "events/EventDisenchant.h"
#include "events/EventElemental.h"
#include "events/EventFixtures.h"
#include "events/EventFountain.h"
#include "events/EventGuardian.h"
#include "events/EventHeal.h"
#include "events/EventInspiration.h"
#include "events/EventLastBossSecondForm.h"
#include "events/EventMoneyGet.h"
#include "events/EventRustyTreasure.h"
#include "events/EventStoneFallTrap.h"
#include "events/EventTreasurePoison.h"
#include "events/EventUnbush.h"
#include "events/ChoiceUnbush.h"
#include "player/Item.h"

namespace qb {
namespace {

using Defs::DIFFICULTY_TYPE;
using Defs::JOB_TYPE;
using Defs::RELICS;
using Strings = std::vector<std::string>;

using MakeEvent = std::function<std::shared_ptr<IEvent>(const EventContext&)>;
// Each instance matches the MakeEvent signature, so a table row can name an event type without
// building it. The event is made later, inside RunRow, with the context of that row's own world.
template <class E>
std::shared_ptr<IEvent> Make(const EventContext& context) {
    return std::make_shared<E>(context);
}

// The adventurer when the event opens.
struct Setup {
    // Rows fill this struct with designated initializers, which C++ accepts only in declaration
    // order, so moving a field can break the tables. A field that a row leaves out keeps the
    // default given here.
    JOB_TYPE job = JOB_TYPE::tourist;
    DIFFICULTY_TYPE difficulty = DIFFICULTY_TYPE::hard;
    // Any value above 0 also makes RunRow use the maniac difficulty, whatever the difficulty field
    // says.
    int32_t maniacLevel = 0;  // 7 switches on the harsher events
    // The current HP does not follow the maximum: a row that changes hpMax alone still starts at
    // 100 HP, which is why the 150 HP row sets both.
    int32_t hpMax = 100, hp = 100, atk = 5, def = 1, gold = 100;
    // There is room for two relics, given to the player in this order. The same relic may fill
    // both places, as in the row for full poison immunity.
    std::array<std::optional<RELICS>, 2> relics = {};  // held before the event
};

// The adventurer after the push; an unpushable button leaves the setup as it was.
struct After {
    // Attack power is not among the results, so RunRow does not compare it after the push.
    int32_t hpMax, hp, def, gold;
};

// The tables fill these fields by position, so a new field belongs at the end with a default; put
// anywhere else, it would shift the values of existing rows.
struct Row {
    const char* label;
    MakeEvent make;
    int32_t rank;
    Setup setup;
    // The list has to be complete: RunRow compares its length with the number of draws really
    // made, so an empty list states that the event draws nothing.
    Strings draws;  // scripted draws as "value in [a,b)", in the order made
    int32_t button;
    bool pushable;
    // The text is compared before the push and for unpushable buttons too, so it has to be right
    // even when the choice cannot be taken.
    std::string desc;  // English
    After after;
    // Calls made while the event is being shown are cleared first, so this holds only what the
    // push causes, in order. An unpushable button expects an empty list.
    Strings calls;     // hand-over calls after the push
    // Left empty, this and the enemies list still make a claim, namely that no such call was
    // recorded. Neither record is cleared before the push, so calls made while the event is being
    // shown count as well.
    Strings prizes = {};
    Strings enemies = {};
    // Unlike the lists above, leaving this out skips the check. An empty vector is a real
    // expectation: the player must hold no relics, as after a lifted curse.
    std::optional<std::vector<RELICS>> relicsAfter = std::nullopt;
};

// "v [a,b)" -> the scripted value and the range it must be drawn from.
struct Draw { int32_t value, a, b; };
// Splits a text such as "30 [30,80)" into value 30, a = 30 and b = 80. Reading stops at the first
// part that does not fit, and the fields from there on stay 0.
Draw ParseDraw(const std::string& text) {
    Draw d{};
    std::sscanf(text.c_str(), "%d [%d,%d)", &d.value, &d.a, &d.b);  // NOLINT
    return d;
}

// Keeps the order held and any duplicates, so comparing the result with a list checks all of these
// at once.
std::vector<RELICS> RelicIds(const Player& p) {
    std::vector<RELICS> ids;
    for (const auto& r : p.GetCharacterRelics()) ids.push_back(r->GetRelicID());
    return ids;
}

// Plays one row from setup to result. A failed ASSERT leaves only this function, so the tables'
// loops go on with the next row, and the trace puts the row's label into each failure message.
void RunRow(const Row& row) {
    SCOPED_TRACE(row.label);
    const Setup& s = row.setup;
    test::EventWorld world(s.job, s.maniacLevel > 0 ? DIFFICULTY_TYPE::maniac : s.difficulty, s.maniacLevel);
    world.SetStats(s.hpMax, s.hp, s.atk, s.def);
    world.SetMoney(s.gold);
    for (const auto& r : s.relics)
        if (r) world.GiveRelic(*r);
    // The draws are queued before the event is shown because some are used up that early: the gold
    // event already tells "Gain 30 Gold" before its button is pushed. The parsed ranges are kept
    // for the comparison at the end.
    std::vector<Draw> draws;
    for (const auto& text : row.draws) {
        draws.push_back(ParseDraw(text));
        world.pw.random.Push(draws.back().value);
    }

    world.manager.ShowEvent(row.make(world.context()), row.rank);
    ASSERT_TRUE(world.window.IsOpen());
    EXPECT_EQ(world.Button(row.button).pushable, row.pushable);
    EXPECT_EQ(world.Button(row.button).choiceDesc, row.desc);
    // Drops what showing the event recorded, so the comparison below sees only the calls that
    // follow from the push.
    world.game.calls.clear();

    // Push reports whether the button took effect. For an unpushable button it must return false,
    // and the checks below then show that the stats did not change.
    EXPECT_EQ(world.Push(row.button), row.pushable);
    const Player& p = world.player();
    EXPECT_EQ(p.GetHPMax(), row.after.hpMax);
    EXPECT_EQ(p.GetHP(), row.after.hp);
    EXPECT_EQ(p.characterStatus.GetDEF(), row.after.def);
    EXPECT_EQ(p.GetMoney(), row.after.gold);
    EXPECT_EQ(world.game.calls, row.calls);
    EXPECT_EQ(world.prizes.calls, row.prizes);
    EXPECT_EQ(world.enemies.calls, row.enemies);
    if (row.relicsAfter) { EXPECT_EQ(RelicIds(p), *row.relicsAfter); }
    // Only rewards that came from a recorded prize draw can be compared this way. The well's
    // potion is offered without one, so its row skips this check and a separate test looks at the
    // item.
    if (!row.prizes.empty() && !row.calls.empty() && row.calls.back() == "reward") {
        EXPECT_EQ(world.game.rewards, world.prizes.last);  // the drawn list itself is offered
    }
    // Every scripted draw was made, from its range, in order.
    ASSERT_EQ(world.pw.random.History().size(), draws.size());
    // The lengths were found equal just above, so the index is valid for both lists. Comparing the
    // ranges catches a wrong chance or rank formula that the scripted value alone would hide.
    for (size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ(world.pw.random.History()[i].a, draws[i].a) << i;
        EXPECT_EQ(world.pw.random.History()[i].b, draws[i].b) << i;
    }
    // A successful push closes the event window, while a refused one leaves it open for another
    // choice.
    EXPECT_EQ(world.window.IsOpen(), !row.pushable);
}

// Serves the rows that need nothing but the maniac level; rows that change more spell out
// maniacLevel = 7 themselves.
const Setup Maniac7{.maniacLevel = 7};

// Many rows come in pairs around a limit. Prying the chest costs 10 damage and must leave at least
// 1 HP, so 11 HP may and 10 may not; the stones are instead capped, so 10 HP lose 9. A draw
// succeeds when it is below the chance: with 80 percent, 79 brings the gift and 80 does not.
TEST(ChoiceBaseTest, PoolChoicesPayCostAndHandOverAsTheyTell) {
    // Some expected numbers worked out: gold at rank 1 is drawn from 15 * 2 = 30 up to but not
    // including 40 * 2 = 80, and at rank 4 from 75 up to 200, so 199 is the most it can give. The
    // 80 poison damage falls to 40 with one resistance relic and to 0 with two. The rogue row
    // still scripts a draw of 0, which would be a mimic for others, so the draw is made even
    // though its result is overruled.
    const Row rows[] = {
        // The pile of gold: from 15 to 40 gold per step of (rank + 1).
        {"gold at rank 1", Make<EventMoneyGet>, 1, {}, {"30 [30,80)"}, 0, true, "Gain 30 Gold", {100, 100, 1, 130},
         {"move"}},
        {"gold at rank 4", Make<EventMoneyGet>, 4, {}, {"199 [75,200)"}, 0, true, "Gain 199 Gold",
         {100, 100, 1, 299}, {"move"}},
        // The golden skull.
        {"skull taken", Make<EventCursedSkull>, 3, {}, {}, 0, true, "Get 300 gold and Cursed Skull.",
         {100, 100, 1, 400}, {"move"}, {}, {}, std::vector{RELICS::cursed_skull}},
        {"skull taken, maniac", Make<EventCursedSkull>, 3, Maniac7, {}, 0, true, "Get 500 gold and Cursed Skull.",
         {100, 100, 1, 600}, {"move"}, {}, {}, std::vector{RELICS::cursed_skull}},
        {"skull left", Make<EventCursedSkull>, 3, {}, {}, 1, true, "", {100, 100, 1, 100}, {"move"}, {}, {},
         std::vector<RELICS>{}},
        // The rusted chest.
        {"pried open", Make<EventRustyTreasure>, 2, {}, {}, 1, true, "Instead of taking 10 damage, you get a treasure.",
         {100, 90, 1, 100}, {"reward"}, {"good 2 1"}},
        {"pried open at 11 HP", Make<EventRustyTreasure>, 2, {.hp = 11}, {}, 1, true,
         "Instead of taking 10 damage, you get a treasure.", {100, 1, 1, 100}, {"reward"}, {"good 2 1"}},
        {"too weak to pry at 10 HP", Make<EventRustyTreasure>, 2, {.hp = 10}, {}, 1, false,
         "Instead of taking 10 damage, you get a treasure.", {100, 10, 1, 100}, {}},
        {"sword at ATK 16", Make<EventRustyTreasure>, 2, {.atk = 16}, {}, 2, true,
         "If your attack power is 16 or more, you get a treasure.", {100, 100, 1, 100}, {"reward"}, {"good 2 1"}},
        {"sword at ATK 15", Make<EventRustyTreasure>, 2, {.atk = 15}, {}, 2, false,
         "If your attack power is 16 or more, you get a treasure.", {100, 100, 1, 100}, {}},
        {"rusted chest left", Make<EventRustyTreasure>, 2, {}, {}, 0, true, "", {100, 100, 1, 100}, {"move"}},
        // The falling stones.
        {"stones on the head", Make<EventStoneFallTrap>, 3, {}, {}, 0, true,
         "Instead of taking 15 damage, your defense is increased by 3", {100, 85, 4, 100}, {"move"}},
        {"stones on the head, maniac", Make<EventStoneFallTrap>, 3, Maniac7, {}, 0, true,
         "Instead of taking 21 damage, your defense is increased by 3", {100, 79, 4, 100}, {"move"}},
        {"stones capped at 10 HP", Make<EventStoneFallTrap>, 3, {.hp = 10}, {}, 0, true,
         "Instead of taking 9 damage, your defense is increased by 3", {100, 1, 4, 100}, {"move"}},
        {"stones at 1 HP", Make<EventStoneFallTrap>, 3, {.hp = 1}, {}, 0, true, "Your defense is increased by 3",
         {100, 1, 4, 100}, {"move"}},
        {"stones blocked at DEF 15", Make<EventStoneFallTrap>, 3, {.def = 15}, {}, 1, true,
         "If your defense is 15 or more, your defense is increased by 3.", {100, 100, 18, 100}, {"move"}},
        {"stones not blocked at DEF 14", Make<EventStoneFallTrap>, 3, {.def = 14}, {}, 1, false,
         "If your defense is 15 or more, your defense is increased by 3.", {100, 100, 14, 100}, {}},
        // The treasure guardian: an enemy one rank up that keeps the room's rank.
        {"guardian fought, hard", Make<EventGuardian>, 3, {}, {}, 1, true,
         "Dangarous: Fight against Enemy1, and you get a treasure.", {100, 100, 1, 100}, {"reserve", "battle"}, {},
         {"random 4 other 3"}},
        {"guardian fought, normal", Make<EventGuardian>, 3, {.difficulty = DIFFICULTY_TYPE::normal}, {}, 1, true,
         "Dangarous: Fight against Enemy1, and you get a treasure.", {100, 100, 1, 100}, {"reserve", "battle"}, {},
         {"random 4 normal 3"}},
        {"guardian left", Make<EventGuardian>, 3, {}, {}, 0, true, "", {100, 100, 1, 100}, {"move"}, {},
         {"random 4 other 3"}},
        // The sorcerer.
        {"curse lifted", Make<EventDisenchant>, 3, {.gold = 250, .relics = {RELICS::cursed_skull}}, {}, 1, true,
         "Lose Cursed Skull and you pay 200 gold.", {100, 100, 1, 50}, {"move"}, {}, {}, std::vector<RELICS>{}},
        {"curse lifted, maniac", Make<EventDisenchant>, 3,
         {.maniacLevel = 7, .gold = 600, .relics = {RELICS::cursed_skull, RELICS::attackUp}}, {}, 1, true,
         "Lose Cursed Skull and you pay 500 gold.", {100, 100, 1, 100}, {"move"}, {}, {},
         std::vector{RELICS::attackUp}},
        {"curse too dear", Make<EventDisenchant>, 3, {.gold = 199, .relics = {RELICS::cursed_skull}}, {}, 1, false,
         "Lose Cursed Skull and you pay 200 gold.", {100, 100, 1, 199}, {}},
        {"no curse to lift", Make<EventDisenchant>, 3, {.gold = 999}, {}, 1, false,
         "Lose Cursed Skull and you pay 200 gold.", {100, 100, 1, 999}, {}},
        // The ambush: an enemy of the room's rank.
        {"ambush met", Make<EventUnbush>, 2, {}, {}, 0, true, "Fight against Enemy1.", {100, 100, 1, 100}, {"battle"},
         {}, {"random 2 other 2"}},
        {"first ambush not escaped", Make<EventUnbush>, 2, {}, {}, 1, false,
         "Condition: have been caught by surprise in the past", {100, 100, 1, 100}, {}, {}, {"random 2 other 2"}},
        // The well.
        {"well drunk", Make<EventFountain>, 2, {.hp = 40}, {}, 0, true, "Restore 50 HP", {100, 90, 1, 100}, {"move"}},
        {"well drunk near full", Make<EventFountain>, 2, {.hp = 90}, {}, 0, true, "Restore 10 HP", {100, 100, 1, 100},
         {"move"}},
        {"well at full HP", Make<EventFountain>, 2, {}, {}, 0, false, "HP full", {100, 100, 1, 100}, {}},
        {"well scooped", Make<EventFountain>, 2, {}, {}, 1, true, "You get a potion.", {100, 100, 1, 100}, {"reward"}},
        // The poisoned trove at rank 4, by poison resistance.
        {"some gold", Make<EventTreasurePoison>, 4, {}, {}, 1, true, "You take 20 damage and get 150 gold.",
         {100, 80, 1, 250}, {"move"}},
        {"all the gold", Make<EventTreasurePoison>, 4, {}, {}, 2, true, "You take 80 damage and get 400 gold.",
         {100, 20, 1, 500}, {"move"}},
        {"some gold, resisting", Make<EventTreasurePoison>, 4, {.relics = {RELICS::poisonRegist}}, {}, 1, true,
         "You take 10 damage and get 150 gold.", {100, 90, 1, 250}, {"move"}},
        {"all the gold, resisting", Make<EventTreasurePoison>, 4, {.relics = {RELICS::poisonRegist}}, {}, 2, true,
         "You take 40 damage and get 400 gold.", {100, 60, 1, 500}, {"move"}},
        {"all the gold, immune", Make<EventTreasurePoison>, 4, {.relics = {RELICS::poisonRegist, RELICS::poisonRegist}},
         {}, 2, true, "You take 0 damage and get 400 gold.", {100, 100, 1, 500}, {"move"}},
        {"all the gold at 80 HP", Make<EventTreasurePoison>, 4, {.hp = 80}, {}, 2, false,
         "You take 80 damage and get 400 gold.", {100, 80, 1, 100}, {}},
        {"all the gold at 81 HP", Make<EventTreasurePoison>, 4, {.hp = 81}, {}, 2, true,
         "You take 80 damage and get 400 gold.", {100, 1, 1, 500}, {"move"}},
        // The sudden idea.
        {"a new tactic", Make<EventInspiration>, 3, {}, {}, 0, true, "You gain one skill.", {100, 100, 1, 100},
         {"reward"}, {"skills 3 3"}},
        // The doubtful chest: drawn below 15 (50 on maniac) a mimic of the room's rank.
        {"chest holds treasure", Make<EventChallengeMimic>, 4, {}, {"15 [0,100)"}, 0, true,
         "85%: You get a treasure. 15%: Bad things happen.", {100, 100, 1, 100}, {"reward"}, {"good 5 3"}},
        {"chest is a mimic", Make<EventChallengeMimic>, 4, {}, {"14 [0,100)"}, 0, true,
         "85%: You get a treasure. 15%: Bad things happen.", {100, 100, 1, 100}, {"battle"}, {}, {"Mimic 4"}},
        {"a rogue is never fooled", Make<EventChallengeMimic>, 4, {.job = JOB_TYPE::rogue}, {"0 [0,100)"}, 0, true,
         "85%: You get a treasure. 15%: Bad things happen.", {100, 100, 1, 100}, {"reward"}, {"good 5 3"}},
        {"chest is a mimic, maniac", Make<EventChallengeMimic>, 4, Maniac7, {"49 [0,100)"}, 0, true,
         "50%: You get a treasure. 50%: Bad things happen.", {100, 100, 1, 100}, {"battle"}, {}, {"Mimic 4"}},
        {"chest holds treasure, maniac", Make<EventChallengeMimic>, 4, Maniac7, {"50 [0,100)"}, 0, true,
         "50%: You get a treasure. 50%: Bad things happen.", {100, 100, 1, 100}, {"reward"}, {"good 5 3"}},
        {"chest left", Make<EventChallengeMimic>, 4, {}, {}, 1, true, "", {100, 100, 1, 100}, {"move"}},
        // The elementals' demand.
        {"elementals ignored", Make<EventElemental>, 4, Maniac7, {}, 0, true, "Be cursed by the elemental.",
         {100, 100, 1, 100}, {"move"}, {"curse"}},
        {"blood at 2 HP returned", Make<EventElemental>, 4, {.maniacLevel = 7, .hp = 2}, {"0 [0,100)"}, 1, true,
         "You take 1 damage.\n1%: You receive a return gift.", {100, 1, 1, 100}, {"reward"}, {"relic 4"}},
        {"blood at 2 HP unanswered", Make<EventElemental>, 4, {.maniacLevel = 7, .hp = 2}, {"1 [0,100)"}, 1, true,
         "You take 1 damage.\n1%: You receive a return gift.", {100, 1, 1, 100}, {"move"}},
        {"blood at 150 HP", Make<EventElemental>, 4, {.maniacLevel = 7, .hpMax = 150, .hp = 150}, {"99 [0,100)"}, 1,
         true, "You take 100 damage.\n100%: You receive a return gift.", {150, 50, 1, 100}, {"reward"}, {"relic 4"}},
        {"no blood to spare at 1 HP", Make<EventElemental>, 4, {.maniacLevel = 7, .hp = 1}, {}, 1, false,
         "You take 0 damage.\n0%: You receive a return gift.", {100, 1, 1, 100}, {}},
        {"gold returned", Make<EventElemental>, 4, {.maniacLevel = 7, .gold = 400}, {"79 [0,100)"}, 2, true,
         "Pay 400 gold.\n80%: You receive a return gift.", {100, 100, 1, 0}, {"reward"}, {"relic 4"}},
        {"gold unanswered", Make<EventElemental>, 4, {.maniacLevel = 7, .gold = 450}, {"80 [0,100)"}, 2, true,
         "Pay 400 gold.\n80%: You receive a return gift.", {100, 100, 1, 50}, {"move"}},
        {"too little gold", Make<EventElemental>, 4, {.maniacLevel = 7, .gold = 399}, {}, 2, false,
         "Pay 400 gold.\n80%: You receive a return gift.", {100, 100, 1, 399}, {}},
    };
    // Each row gets a world of its own inside RunRow, so rows do not affect one another and may be
    // added or reordered freely.
    for (const Row& row : rows) RunRow(row);
}

// Resting gives back half of the maximum, rounded up and limited to what is missing: with 7 at
// most, 3.5 becomes 4 and 1 HP rises to 5, while 90 of 100 gains only 10. Relaxing at rank 5
// raises maximum and current HP alike by 10, from 60 of 100 to 70 of 110.
TEST(ChoiceBaseTest, RestAndBossChoicesHealGrowAndHandOverAsTheyTell) {
    // The second form gives a quarter of the maximum, rounded down: 103 / 4 = 25, so 10 becomes
    // 35, while 90 + 25 stops at 100. Its two rows use ranks 0 and 4 and expect the same enemy
    // call, which shows that the rank has no influence.
    const Row rows[] = {
        // The rest at rank 5.
        {"rest at 40 of 100", Make<EventHeal>, 5, {.hp = 40}, {}, 0, true, "Restore 50 HP", {100, 90, 1, 100},
         {"move"}},
        {"rest at 90 of 100", Make<EventHeal>, 5, {.hp = 90}, {}, 0, true, "Restore 10 HP", {100, 100, 1, 100},
         {"move"}},
        {"rest at 1 of 7", Make<EventHeal>, 5, {.hpMax = 7, .hp = 1}, {}, 0, true, "Restore 4 HP", {7, 5, 1, 100},
         {"move"}},
        {"rest at full HP", Make<EventHeal>, 5, {}, {}, 0, false, "HP full", {100, 100, 1, 100}, {}},
        {"relax at rank 5", Make<EventHeal>, 5, {.hp = 60}, {}, 1, true, "Max HP increased by 10", {110, 70, 1, 100},
         {"move"}},
        // The level's lord has fallen: rank 3 after the first level.
        {"lord fallen at 1 HP", Make<EventBossDefeated>, 3, {.hp = 1}, {}, 0, true,
         "Restore all of your HP, And you get a treasure.", {100, 100, 1, 100}, {"reward"}, {"great 3 3"}},
        {"lord fallen after level 2", Make<EventBossDefeated>, 5, {.hp = 50}, {}, 0, true,
         "Restore all of your HP, And you get a treasure.", {100, 100, 1, 100}, {"reward"}, {"great 5 3"}},
        // The second form: a quarter of the maximum back, rounded down and capped, whatever the rank.
        {"second form at 10 of 103", Make<EventLastBossSecondForm>, 0, {.hpMax = 103, .hp = 10}, {}, 0, true,
         "Have one final showdown with Enemy1", {103, 35, 1, 100}, {"battle"}, {}, {"DaMoul2 1"}},
        {"second form at 90 of 100", Make<EventLastBossSecondForm>, 4, {.hp = 90}, {}, 0, true,
         "Have one final showdown with Enemy1", {100, 100, 1, 100}, {"battle"}, {}, {"DaMoul2 1"}},
    };
    for (const Row& row : rows) RunRow(row);
}

// Completes the well's row in the first table, which checks only that a reward is offered and not
// which one.
TEST(ChoiceBaseTest, TheWellsPotionIsTheFirstItemOfTheCatalogue) {
    test::EventWorld world;
    world.Show<EventFountain>(2);
    ASSERT_TRUE(world.Push(1));
    ASSERT_EQ(world.game.rewards.size(), 1u);
    // The cast gives null when the reward is not an Item, and the assertion below stops the test
    // before the pointer is used. The pointer only borrows the object, which the rewards list
    // keeps alive.
    const auto* potion = dynamic_cast<const Item*>(world.game.rewards[0].get());
    ASSERT_NE(potion, nullptr);
    // Comparing addresses shows that the potion refers to the catalogue's own entry at index 0; a
    // copy with equal values would not pass.
    EXPECT_EQ(potion->GetParameter(), &world.pw.catalogues.items.At(0));
}

// The text names an enemy before the player decides, so the push has to hand over that enemy
// instead of choosing again.
TEST(ChoiceBaseTest, TheBattleGoesAgainstTheEnemyThatWasShown) {
    test::EventWorld world;
    const auto ev = world.Show<EventUnbush>(2);
    // The choice is fetched before the push, and this shared pointer keeps it alive afterwards, so
    // its enemy can still be read once the event is over.
    const auto shown = std::dynamic_pointer_cast<ChoiceUnbush>(ev->GetChoices()[0]);
    ASSERT_TRUE(world.Push(0));
    EXPECT_EQ(world.game.enemy, shown->GetEnemy());
}

}  // namespace
}  // namespace qb
