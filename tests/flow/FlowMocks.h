#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "flow/IAchievementComponent.h"
#include "flow/IBattleComponent.h"
#include "flow/IDungeonComponent.h"
#include "flow/IEventComponent.h"
#include "flow/IPlayerComponent.h"
#include "flow/IRewardComponent.h"
#include "flow/ISaveLoadComponent.h"
#include "flow/IShopComponent.h"
#include "flow/ISoundComponent.h"
#include "flow/IStatisticsComponent.h"
#include "flow/ITipsCheckerComponent.h"
#include "flow/ITipsComponent.h"

namespace qb::test {

// A handle with an address of its own, for types the flow only passes on and never looks into.
// It is never dereferenced.
template <class T>
std::shared_ptr<T> OpaqueHandle() {
    // The block is aligned for any ordinary type, and while a handle lives no other live handle
    // has its address, so comparing two handles tells them apart.
    auto storage = std::make_shared<std::max_align_t>();
    // This constructor shares ownership of the block but points to it as a T. The last handle
    // destroys the block and never a T, so T may stay an incomplete type, and a weak_ptr to the
    // handle expires as usual.
    return std::shared_ptr<T>(storage, reinterpret_cast<T*>(storage.get()));
}

class MockPlayer : public IPlayerComponent {
public:
    // Without a set action gmock returns false, 0 or the enumerator with value 0, so a test has to
    // set each answer it depends on.
    MOCK_METHOD(bool, canActivateSkill, (int32_t), (const, override));
    MOCK_METHOD(bool, canActivateItem, (int32_t), (const, override));
    MOCK_METHOD(bool, GetCanActivateInMove, (int32_t), (const, override));
    MOCK_METHOD(int32_t, GetHP, (), (const, override));
    MOCK_METHOD(Defs::DIFFICULTY_TYPE, GetDifficulty, (), (const, override));
    MOCK_METHOD(Defs::JOB_TYPE, GetJob, (), (const, override));
    MOCK_METHOD(int32_t, GetManiacLevel, (), (const, override));
    MOCK_METHOD(bool, HasValidItem, (int32_t), (const, override));
    MOCK_METHOD(bool, HasValidEquip, (), (const, override));
};

class MockSaveLoad : public ISaveLoadComponent {
public:
    MOCK_METHOD(void, DoSave, (SaveDataType), (override));
    MOCK_METHOD(void, ClearSaveData, (SaveDataType), (override));
    MOCK_METHOD(bool, IsReservedContiuneForGameManager, (), (override));
};

class MockBattle : public IBattleComponent {
public:
    MOCK_METHOD(void, BattleStart, (std::shared_ptr<Enemy>), (override));
};

class MockReward : public IRewardComponent {
public:
    // The two overloads differ only in their argument type. A bare wildcard fits both, so an
    // expectation has to name the type or pass a typed value.
    MOCK_METHOD(void, RewardStart, (std::shared_ptr<Enemy>), (override));
    MOCK_METHOD(void, RewardStart, (std::vector<std::shared_ptr<PlayerObj>>), (override));
    MOCK_METHOD(void, DefeatBoss, (), (override));
};

class MockShop : public IShopComponent {
public:
    MOCK_METHOD(void, ShopStart, (std::vector<std::shared_ptr<PlayerObj>>), (override));
};

class MockEvent : public IEventComponent {
public:
    MOCK_METHOD(void, EventStart, (std::shared_ptr<IEvent>), (override));
};

class MockDungeon : public IDungeonComponent {
public:
    MOCK_METHOD(bool, CheckLevelCleared, (), (const, override));
    // The only dungeon call here that is not const; the others just answer questions.
    MOCK_METHOD(bool, GoNextLevel, (), (override));
    MOCK_METHOD(bool, IsSaveTimingForContinue, (), (const, override));
    MOCK_METHOD(int32_t, DungeonLevel, (), (const, override));
    MOCK_METHOD(int32_t, DungeonPosition, (), (const, override));
};

class MockTips : public ITipsComponent {
public:
    MOCK_METHOD(void, Deactivate, (), (override));
};

class MockTipsChecker : public ITipsCheckerComponent {
public:
    MOCK_METHOD(void, TipsCheckGameStart, (), (override));
    MOCK_METHOD(void, TipsCheckDungeon, (int32_t, int32_t), (override));
    MOCK_METHOD(void, NotifyContinue, (), (override));
};

class MockAchievements : public IAchievementComponent {
public:
    // The second argument carries either a plain 1 or a measured number such as gold used,
    // depending on the achievement.
    MOCK_METHOD(void, ProceedAchievement, (Achievements, int32_t), (override));
    MOCK_METHOD(void, CountUpStable, (), (override));
};

class MockStatistics : public IStatisticsComponent {
public:
    MOCK_METHOD(int32_t, GetGoldUsed, (), (const, override));
    MOCK_METHOD(int32_t, GetDamageTaken, (), (const, override));
};

class MockSound : public ISoundComponent {
public:
    MOCK_METHOD(void, PlayBGM, (BGM), (override));
};

}  // namespace qb::test
