#pragma once

#include <cstdint>

#include "flow/MainSceneManagers.h"
#include "host/services/IPreferenceStore.h"
#include "persistence/SaveLoadManager.h"

namespace qb {

// What the developers' panel may change in a run, each change made through the rules' own
// operations so that the screens and the stored run hear of it as they hear of play: the enemy's
// numbers and next attack, objects given from the catalogues, the adventurer's HP and money, a jump to
// any level and position, the next run's maniac level, the third run file "SaveData/test.dat" and the
// accelerated battle animation.
class DebugCommands {
public:
    enum class ObjectKind : int32_t { equip = 0, item = 1, skill = 2, relic = 3 };
    static constexpr int32_t MANIAC_LEVEL_MIN = 1;
    static constexpr int32_t MANIAC_LEVEL_MAX = 10;

    DebugCommands(MainSceneManagers& runManagers, SaveLoadManager& saveLoad, IPreferenceStore& store)
        : managers(runManagers), saves(saveLoad), preferences(store) {}

    bool HasEnemy() const;
    // HP at least 1 (the maximum grows to it when it is above), ATK and DEF at least 0; the previews are
    // made anew. Nothing happens without an enemy.
    void SetEnemyStatus(int32_t hp, int32_t atk, int32_t def);
    // InputWrongException for a slot outside the enemy's pattern.
    void SetEnemyNextAttack(int32_t slot);

    // The catalogue's object with that identifier joins the adventurer; false, with nothing done, when
    // the slots of its kind are full. InputWrongException for an identifier outside the catalogue.
    bool Give(ObjectKind kind, int32_t id);
    // Between 1 and the maximum.
    void SetPlayerHP(int32_t hp);
    // At least 0; the change is reported as money is.
    void SetMoney(int32_t money);
    // Only while walking; false otherwise. InputWrongException outside the dungeon.
    bool JumpTo(int32_t level, int32_t position);
    // The maniac level the next maniac run starts at, 1 to 10.
    void SetNextManiacLevel(int32_t level);
    int32_t NextManiacLevel() const;

    void WriteTestRun();
    // Only while walking; false, with the run as it was, when not walking or when the file is missing
    // or damaged.
    bool ReadTestRun();

    void SetBattleAnimeAccel(bool on);
    bool IsBattleAnimeAccel() const;

private:
    bool IsWalking() const;

    MainSceneManagers& managers;
    SaveLoadManager& saves;
    IPreferenceStore& preferences;
};

}  // namespace qb
