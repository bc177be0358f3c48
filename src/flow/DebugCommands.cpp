/*
 * Limits the absolute values the panel asks for and turns them into the differences that the
 * status and money operations take. Changes to the adventurer are announced through NotifyChange;
 * new HP and new objects also reach the battle manager while there is an enemy. Jumping and
 * reading a stored run are refused unless the game is in its move state.
 */
#include "flow/DebugCommands.h"

#include <algorithm>
#include <memory>

#include "persistence/ManiacProgress.h"
#include "player/Equip.h"
#include "player/Item.h"
#include "player/Relic.h"
#include "player/Skill.h"
#include "rules/NotImplementedError.h"

namespace qb {

bool DebugCommands::HasEnemy() const {
    // Both conditions are needed: an enemy still held outside the battle state does not count.
    return managers.GetGameManager().GetGameState() == GameManager::GameState::battle &&
           managers.GetBattleManager().GetEnemy() != nullptr;
}

void DebugCommands::SetEnemyStatus(int32_t hp, int32_t atk, int32_t def) {
    if (!HasEnemy()) return;
    Enemy& enemy = *managers.GetBattleManager().GetEnemy();
    CharacterStatus& status = enemy.characterStatus;
    const int32_t newHP = std::max(1, hp);
    // The maximum grows first, so the HP set next never stands above it. With a maximum of 50,
    // asking for 80 adds 30 here; a lower request leaves the maximum alone.
    if (newHP > status.GetHPMax()) status.ChangeHPMax(newHP - status.GetHPMax());
    status.ChangeHP(newHP - status.GetHP());
    status.ChangeATK(std::max(0, atk) - status.GetATK());
    status.ChangeDEF(std::max(0, def) - status.GetDEF());
    enemy.NotifyChange();
    managers.GetBattleManager().OnChangeData();
}

void DebugCommands::SetEnemyNextAttack(int32_t slot) {
    if (!HasEnemy()) return;
    managers.GetBattleManager().GetEnemy()->SetNextAttack(slot);
    managers.GetBattleManager().OnChangeData();
}

bool DebugCommands::Give(ObjectKind kind, int32_t id) {
    // The object is built before anything is changed, so an identifier the catalogue rejects with
    // an exception leaves the adventurer as it was.
    const CatalogueStore& catalogues = managers.GetServices().catalogues;
    std::shared_ptr<PlayerObj> obj;
    switch (kind) {
        case ObjectKind::equip: obj = std::make_shared<Equip>(catalogues.GetEquipData().At(id)); break;
        case ObjectKind::item: obj = std::make_shared<Item>(catalogues.GetItemData().ById(id)); break;
        case ObjectKind::skill:
            obj = std::make_shared<Skill>(catalogues.GetSkillData().At(id), managers.GetManiacManager());
            break;
        case ObjectKind::relic: obj = std::make_shared<Relic>(catalogues.GetRelicData().At(id)); break;
        default: throw NotImplementedError("DebugCommands::Give: no rule for this kind of object");
    }
    PlayerObjManager& objects = managers.GetPlayerObjManager();
    // Relics skip the check for full slots, so for them the answer is true whenever the lookup
    // succeeds.
    if (kind != ObjectKind::relic && objects.IsMax(*obj)) return false;
    objects.Add(obj);
    managers.GetPlayer().NotifyChange();
    if (HasEnemy()) managers.GetBattleManager().OnChangeData();
    return true;
}

void DebugCommands::SetPlayerHP(int32_t hp) {
    Player& player = managers.GetPlayer();
    // With a maximum of 40, a request for 100 gives 40 and one for 0 gives 1.
    const int32_t target = std::clamp(hp, 1, player.GetHPMax());
    player.characterStatus.ChangeHP(target - player.characterStatus.GetHP());
    player.NotifyChange();
    if (HasEnemy()) managers.GetBattleManager().OnChangeData();
}

void DebugCommands::SetMoney(int32_t money) {
    Player& player = managers.GetPlayer();
    // The operation takes a difference: going from 120 to 50 passes -70.
    player.ChangeMoney(std::max(0, money) - player.GetMoney());
    player.NotifyChange();
}

bool DebugCommands::JumpTo(int32_t level, int32_t position) {
    if (!IsWalking()) return false;
    managers.GetDungeonManager().JumpTo(level, position);
    return true;
}

void DebugCommands::SetNextManiacLevel(int32_t level) {
    // A level outside the range is moved to its nearer end before it is stored, so 0 becomes 1 and
    // 15 becomes 10.
    preferences.SetInt(ManiacProgress::KEY_SETTING_MANIAC_LEVEL, std::clamp(level, MANIAC_LEVEL_MIN, MANIAC_LEVEL_MAX));
}

int32_t DebugCommands::NextManiacLevel() const {
    return preferences.GetInt(ManiacProgress::KEY_SETTING_MANIAC_LEVEL, MANIAC_LEVEL_MIN);
}

void DebugCommands::WriteTestRun() { saves.DoSave(ISaveLoadComponent::SaveDataType::debug); }

bool DebugCommands::ReadTestRun() {
    if (!IsWalking()) return false;
    return saves.DoLoad(ISaveLoadComponent::SaveDataType::debug);
}

void DebugCommands::SetBattleAnimeAccel(bool on) {
    GameEnvironment(preferences, managers.GetServices().device).SetValue(GameEnvironment::EnvID::enableBattleAnimeAccel, on ? 1 : 0);
}

bool DebugCommands::IsBattleAnimeAccel() const {
    return GameEnvironment(preferences, managers.GetServices().device).GetValue(GameEnvironment::EnvID::enableBattleAnimeAccel) != 0;
}

bool DebugCommands::IsWalking() const {
    return managers.GetGameManager().GetGameState() == GameManager::GameState::move;
}

}  // namespace qb
