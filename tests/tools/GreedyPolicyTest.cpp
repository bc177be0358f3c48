/*
 * Puts the greedy bot into small prepared situations and checks which action id it picks. The
 * fixture starts a run, a test then changes the equipment, the fight or the HP through the scene's
 * managers, and the bot is asked to choose. It judges from the live session, while the list of
 * actions is either written by hand or taken from the session itself. No chosen action is carried
 * out, so one test can ask several times and change a single thing in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "play/SimPolicy.h"
#include "battle/Enemy.h"
#include "player/Equip.h"
#include "player/Item.h"
#include "tools/PlayFixtures.h"

namespace qb {
namespace {

using play::PlayAction;

// Actions by id only: the bot reads the game and returns an index, it never runs them.
std::vector<PlayAction> Offered(std::initializer_list<const char*> ids) {
    std::vector<PlayAction> actions;
    // The other two members stay empty, since Chosen reads back only the id.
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
    // The index returned counts within this list, so the same choice may have another index when
    // the order differs.
    std::string Chosen(const std::vector<PlayAction>& actions) { return actions[bot->Choose(session, actions)].id; }

    // A fight against an enemy whose only attack is a plain blow, so its next blow always shows:
    // the catalogue's first enemy with that one attack.
    void StartAFightAgainstAPlainBlow() {
        const AttackData& attacks = Catalogues().GetAttackData();
        // Stops at the first match. An attack counts as plain when it has power, no effect on
        // either side and no attack that follows it.
        for (size_t i = 0; i < attacks.AttackParameterList.size() && !blowFound; ++i) {
            const AttackParameter& a = attacks.AttackParameterList[i];
            if (a.Power > 0 && a.EffectToSelf.empty() && a.EffectToOpponent.empty() && a.NextAttackData == 0) {
                enemy.AttackPattern = {static_cast<Defs::ATTACKS>(a.ID)};
                blowFound = true;
            }
        }
        ASSERT_TRUE(blowFound) << "the attack catalogue has no plain blow";
        // The pattern, its frequency and its cool-down each hold one entry, so the three lists
        // stay the same length.
        enemy.AttackPatternFrequency = {1};
        enemy.AttackPatternCoolDown = {0};
        enemy.ManiacReplacer.clear();
        enemy.HP = 500;
        enemy.Atk = 10;
        // The enemy is built after all the changes to the parameters, and entering the battle
        // state makes it the current opponent.
        Managers().GetGameManager().EnterBattleState(std::make_shared<Enemy>(enemy, 1, Managers().GetEnemyContext()));
    }

    // Two pieces of equipment that differ only in their ATK and DEF.
    EquipParameter Equipment(int32_t atk, int32_t def) {
        // Works on a copy of the first catalogue entry. Clearing the on-hit effects and setting
        // all eight resistances to the same level leaves ATK and DEF as the only things by which
        // the bot can rank two pieces.
        EquipParameter p = Catalogues().GetEquipData().At(0);
        p.Atk = atk, p.Def = def;
        p.OnHitEffect.clear();
        for (Defs::REGIST_STRENGTH* r : {&p.RegistStrength_Fire, &p.RegistStrength_Ice, &p.RegistStrength_Thunder,
                                         &p.RegistStrength_Curse, &p.RegistStrength_Silence, &p.RegistStrength_Paralyze,
                                         &p.RegistStrength_Poison, &p.RegistStrength_Darkness})
            *r = Defs::REGIST_STRENGTH::Middle;
        return p;
    }

    play::PlaySession session = test::MakeSession(11);
    std::unique_ptr<play::SimPolicy> bot = play::SimPolicy::Make("greedy", 1);
    // Members are initialised in the order they are declared, and this one reads the catalogues
    // through session, so session has to stay above it.
    EnemyParameter enemy = Catalogues().GetEnemyData().EnemyParameterList.at(0);
    bool blowFound = false;
    EquipParameter weakEquip, strongEquip;
};

TEST_F(GreedyPolicyTest, AskedToGiveUpAnObjectItGivesUpTheWeakestOfThatKind) {
    weakEquip = Equipment(1, 0);
    strongEquip = Equipment(5, 5);
    const auto weak = std::make_shared<Equip>(weakEquip);
    const auto strong = std::make_shared<Equip>(strongEquip);
    // The strong piece goes in first and takes slot 0, which leaves slot 1 to the weak one; the
    // ids below rely on this.
    Managers().GetPlayerObjManager().Add(strong);
    Managers().GetPlayerObjManager().Add(weak);
    ASSERT_EQ(Adventurer().GetEquip(0), strong);

    EXPECT_EQ(Chosen(Offered({"replace:equip:0", "replace:equip:1", "cancel"})), "replace:equip:1");
    // The same offer in another order: a bot that simply took the first or second entry would fail
    // one of the two checks.
    EXPECT_EQ(Chosen(Offered({"replace:equip:1", "replace:equip:0", "cancel"})), "replace:equip:1");
}

TEST_F(GreedyPolicyTest, FacingABlowThatWouldKillItItDrinksAPotionBeforeActing) {
    StartAFightAgainstAPlainBlow();
    ASSERT_EQ(Managers().GetGameManager().GetGameState(), GameManager::GameState::battle);
    const DamageForeseeData& incoming = Managers().GetBattleManager().GetDamageEnemyToPlayer();
    // Checks that the blow can act, hit and hurt. With a damage of 0 the HP set below would be 0
    // as well, and the test would no longer describe a living adventurer in danger.
    ASSERT_TRUE(incoming.canAct && incoming.damageAmount > 0 && incoming.accuracyPercentage > 0);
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
        // Shows the event anew on each call, so the choices are drawn up for the HP the adventurer
        // has at that moment.
        events.ShowEvent(events.CreateHealEvent(Adventurer(), 1), 1);
        std::vector<PlayAction> actions;
        session.BotChoices(actions);
        return actions;
    };
    // Integer division, so a maximum of 20 gives 5, clearly hurt but alive.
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
