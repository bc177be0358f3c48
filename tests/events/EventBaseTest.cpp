/*
 * Checks what events offer through the IEvent interface: their texts and choices, their weight and
 * conditions, and how they follow a language change. Each test builds its own EventWorld, which
 * supplies the context the events are made from. The first two tests construct events directly
 * from that context, while the last opens one through the manager, because its text contains an
 * amount that depends on a scripted draw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "events/EventBossDefeated.h"
#include "events/EventChallengeMimic.h"
#include "events/EventCursedSkull.h"
#include "events/EventDisenchant.h"
#include "events/EventElemental.h"
#include "events/EventFixtures.h"
#include "events/EventForesee.h"
#include "events/EventFountain.h"
#include "events/EventGuardian.h"
#include "events/EventGuardianWin.h"
#include "events/EventHeal.h"
#include "events/EventInspiration.h"
#include "events/EventLastBossDefeatedHard.h"
#include "events/EventLastBossSecondForm.h"
#include "events/EventMoneyGet.h"
#include "events/EventRustyTreasure.h"
#include "events/EventStoneFallTrap.h"
#include "events/EventTreasurePoison.h"
#include "events/EventUnbush.h"

namespace qb {
namespace {

using ::testing::StartsWith;

// Returning the base pointer gives every instantiation the same signature, so different event
// classes can sit in one table or array.
template <class E>
std::shared_ptr<IEvent> Make(const EventContext& context) {
    return std::make_shared<E>(context);
}

// Each event's title, the start of its description and its choice labels in display order (English).
TEST(EventBaseTest, EveryEventShowsItsTitleDescriptionAndChoicesInOrder) {
    struct Case {
        // A factory rather than a finished event, because the table is filled before the world
        // exists and the context comes from that world.
        std::function<std::shared_ptr<IEvent>(const EventContext&)> make;
        std::string title, descStart;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {Make<EventMoneyGet>, "Pile of Gold", "There is a pile of gold", {"Scrape up"}},
        {Make<EventCursedSkull>, "Golden Skull", "You found so large an alter", {"Carry in your pocket", "Leave"}},
        {Make<EventRustyTreasure>, "Rusted Treasure Chest", "There is an old treasure chest",
         {"Leave", "Pry open", "Strike with a sword"}},
        {Make<EventStoneFallTrap>, "Falling Stones", "Suddenly, your foot has sunk", {"Look up", "Block"}},
        {Make<EventGuardian>, "Treasure Guardian", "There is a monster with uncanny atmosphere.",
         {"Leave", "Point a weapon at them."}},
        {Make<EventGuardianWin>, "Treasure Guardian", "Leaving a roar", {"Reached out your hand"}},
        {Make<EventDisenchant>, "Sorcerer", "A dubious man in a robe", {"Leave", "Asked them to break the curse."}},
        {Make<EventUnbush>, "Unbush", "The moment you stepped into the room",
         {"Meet the enemy", "Make a quick getaway"}},
        {Make<EventFountain>, "Well", "We found a well.", {"Drank", "Scooped"}},
        {Make<EventTreasurePoison>, "A treasure and a trap.", "It's a treasure trove!",
         {"Leave", "Collect some amount", "Gather all your strength"}},
        {Make<EventInspiration>, "Sudden impulse", "You had taken a break", {"I've got a flash!"}},
        {Make<EventChallengeMimic>, "Doubtful treasure chest", "There's a mysterious treasure chest",
         {"Open a chest", "Leave"}},
        {Make<EventElemental>, "Demand of the Elementals", "You've inadvertently stepped",
         {"Ignore them", "Offer your blood", "Offer money"}},
        {Make<EventHeal>, "Rest", "You found a room with no monsters.",
         {"Get some rest", "Relax", "Do some thinking."}},
        {Make<EventForesee>, "Informant", "I stumbled upon an informant", {"Listen attentively"}},
        {Make<EventBossDefeated>, "Fallen lord", "After a deadly struggle", {"I did it!"}},
        {Make<EventLastBossDefeatedHard>, "Victory!", "The Darklord roars.", {"Victory!"}},
        {Make<EventLastBossSecondForm>, "The Darklord's Seriousness.", "The lord has recognized you",
         {"Point a weapon at them."}},
    };
    test::EventWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The event is constructed but never passed to ShowEvent, so the title, description and
        // labels must be readable without a rank having been given. All cases share one world, so
        // a constructor that changed the player would affect the cases after it.
        const auto ev = c.make(world.context());
        EXPECT_EQ(ev->GetName(), c.title);
        EXPECT_THAT(ev->GetDesc(), StartsWith(c.descStart));
        // Comparing whole vectors checks number, wording and order together: a missing, extra or
        // swapped choice fails, whereas the description is only compared up to the end of its
        // prefix.
        std::vector<std::string> labels;
        for (const auto& choice : ev->GetChoices()) labels.push_back(choice->GetName());
        EXPECT_EQ(labels, c.labels);
    }
}

TEST(EventBaseTest, TheEventsNotDrawnFromThePoolWeighNothingAndAreAlwaysAllowed) {
    test::EventWorld world;
    const std::shared_ptr<IEvent> events[] = {Make<EventHeal>(world.context()), Make<EventForesee>(world.context()),
                                              Make<EventBossDefeated>(world.context()),
                                              Make<EventLastBossDefeatedHard>(world.context()),
                                              Make<EventLastBossSecondForm>(world.context())};
    for (const auto& ev : events) {
        SCOPED_TRACE(ev->GetName());
        EXPECT_EQ(ev->GetRatio(), 0);
        EXPECT_TRUE(ev->IsHappen(world.player(), 1));
        // Plain auto makes a copy even if the getter returns a reference, so this keeps the flags
        // from before OnHappen. With a reference, the comparison below would check the flags
        // against themselves and always pass.
        const auto flags = world.player().GetEventFlags();
        ev->OnHappen(world.player());
        EXPECT_EQ(world.player().GetEventFlags(), flags);
    }
}

// Texts are fetched when shown, so the language of the moment wins, numbers included.
TEST(EventBaseTest, ALanguageChangeShowsInTheNextTextFetched) {
    test::EventWorld world;
    // The draw must be queued before Show opens the event. At rank 1 the queued 33 appears
    // unchanged as the amount, giving "Gain 33 Gold".
    world.pw.random.Push(33);
    const auto ev = world.Show<EventMoneyGet>(1);
    EXPECT_EQ(ev->GetChoices()[0]->GetDesc(), "Gain 33 Gold");
    // The same event object is read again without being reopened. Only one draw was queued, so the
    // amount has to stay 33 while the words around it change.
    world.language.Set(Defs::LANGUAGE::jp);
    EXPECT_EQ(ev->GetName(), "金貨の山");
    EXPECT_EQ(ev->GetChoices()[0]->GetName(), "かき集める");
    EXPECT_EQ(ev->GetChoices()[0]->GetDesc(), "金33を得る");
}

}  // namespace
}  // namespace qb
