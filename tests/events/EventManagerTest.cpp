/*
 * Exercises the event manager as a whole: which events its pool holds and when each may be drawn,
 * how the rank follows from the position, and how a pushed choice leads from the window to the
 * next phase. Each test builds its own EventWorld and reads back its call logs, window content and
 * recorded random draws. Show prepares an event at a rank, announces it and opens the window; Push
 * then runs a choice, and a finished one hands over before the window closes. Scripted random
 * values have to be queued before the call that draws them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <typeindex>

#include "events/ChoiceLeave.h"
#include "events/ChoiceThink.h"
#include "events/EventBossDefeated.h"
#include "events/EventChallengeMimic.h"
#include "events/EventCursedSkull.h"
#include "events/EventDisenchant.h"
#include "events/EventElemental.h"
#include "events/EventForesee.h"
#include "events/EventFountain.h"
#include "events/EventGuardian.h"
#include "events/EventHeal.h"
#include "events/EventInspiration.h"
#include "events/EventLastBossDefeatedHard.h"
#include "events/EventLastBossSecondForm.h"
#include "events/EventMoneyGet.h"
#include "events/EventRustyTreasure.h"
#include "events/EventStoneFallTrap.h"
#include "events/EventTreasurePoison.h"
#include "events/EventUnbush.h"
#include "events/EventFixtures.h"
#include "events/EventFlags.h"
#include "player/StatusChange.h"

namespace qb {
namespace {

using Defs::DIFFICULTY_TYPE;
using Defs::JOB_TYPE;
using Defs::RELICS;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Applied to a reference to a polymorphic class, typeid yields the type of the actual object, so
// events held as IEvent can be compared with concrete classes.
std::type_index TypeOf(const IEvent& ev) { return std::type_index(typeid(ev)); }

// The pool's events in draw order.
const std::vector<std::type_index>& PoolOrder() {
    // Built on the first call and then returned by reference. The order matters beyond this list:
    // a draw adds up weights along it, so moving an entry changes which number selects which
    // event.
    static const std::vector<std::type_index> order = {
        typeid(EventMoneyGet),    typeid(EventCursedSkull),  typeid(EventRustyTreasure),  typeid(EventStoneFallTrap),
        typeid(EventGuardian),    typeid(EventDisenchant),   typeid(EventUnbush),         typeid(EventFountain),
        typeid(EventTreasurePoison), typeid(EventInspiration), typeid(EventChallengeMimic), typeid(EventElemental)};
    return order;
}

TEST(EventManagerTest, ThePoolHoldsTheTwelveEventsInDrawOrderWithTheirWeights) {
    test::EventWorld world;
    // Runs parallel to PoolOrder: 30 for the gold, 20 for EventDisenchant and 10 for each of the
    // other ten, 150 in total if all were eligible at once.
    const std::vector<int32_t> weights = {30, 10, 10, 10, 10, 20, 10, 10, 10, 10, 10, 10};
    const auto& events = world.manager.GetEvents();
    ASSERT_EQ(events.size(), PoolOrder().size());
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TypeOf(*events[i]), PoolOrder()[i]);
        EXPECT_EQ(events[i]->GetRatio(), weights[i]);
    }
}

// The conditions of each pool event, at the edges.
TEST(EventManagerTest, EachPoolEventIsEligibleExactlyWhenItsConditionsHold) {
    struct Case {
        std::type_index event;
        int32_t rank;
        int32_t maniacLevel;  // 0 for a hard run
        bool skullFlag, skullRelic;
        int32_t gold;
        bool eligible;
    };
    const std::type_index money = typeid(EventMoneyGet), skull = typeid(EventCursedSkull),
                          rusty = typeid(EventRustyTreasure), stone = typeid(EventStoneFallTrap),
                          guardian = typeid(EventGuardian), sorcerer = typeid(EventDisenchant),
                          ambush = typeid(EventUnbush), well = typeid(EventFountain), gas = typeid(EventTreasurePoison),
                          idea = typeid(EventInspiration), mimic = typeid(EventChallengeMimic),
                          elemental = typeid(EventElemental);
    // Most limits appear as a pair of the last failing and the first passing value.
    // EventDisenchant needs the relic and 200 gold, so 199 fails; at maniac level 7 the price
    // limit rises to 500, while level 6 still accepts 200. EventTreasurePoison also has an upper
    // limit, passing at ranks 3 and 6 but not at 2 or 7. EventElemental needs both rank 4 and
    // maniac level 7, so either one alone fails.
    const Case cases[] = {
        {money, 1, 0, false, false, 0, true},        {skull, 2, 0, false, false, 100, false},
        {skull, 3, 0, false, false, 100, true},      {skull, 9, 0, true, false, 100, false},
        {rusty, 1, 0, false, false, 100, false},     {rusty, 2, 0, false, false, 100, true},
        {stone, 1, 0, false, false, 100, false},     {stone, 2, 0, false, false, 100, true},
        {guardian, 2, 0, false, false, 100, false},  {guardian, 3, 0, false, false, 100, true},
        {sorcerer, 1, 0, false, true, 199, false},   {sorcerer, 1, 0, false, true, 200, true},
        {sorcerer, 5, 0, true, false, 1000, false},  {sorcerer, 1, 7, false, true, 499, false},
        {sorcerer, 1, 7, false, true, 500, true},    {sorcerer, 1, 6, false, true, 200, true},
        {ambush, 1, 0, false, false, 100, false},    {ambush, 2, 0, false, false, 100, true},
        {well, 1, 0, false, false, 100, true},       {gas, 2, 0, false, false, 100, false},
        {gas, 3, 0, false, false, 100, true},        {gas, 6, 0, false, false, 100, true},
        {gas, 7, 0, false, false, 100, false},       {idea, 1, 0, false, false, 100, true},
        {mimic, 3, 0, false, false, 100, false},     {mimic, 4, 0, false, false, 100, true},
        {elemental, 4, 0, false, false, 100, false}, {elemental, 3, 7, false, false, 100, false},
        {elemental, 4, 7, false, false, 100, true},  {elemental, 4, 6, false, false, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event.name()) + " rank " + std::to_string(c.rank) + " maniac " +
                     std::to_string(c.maniacLevel) + " gold " + std::to_string(c.gold));
        test::EventWorld world(JOB_TYPE::tourist, c.maniacLevel > 0 ? DIFFICULTY_TYPE::maniac : DIFFICULTY_TYPE::hard,
                               c.maniacLevel);
        // Flag and relic are set independently because they steer different events: the flag shuts
        // out EventCursedSkull, while the relic is what EventDisenchant asks for. The row with the
        // flag but no relic and 1000 gold shows that the flag is no substitute.
        if (c.skullFlag) EventFlags::Add(world.player(), Defs::EVENT_FLAG::cursed_skull);
        if (c.skullRelic) world.GiveRelic(RELICS::cursed_skull);
        world.SetMoney(c.gold);
        const auto& events = world.manager.GetEvents();
        // Searches by type instead of by index, so this table does not depend on the pool's order.
        const auto it = std::ranges::find_if(events, [&](const auto& ev) { return TypeOf(*ev) == c.event; });
        ASSERT_NE(it, events.end());
        EXPECT_EQ((*it)->IsHappen(world.player(), c.rank), c.eligible);
    }
}

TEST(EventManagerTest, AtRankOneTheDrawSplitsFiftyBetweenTheGoldTheWellAndTheInspiration) {
    struct Case { int32_t a; std::type_index event; };
    // Only eligible events share the range, here 30 + 10 + 10 = 50. The numbers 0 to 29 select the
    // gold, 30 to 39 the well and 40 to 49 the inspiration; each row sits on an edge of such a
    // span.
    for (const Case& c : {Case{0, typeid(EventMoneyGet)}, Case{29, typeid(EventMoneyGet)},
                          Case{30, typeid(EventFountain)}, Case{39, typeid(EventFountain)},
                          Case{40, typeid(EventInspiration)}, Case{49, typeid(EventInspiration)}}) {
        SCOPED_TRACE(c.a);
        test::EventWorld world;
        world.pw.random.Push(c.a);
        const auto ev = world.manager.GetEventRandom(world.player(), 1);
        EXPECT_EQ(TypeOf(*ev), c.event);
        ASSERT_EQ(world.pw.random.History().size(), 1u);  // the draw prepares nothing
        EXPECT_EQ(world.pw.random.History()[0].a, 0);
        EXPECT_EQ(world.pw.random.History()[0].b, 50);
    }
}

// Rank 4 of a maniac run at level 7 with the skull held and 500 gold: every event but the skull itself.
TEST(EventManagerTest, AFullPoolDrawWalksTheEligibleEventsInPoolOrder) {
    struct Case { int32_t a; std::type_index event; };
    // The spans follow from running sums: gold 0 to 29, then tens from 30, 40 and 50,
    // EventDisenchant with its double share from 60 to 79, and tens again from 80 to 139. As the
    // skull is not eligible, EventRustyTreasure starts directly after the gold at 30.
    const Case cases[] = {
        {0, typeid(EventMoneyGet)},         {29, typeid(EventMoneyGet)},        {30, typeid(EventRustyTreasure)},
        {39, typeid(EventRustyTreasure)},   {40, typeid(EventStoneFallTrap)},   {50, typeid(EventGuardian)},
        {60, typeid(EventDisenchant)},      {79, typeid(EventDisenchant)},      {80, typeid(EventUnbush)},
        {90, typeid(EventFountain)},        {100, typeid(EventTreasurePoison)}, {110, typeid(EventInspiration)},
        {120, typeid(EventChallengeMimic)}, {130, typeid(EventElemental)},      {139, typeid(EventElemental)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        test::EventWorld world(JOB_TYPE::tourist, DIFFICULTY_TYPE::maniac, 7);
        // The flag takes the skull out of the draw, while the relic and exactly 500 gold let
        // EventDisenchant in at maniac level 7. Without this setup the total would not be 140.
        EventFlags::Add(world.player(), Defs::EVENT_FLAG::cursed_skull);
        world.GiveRelic(RELICS::cursed_skull);
        world.SetMoney(500);
        world.pw.random.Push(c.a);
        EXPECT_EQ(TypeOf(*world.manager.GetEventRandom(world.player(), 4)), c.event);
        EXPECT_EQ(world.pw.random.History().back().b, 140);
    }
}

TEST(EventManagerTest, TheGoldenSkullShownOnceIsNeverDrawnAgainWhateverWasChosen) {
    test::EventWorld world;
    world.pw.random.Push(30);  // of 110 at rank 3: the skull follows the gold
    const auto skull = world.manager.CreateRandomEvent(world.player(), 3);
    ASSERT_EQ(TypeOf(*skull), std::type_index(typeid(EventCursedSkull)));
    // Already set by the creation, before the window opens, so no later choice, not even walking
    // away, decides whether the event can return.
    EXPECT_TRUE(world.player().HasEventFlag(Defs::EVENT_FLAG::cursed_skull));

    world.manager.EventStart(skull);
    ASSERT_TRUE(world.Push(1));  // walks away
    // The same number as before now lands on the next event, because the skull's 10 have left the
    // range: 110 becomes 100 and 30 is the first number after the gold.
    world.pw.random.Push(30);
    EXPECT_EQ(TypeOf(*world.manager.GetEventRandom(world.player(), 3)), std::type_index(typeid(EventRustyTreasure)));
    EXPECT_EQ(world.pw.random.History().back().b, 100);
}

TEST(EventManagerTest, TheWindowShowsOneButtonPerChoiceAndHidesTheRest) {
    test::EventWorld world;
    world.SetStats(40, 20, 5, 1);
    world.Show<EventFountain>(2);
    ASSERT_TRUE(world.window.IsOpen());
    EXPECT_EQ(world.window.Content().eventTitle, "Well");
    ASSERT_EQ(world.window.Content().choiceButtons.size(), 2u);
    EXPECT_EQ(world.Button(0).choiceTitle, "Drank");
    EXPECT_EQ(world.Button(0).choiceDesc, "Restore 20 HP");
    EXPECT_EQ(world.Button(1).choiceTitle, "Scooped");
    // The well has two choices, so index 2 has no button and the press is refused.
    EXPECT_FALSE(world.Push(2));

    // Shown in the same world, so the window must also grow back from two buttons to three.
    world.Show<EventHeal>(2);
    EXPECT_EQ(world.window.Content().choiceButtons.size(), 3u);
}

// A test event with four choices that do nothing but walk on.
class FourChoiceEvent final : public IEvent {
public:
    explicit FourChoiceEvent(const EventContext& context) {
        for (int32_t i = 0; i < 4; ++i) choices.push_back(std::make_shared<ChoiceLeave>(context));
    }
    std::string GetName() const override { return "four"; }
    std::string GetDesc() const override { return "desc"; }
    bool IsHappen(const Player&, int32_t) const override { return true; }
    void UpdateRandomValue(Player&, int32_t) override {}
    const ChoiceList& GetChoices() const override { return choices; }
    int32_t GetRatio() const override { return 0; }
    void OnHappen(Player&) override {}

private:
    ChoiceList choices;
};

TEST(EventManagerTest, ChoicesBeyondTheThirdAreNeverShown) {
    test::EventWorld world;
    // Started directly and not through Show, so no "event" entry is logged and the log must still
    // be empty after the refused press.
    world.manager.EventStart(std::make_shared<FourChoiceEvent>(world.context()));
    EXPECT_EQ(world.window.Content().choiceButtons.size(), 3u);
    EXPECT_FALSE(world.Push(3));
    EXPECT_THAT(world.game.calls, IsEmpty());
}

TEST(EventManagerTest, AvailabilityIsDecidedWhenTheWindowOpensAndTheTextStaysShown) {
    test::EventWorld world;
    world.SetStats(40, 40, 5, 1);
    world.Show<EventFountain>(2);
    // At 40 of 40 HP the button is blocked when the window opens. The later loss of 10 HP does not
    // unblock it, so the press is refused, no move is logged, HP stays at 30 and the window
    // remains open.
    EXPECT_FALSE(world.Button(0).pushable);
    EXPECT_EQ(world.Button(0).choiceDesc, "HP full");

    world.player().ChangeHP(-10, Defs::DAMAGE_TYPE::normal);  // drinking would help now
    EXPECT_FALSE(world.Push(0));
    EXPECT_THAT(world.game.calls, ElementsAre("event"));
    EXPECT_EQ(world.player().GetHP(), 30);
    EXPECT_TRUE(world.window.IsOpen());
}

TEST(EventManagerTest, AFinishedChoiceHandsOverFirstAndThenClosesTheWindow) {
    test::EventWorld world;
    // The gold amount, drawn while the event is prepared; the bounds at rank 1 are 30 and 80.
    world.pw.random.Push(40);
    world.Show<EventMoneyGet>(1);
    EXPECT_TRUE(world.Push(0));
    EXPECT_THAT(world.game.calls, ElementsAre("event", "move"));
    EXPECT_FALSE(world.window.IsOpen());
    EXPECT_EQ(world.window.CloseCount(), 1);
    // The manager lets go of the event together with the window, which is why the second press
    // below can neither pay again nor log a second move.
    EXPECT_EQ(world.manager.GetShownEvent(), nullptr);
    EXPECT_FALSE(world.Push(0));  // a second press finds no window
    EXPECT_THAT(world.game.calls, ElementsAre("event", "move"));
}

// A choice whose hand-over opens a new event at once, as a return to walking with a reserved event does.
class OpensAnotherChoice final : public ChoiceBase {
public:
    OpensAnotherChoice(const EventContext& eventContext, std::shared_ptr<IEvent> nextEvent)
        : ChoiceBase(eventContext, StringGetter::StringID::ChoiceLeave), next(std::move(nextEvent)) {}
    std::string GetDesc() const override { return {}; }
    bool Execute(Player&) override {
        // Opens the next event while this choice is still executing. The true returned afterwards
        // reports the choice as finished, which normally closes the window.
        context.game.EnterRandomEvent(next);
        return true;
    }

private:
    std::shared_ptr<IEvent> next;
};

class OneChoiceEvent final : public IEvent {
public:
    // Takes its choice ready made, so that a test can decide what pressing the single button does.
    explicit OneChoiceEvent(std::shared_ptr<IChoice> choice) : choices{std::move(choice)} {}
    std::string GetName() const override { return "first"; }
    std::string GetDesc() const override { return {}; }
    bool IsHappen(const Player&, int32_t) const override { return true; }
    void UpdateRandomValue(Player&, int32_t) override {}
    const ChoiceList& GetChoices() const override { return choices; }
    int32_t GetRatio() const override { return 0; }
    void OnHappen(Player&) override {}

private:
    ChoiceList choices;
};

TEST(EventManagerTest, AnEventOpenedByTheHandOverStaysInTheWindow) {
    test::EventWorld world;
    const auto next = std::make_shared<EventInspiration>(world.context());
    world.manager.EventStart(
        std::make_shared<OneChoiceEvent>(std::make_shared<OpensAnotherChoice>(world.context(), next)));
    // By the time this press returns to the manager, the window already shows the second event.
    // Closing it regardless would remove an event nobody has answered, so the close count has to
    // stay 0 and the shown event has to be the new one.
    EXPECT_TRUE(world.Push(0));
    EXPECT_TRUE(world.window.IsOpen());
    EXPECT_EQ(world.window.Content().eventTitle, "Sudden impulse");
    EXPECT_EQ(world.manager.GetShownEvent(), next);
    EXPECT_EQ(world.window.CloseCount(), 0);
}

// Each rest choice ends the room; a priest is then offered the growth of the rank where the rest is.
TEST(EventManagerTest, APriestIsOfferedGrowthOfTheCurrentRankAfterEachRestChoice) {
    struct Case { JOB_TYPE job; int32_t button; std::vector<std::string> calls; };
    const std::vector<std::string> moveOnly = {"event", "move"}, withGrowth = {"event", "move", "reward"};
    const Case cases[] = {{JOB_TYPE::priest, 0, withGrowth}, {JOB_TYPE::priest, 1, withGrowth},
                          {JOB_TYPE::priest, 2, withGrowth}, {JOB_TYPE::rogue, 0, moveOnly},
                          {JOB_TYPE::rogue, 1, moveOnly},    {JOB_TYPE::rogue, 2, moveOnly}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Defs::ToString(c.job)) + " button " + std::to_string(c.button));
        test::EventWorld world(c.job);
        world.SetStats(40, 10, 5, 1);
        world.pw.objManager.Add(world.pw.NewSkill(0));
        // One use is spent because the third button cannot be pushed while every skill is full;
        // the rows with button 2 depend on it.
        world.player().GetSkill(0)->CountTimesOfUse();
        world.dungeon.position = 5;  // in the range of rank 2
        world.Show<EventHeal>(2);
        ASSERT_TRUE(world.Push(c.button));
        if (c.button == 2) {
            EXPECT_THAT(world.game.calls, ElementsAre("event"));  // nothing until a skill is picked
            ASSERT_TRUE(world.skillHeal.PushSkill(0));
        }
        // The full order counts: the growth is offered after the move, and with button 2 both wait
        // until the skill has been picked.
        EXPECT_EQ(world.game.calls, c.calls);
        if (c.job != JOB_TYPE::priest) continue;
        ASSERT_EQ(world.game.rewards.size(), 3u);
        // The rewards are held through a base type, so the casts check their kind as well as
        // giving access to the numbers. At rank 2 the first raises maximum HP by 20 and the third
        // DEF by 2.
        const auto* hp = dynamic_cast<const StatusChange*>(world.game.rewards[0].get());
        const auto* def = dynamic_cast<const StatusChange*>(world.game.rewards[2].get());
        ASSERT_TRUE(hp && def);
        EXPECT_EQ(hp->statusData.HPMax, 20);
        EXPECT_EQ(def->statusData.DEF, 2);
        EXPECT_EQ(hp->rarity, Defs::RARITY::Common);
    }
}

// The counterpart of the test above: this choice also ends in a move, yet no reward follows, so
// being a priest is not enough without a rest choice.
TEST(EventManagerTest, OtherChoicesGiveThePriestNoBonus) {
    test::EventWorld world(JOB_TYPE::priest);
    world.pw.random.Push(40);
    world.Show<EventMoneyGet>(1);
    world.Push(0);
    EXPECT_THAT(world.game.calls, ElementsAre("event", "move"));
}

TEST(EventManagerTest, TheRankIsThatOfTheFirstRangeReachingThePosition) {
    // On level 0 the ranges end at 3, 6 and 9, and the end belongs to its range: position 3 still
    // has rank 1 and position 4 has rank 2. The rank is the index of the matching record plus one.
    struct Case { int32_t level, position, rank; };
    for (const Case& c : {Case{0, 1, 1}, Case{0, 3, 1}, Case{0, 4, 2}, Case{0, 6, 2}, Case{0, 7, 3}, Case{0, 9, 3},
                          Case{1, 1, 1}, Case{1, 11, 11}}) {
        SCOPED_TRACE(std::to_string(c.level) + ":" + std::to_string(c.position));
        test::EventWorld world;
        world.dungeon.level = c.level;
        world.dungeon.position = c.position;
        EXPECT_EQ(world.manager.GetRank(), c.rank);
        // A failed search also gives rank 1, so only the missing error line proves that a rank of
        // 1 was really found.
        EXPECT_FALSE(world.log.Contains("some error occured."));
    }
}

TEST(EventManagerTest, TheRankLogsEachRecordItExamines) {
    test::EventWorld world;
    world.dungeon.position = 4;
    world.manager.GetRank();
    // Position 4 lies beyond the first range, which ends at 3, and within the second. The search
    // stops there, so the third record leaves no line.
    EXPECT_THAT(world.log.Lines(), ElementsAre("dungeonId;0,level:0,room:4", "i:0", "i:1"));
}

// Beyond every range, and beyond the eleven records examined on the second level.
TEST(EventManagerTest, APositionBeyondTheExaminedRangesHasRankOne) {
    struct Case { int32_t level, position; size_t examined; };
    for (const Case& c : {Case{0, 10, 3}, Case{1, 12, 11}}) {
        SCOPED_TRACE(c.level);
        test::EventWorld world;
        world.dungeon.level = c.level;
        world.dungeon.position = c.position;
        EXPECT_EQ(world.manager.GetRank(), 1);
        const auto lines = world.log.Lines();
        // The two extra lines are the heading and the closing error. On level 0, three records
        // give five lines with "i:2" before the error; on level 1, eleven records give thirteen
        // lines with "i:10".
        EXPECT_EQ(lines.size(), c.examined + 2);
        EXPECT_EQ(lines.back(), "some error occured.");
        EXPECT_EQ(lines[lines.size() - 2], "i:" + std::to_string(c.examined - 1));
    }
}

// Skill with a maximum of 5 uses: half the maximum, rounded up, never beyond it.
TEST(EventManagerTest, ThinkingGivesAPickedSkillHalfItsUsesBack) {
    // Half of 5 rounds up to 3, so 0 becomes 3 and 2 becomes 5, while 4 would become 7 and is held
    // at 5.
    struct Case { int32_t left, after; };
    for (const Case& c : {Case{0, 3}, Case{2, 5}, Case{4, 5}}) {
        SCOPED_TRACE(c.left);
        test::EventWorld world;
        world.pw.catalogues.skills.SkillParameterList[1].TimesOfUse = 5;
        world.pw.objManager.Add(world.pw.NewSkill(0));  // full, 3 of 3
        world.pw.objManager.Add(world.pw.NewSkill(1));
        const auto skill = world.player().GetSkill(1);
        // Spends uses until the wanted number is left: for 2 the loop runs three times, taking 5
        // down to 2.
        for (int32_t i = c.left; i < 5; ++i) skill->CountTimesOfUse();
        world.Show<EventHeal>(3);
        ASSERT_TRUE(world.Button(2).pushable);
        // An accepted press does not yet finish this choice. It opens the skill selection and
        // stays in progress with the window open, and only an accepted skill completes it and
        // moves the game on.
        ASSERT_TRUE(world.Push(2));
        EXPECT_TRUE(world.window.IsOpen());
        EXPECT_TRUE(world.manager.IsChoiceInProgress());
        EXPECT_TRUE(world.skillHeal.IsActive());
        EXPECT_EQ(world.skillHeal.Guide(), "Choose a skill that recovers the number of times it can be used.");

        // A refused pick must not end the selection, or the player would lose the choice without
        // recovering anything.
        EXPECT_FALSE(world.skillHeal.PushSkill(0));  // already full
        EXPECT_FALSE(world.skillHeal.PushSkill(2));  // empty slot
        EXPECT_TRUE(world.skillHeal.IsActive());
        ASSERT_TRUE(world.skillHeal.PushSkill(1));
        EXPECT_EQ(skill->GetTimesOfUse(), c.after);
        EXPECT_THAT(world.game.calls, ElementsAre("event", "move"));
        EXPECT_FALSE(world.window.IsOpen());
        EXPECT_FALSE(world.skillHeal.IsActive());
        EXPECT_FALSE(world.manager.IsChoiceInProgress());
    }
}

TEST(EventManagerTest, ThinkingCannotBeChosenWhileEverySkillHasAllItsUses) {
    test::EventWorld world;
    world.Show<EventHeal>(3);
    EXPECT_FALSE(world.Button(2).pushable);  // no skill at all
    EXPECT_EQ(world.Button(2).choiceDesc, "One skill recovers half the number of times it can be used.");

    world.pw.objManager.Add(world.pw.NewSkill(0));
    // Shown again because availability is decided on opening. The new skill has all its uses, so
    // it is no more help than having no skill.
    world.Show<EventHeal>(3);
    EXPECT_FALSE(world.Button(2).pushable);
}

TEST(EventManagerTest, CancellingTheSkillSelectionLeavesTheWindowAsItWas) {
    test::EventWorld world;
    world.SetStats(40, 10, 5, 1);
    world.pw.objManager.Add(world.pw.NewSkill(0));
    world.player().GetSkill(0)->CountTimesOfUse();
    world.Show<EventHeal>(3);
    ASSERT_TRUE(world.Push(2));
    EXPECT_FALSE(world.Push(0));  // the overlay covers the window
    // Cancelling ends the selection without finishing the choice: no move is logged, and the
    // button refused a moment ago can be pushed again.
    ASSERT_TRUE(world.skillHeal.TouchOverlay());
    EXPECT_FALSE(world.skillHeal.IsActive());
    EXPECT_TRUE(world.window.IsOpen());
    EXPECT_THAT(world.game.calls, ElementsAre("event"));

    ASSERT_TRUE(world.Push(0));  // get some rest after all
    EXPECT_EQ(world.player().GetHP(), 30);
    EXPECT_THAT(world.game.calls, ElementsAre("event", "move"));
    EXPECT_FALSE(world.window.IsOpen());
    EXPECT_FALSE(world.skillHeal.IsActive());
    // The skill still lacks the use spent above, so this refusal comes from the selection being
    // closed and not from a full skill.
    EXPECT_FALSE(world.skillHeal.PushSkill(0));
}

TEST(EventManagerTest, EveryMadeEventIsPreparedAtItsRankAndNotYetShown) {
    test::EventWorld world;
    Player& p = world.player();
    struct Case { std::shared_ptr<IEvent> ev; std::type_index type; };
    // All five are created before anything is checked, so the logs below cover them together: a
    // single enemy request, no game call and no open window.
    const Case cases[] = {
        {world.manager.CreateHealEvent(p, 5), typeid(EventHeal)},
        {world.manager.CreateInfomationEvent(p, 1), typeid(EventForesee)},
        {world.manager.CreateBossDefeatedEvent(p, 3), typeid(EventBossDefeated)},
        {world.manager.CreateLastBossDefeatedHardEvent(p, 7), typeid(EventLastBossDefeatedHard)},
        {world.manager.CreateLastBossSecondFormEvent(p, 0), typeid(EventLastBossSecondForm)},
    };
    for (const Case& c : cases) EXPECT_EQ(TypeOf(*c.ev), c.type);
    // The finished number in the text shows that the choices were prepared during creation,
    // without waiting for the window.
    EXPECT_EQ(cases[0].ev->GetChoices()[1]->GetDesc(), "Max HP increased by 10");
    EXPECT_THAT(world.enemies.calls, ElementsAre("DaMoul2 1"));
    EXPECT_THAT(world.game.calls, IsEmpty());
    EXPECT_FALSE(world.window.IsOpen());

    world.pw.random.Push({0, 33});  // the gold event, then its amount at rank 1
    const auto drawn = world.manager.CreateRandomEvent(p, 1);
    EXPECT_EQ(TypeOf(*drawn), std::type_index(typeid(EventMoneyGet)));
    EXPECT_EQ(drawn->GetChoices()[0]->GetDesc(), "Gain 33 Gold");
    // Entry 0 is the draw among the events and entry 1 the amount, so the two queued values must
    // stay in that order.
    EXPECT_EQ(world.pw.random.History()[1].a, 30);
    EXPECT_EQ(world.pw.random.History()[1].b, 80);
}

TEST(EventManagerTest, ShowingAnEventPreparesAnnouncesAndOpensIt) {
    test::EventWorld world;
    // Goes through Show without a draw, so the flag checked next comes from preparing the event
    // and not from picking it at random.
    world.Show<EventCursedSkull>(3);
    EXPECT_TRUE(world.player().HasEventFlag(Defs::EVENT_FLAG::cursed_skull));
    EXPECT_THAT(world.game.calls, ElementsAre("event"));
    EXPECT_TRUE(world.window.IsOpen());
    EXPECT_EQ(world.window.Content().eventTitle, "Golden Skull");
    EXPECT_EQ(world.Button(0).choiceDesc, "Get 300 gold and Cursed Skull.");
}

}  // namespace
}  // namespace qb
