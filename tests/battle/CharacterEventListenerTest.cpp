/*
 * Checks what an event listener hears when a character's HP, maximum HP or effects change: the old
 * and new values, the cause, and the order of the reports. A recorder turns each call into one
 * line of text, and the tests compare the collected lines with the expected ones. SetEventListener
 * has to come before the change of interest, since the recorder holds only what was told after it
 * was set. The last test runs the same steps with and without a listener to show that reporting
 * leaves the outcome alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleFixtures.h"
#include "battle/ICharacterEventListener.h"

namespace qb {
namespace {

using Cause = ICharacterEventListener::HPCause;
using Defs::EFFECTS;
using test::MakeCharacter;

// Every report as one line, in the order told.
struct RecordingListener final : ICharacterEventListener {
    // Nothing empties this list, so a full comparison covers everything since the listener was
    // set, while back() picks out the newest report.
    std::vector<std::string> told;
    // The cause is written as its number. Hp() below builds the same text, so the two formats must
    // change together.
    void OnHPChange(const Character&, int32_t from, int32_t to, Cause cause) override {
        told.push_back("hp " + std::to_string(from) + "->" + std::to_string(to) + " " +
                       std::to_string(static_cast<int32_t>(cause)));
    }
    // Both pairs go into one line, so a drop in HP caused by a lower maximum can be told apart
    // from a separate HP report.
    void OnHPMaxChange(const Character&, int32_t fromMax, int32_t toMax, int32_t fromHP, int32_t toHP) override {
        told.push_back("max " + std::to_string(fromMax) + "->" + std::to_string(toMax) + " hp " + std::to_string(fromHP) +
                       "->" + std::to_string(toHP));
    }
    void OnEffectStored(const Character&, const Effect& stored) override {
        told.push_back("effect " + std::string(Defs::ToString(stored.effecttype)) + " " +
                       std::to_string(stored.GetEffectTime()));
    }
    void OnEffectRanOut(const Character&, const Effect& ended) override {
        told.push_back("ended " + std::string(Defs::ToString(ended.effecttype)));
    }
};

// Builds the line the recorder writes for the same change, so expectations can name a Cause
// instead of its number.
std::string Hp(int32_t from, int32_t to, Cause cause) {
    return "hp " + std::to_string(from) + "->" + std::to_string(to) + " " + std::to_string(static_cast<int32_t>(cause));
}

TEST(CharacterEventListenerTest, EveryChangeOfHPIsToldOnceWithItsCauseAndANullChangeNotAtAll) {
    // The arguments are maximum HP, attack and defence, and the character starts with full HP.
    auto c = MakeCharacter(30, 5, 0);
    RecordingListener listener;
    c->SetEventListener(&listener);
    c->ChangeHP(-10, Defs::DAMAGE_TYPE::normal);
    c->ChangeHP(-3, Defs::DAMAGE_TYPE::poison);
    c->ChangeHP(0, Defs::DAMAGE_TYPE::heal);  // an action's heal of nothing
    // The damage type heal would normally be reported as Cause::heal; ChangeHPFor puts
    // regeneration in its place. HP has gone 30, 20, 17 by now and becomes 21. The item's 50
    // points then add only 9, and the report shows the real end value 30.
    c->ChangeHPFor(Cause::regeneration, 4, Defs::DAMAGE_TYPE::heal);
    c->ChangeHP(50, Defs::DAMAGE_TYPE::item);  // capped at the maximum
    EXPECT_THAT(listener.told, ::testing::ElementsAre(Hp(30, 20, Cause::attack), Hp(20, 17, Cause::poison),
                                                      Hp(17, 21, Cause::regeneration), Hp(21, 30, Cause::item)));
    // The named cause is for that change only.
    c->ChangeHP(-1, Defs::DAMAGE_TYPE::heal);
    // The cause follows the damage type and not the sign: a loss of 1 with type heal is still told
    // as heal.
    EXPECT_EQ(listener.told.back(), Hp(30, 29, Cause::heal));
}

TEST(CharacterEventListenerTest, ALowerMaximumIsToldWithTheHPItPulledDownAndNotAsDamage) {
    auto c = MakeCharacter(30, 5, 0);
    RecordingListener listener;
    c->SetEventListener(&listener);
    // HP 30 no longer fits under the new maximum of 20 and is pulled down with it, all in one
    // report. The change by zero after it is silent.
    c->ChangeHPMax(-10);
    c->ChangeHPMax(0);
    EXPECT_THAT(listener.told, ::testing::ElementsAre("max 30->20 hp 30->20"));
}

TEST(CharacterEventListenerTest, ThePhoenixIsToldAsTheFatalBlowThenTheRelicsHealingAndDeathAfterTheBlow) {
    test::RelicCatalogue relics;
    auto c = MakeCharacter(20, 5, 0);
    c->AddRelic(relics.Make(Defs::RELICS::phoenix));
    RecordingListener listener;
    test::RecordingDeathListener deaths;
    c->SetEventListener(&listener);
    c->SetDeathListener(&deaths);
    // 20 - 25 is reported as 0, not -5. The phoenix then gives back half of 20, a second report
    // with the cause relic, and the death listener hears nothing.
    c->ChangeHP(-25, Defs::DAMAGE_TYPE::normal);
    EXPECT_THAT(listener.told, ::testing::ElementsAre(Hp(20, 0, Cause::attack), Hp(0, 10, Cause::relic)));
    EXPECT_TRUE(deaths.deaths.empty());
    c->ChangeHP(-25, Defs::DAMAGE_TYPE::poison);  // the phoenix is spent
    EXPECT_EQ(listener.told.back(), Hp(10, 0, Cause::poison));
    EXPECT_EQ(deaths.deaths.size(), 1u);
}

TEST(CharacterEventListenerTest, AnEffectIsToldWithTheTimeStoredAndAgainWhenItRunsOut) {
    auto c = MakeCharacter(20, 5, 0);
    RecordingListener listener;
    c->SetEventListener(&listener);
    c->AddSkillEffect(Effect(EFFECTS::poison, 0, 2));
    c->AddSkillEffect(Effect(EFFECTS::attackUp, 3, 1));
    // Each call takes one turn off. attackUp had one and ends here, poison had two and ends at the
    // next call, so the endings come in the reverse of the storing order.
    c->RefleshTurn();
    c->RefleshTurn();
    EXPECT_THAT(listener.told, ::testing::ElementsAre("effect poison 2", "effect attackUp 1", "ended attackUp", "ended poison"));
}

TEST(CharacterEventListenerTest, WithoutAListenerNothingChangesInWhatTheRulesDo) {
    auto told = MakeCharacter(30, 5, 0);
    auto untold = MakeCharacter(30, 5, 0);
    RecordingListener listener;
    told->SetEventListener(&listener);
    // Both characters take identical steps and only one has a listener. CheckSkillEffects is among
    // them because it turns the poison into slip damage, which is compared at the end.
    for (Character* c : {told.get(), untold.get()}) {
        c->ChangeHP(-7, Defs::DAMAGE_TYPE::normal);
        c->ChangeHPMax(-5);
        c->AddSkillEffect(Effect(EFFECTS::poison, 0, 2));
        c->CheckSkillEffects();
        c->RefleshTurn();
    }
    EXPECT_EQ(told->GetHP(), untold->GetHP());
    EXPECT_EQ(told->GetHPMax(), untold->GetHPMax());
    EXPECT_EQ(told->GetEffects(), untold->GetEffects());
    EXPECT_EQ(told->GetSlipDamage(), untold->GetSlipDamage());
}

}  // namespace
}  // namespace qb
