#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/Character.h"
#include "player/IPlayerSlots.h"
#include "player/Item.h"
#include "player/PlayerObjContainer.h"
#include "player/Skill.h"
#include "rules/Catalogues.h"
#include "rules/Defs.h"

namespace qb {

class IPreferenceStore;
class IRunSetupStatisticsSink;
class IRunStatisticsSink;
class PlayerObjManager;
class RandomFunc;

// The adventurer: a character with item and skill slots, money, the flags events leave, and the
// difficulty, job and maniac level of the run.
class Player final : public Character, public IPlayerSlots {
public:
    static inline const char* const KEY_SETTING_DIFFICULTY = "SETTING_DIFFICULTY";
    static inline const char* const KEY_SETTING_MANIAC_LEVEL = "SETTING_MANIAC_LEVEL";
    static inline const char* const KEY_SETTING_JOB = "SETTING_JOB";
    static constexpr int32_t START_MONEY = 100;
    // The start object of the tourist, and the start relics of the other jobs, by catalogue position.
    static constexpr int32_t TOURIST_ITEM_POSITION = Defs::TOURIST_ITEM_POSITION;
    static constexpr int32_t CURSED_BY_ELEMENT_LEVEL = 8;

    // What the start of a new run reads and hands the start objects to.
    struct NewRunContext {
        const IPreferenceStore& preferences;
        const RelicData& relics;
        const ItemData& items;
        PlayerObjManager& objManager;
        const RandomFunc& randomFunc;
        IRunSetupStatisticsSink& setupStatistics;
    };

    // Money and damage taken are reported to the run statistics.
    explicit Player(IRunStatisticsSink& statistics);

    // Sets up a new run: statistics cleared, difficulty, maniac level and job from the preferences,
    // the job's start object, and from maniac level 8 an elemental curse relic.
    void InitSetting(const NewRunContext& context);

    void ChangeMoney(int32_t val);
    int32_t GetMoney() const { return Money; }

    bool canActivateSkill(int32_t button_num) const;
    bool canActivateItem(int32_t button_num) const;
    std::shared_ptr<Item> GetItem(int32_t num) const;
    std::shared_ptr<Skill> GetSkill(int32_t num) const;
    PlayerObjContainer& GetPlayerItems() { return playerItems; }
    const PlayerObjContainer& GetPlayerItems() const { return playerItems; }
    PlayerObjContainer& GetPlayerSkills() { return playerSkills; }
    const PlayerObjContainer& GetPlayerSkills() const { return playerSkills; }

    // Records the loss, at most the HP held, as damage taken; then the character's rule.
    void ChangeHP(int32_t val, Defs::DAMAGE_TYPE damageType) override;
    bool IsPlayer() const override { return true; }

    bool IsMaxEquip() const override { return IsEquipMax(); }
    bool IsMaxItem() const override { return playerItems.IsMax(); }
    bool IsMaxSkill() const override { return playerSkills.IsMax(); }

    std::vector<Defs::EVENT_FLAG>& GetEventFlags() { return eventFlags; }
    const std::vector<Defs::EVENT_FLAG>& GetEventFlags() const { return eventFlags; }
    bool HasEventFlag(Defs::EVENT_FLAG flag) const;

    Defs::DIFFICULTY_TYPE GetDifficulty() const { return Difficulty; }
    Defs::JOB_TYPE GetJob() const { return Job; }
    int32_t GetManiacLV() const { return ManiacLV; }

    // The stored form: the character's members and "playerItems", "playerSkills", "Money",
    // "eventFlags", "Difficulty", "Job", "ManiacLV". Observers are never stored.
    nlohmann::json ToJson() const;
    struct Catalogues {
        const EquipData& equips;
        const ItemData& items;
        const SkillData& skills;
        const RelicData& relics;
    };
    static std::unique_ptr<Player> FromJson(const nlohmann::json& j, const Catalogues& catalogues,
                                            IRunStatisticsSink& statistics);

private:
    std::shared_ptr<PlayerObj> MakeStartObject(const NewRunContext& context) const;

    IRunStatisticsSink& statistics;
    PlayerObjContainer playerItems;
    PlayerObjContainer playerSkills;
    int32_t Money = START_MONEY;
    std::vector<Defs::EVENT_FLAG> eventFlags;
    Defs::DIFFICULTY_TYPE Difficulty = Defs::DIFFICULTY_TYPE::normal;
    Defs::JOB_TYPE Job = Defs::JOB_TYPE::warrior;
    int32_t ManiacLV = 0;
};

}  // namespace qb
