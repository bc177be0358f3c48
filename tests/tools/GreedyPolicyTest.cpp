#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "play/SimPolicy.h"
#include "player/Equip.h"
#include "player/Item.h"
#include "tools/PlayFixtures.h"

namespace qb {
namespace {

using play::PlayAction;

// Actions by id only: the bot reads the game and returns an index, it never runs them.
std::vector<PlayAction> Offered(std::initializer_list<const char*> ids) {
    std::vector<PlayAction> actions;
    for (const char* id : ids) actions.push_back({id, {}, {}});
    return actions;
}

class GreedyPolicyTest : public ::testing::Test {
protected:
    void SetUp() override {
        session.NewRun(Defs::JOB_TYPE::rogue, Defs::DIFFICULTY_TYPE::normal, 0);
        ASSERT_NE(session.Game().Main(), nullptr);
    }
    MainSceneManagers& Managers() { return session.Game().Main()->managers; }
    Player& Adventurer() { return Managers().GetPlayer(); }
    const CatalogueStore& Catalogues() { return session.Data().Catalogues(); }
    std::string Chosen(const std::vector<PlayAction>& actions) { return actions[bot->Choose(session, actions)].id; }

    // Walks through doors, skipping and leaving everything, until a fight begins.
    void WalkToTheFirstFight() {
        for (int32_t step = 0; step < 200; ++step) {
            if (Managers().GetGameManager().GetGameState() == GameManager::GameState::battle) return;
            const auto ids = session.ActionIds();
            std::string pick;
            for (const std::string preferred : {"door:left", "door:right", "skip", "leave", "cancel"})
                if (pick.empty() && test::Has(ids, preferred)) pick = preferred;
            for (const auto& id : ids)
                if (pick.empty() && id.starts_with("choice:")) pick = id;
            ASSERT_FALSE(pick.empty());
            session.Act(pick);
        }
        FAIL() << "no fight within 200 steps";
    }

    play::PlaySession session = test::MakeSession(11);
    std::unique_ptr<play::SimPolicy> bot = play::SimPolicy::Make("greedy", 1);
};

TEST_F(GreedyPolicyTest, AskedToGiveUpAnObjectItGivesUpTheWeakestOfThatKind) {
    const EquipData& equips = Catalogues().GetEquipData();
    // The catalogue runs from weak to strong by rank: the first record is weaker than the last.
    const auto weak = std::make_shared<Equip>(equips.At(0));
    const auto strong = std::make_shared<Equip>(equips.At(static_cast<int32_t>(equips.EquipParameterList.size()) - 1));
    Managers().GetPlayerObjManager().Add(strong);
    Managers().GetPlayerObjManager().Add(weak);
    ASSERT_EQ(Adventurer().GetEquip(0), strong);

    EXPECT_EQ(Chosen(Offered({"replace:equip:0", "replace:equip:1", "cancel"})), "replace:equip:1");
    EXPECT_EQ(Chosen(Offered({"replace:equip:1", "replace:equip:0", "cancel"})), "replace:equip:1");
}

TEST_F(GreedyPolicyTest, FacingABlowThatWouldKillItItDrinksAPotionBeforeActing) {
    WalkToTheFirstFight();
    const DamageForeseeData& incoming = Managers().GetBattleManager().GetDamageEnemyToPlayer();
    ASSERT_TRUE(incoming.canAct && incoming.damageAmount > 0 && incoming.accuracyPercentage > 0)
        << "the first enemy of this seed shows no blow; pick another seed";
    Managers().GetPlayerObjManager().Add(std::make_shared<Item>(Catalogues().GetItemData().ById(1)));
    const auto actions = Offered({"fight", "item:0"});

    // Healthy: it fights.
    EXPECT_EQ(Chosen(actions), "fight");
    // One blow from death, no poison: the potion first.
    Adventurer().characterStatus.SetHP(incoming.damageAmount);
    EXPECT_EQ(Chosen(actions), "item:0");
}

TEST_F(GreedyPolicyTest, AtARestItHealsWhenHurtAndOtherwiseStrengthensItself) {
    EventManager& events = Managers().GetEventManager();
    auto rest = [&] {
        events.ShowEvent(events.CreateHealEvent(Adventurer(), 1), 1);
        std::vector<PlayAction> actions;
        session.BotChoices(actions);
        return actions;
    };
    Adventurer().characterStatus.SetHP(Adventurer().GetHPMax() / 4);
    auto actions = rest();
    EXPECT_EQ(Chosen(actions), "choice:0");

    Adventurer().characterStatus.SetHP(Adventurer().GetHPMax());
    actions = rest();
    // At full HP the rest's heal cannot be pushed; without a spent skill thinking cannot either.
    EXPECT_EQ(Chosen(actions), "choice:1");
}

}  // namespace
}  // namespace qb
