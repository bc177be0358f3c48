#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "rules/Defs.h"
#include "text/ILanguageSource.h"
#include "text/PlaceholderFormat.h"
#include "text/TextSlot.h"
#include "text/TextTable.h"

namespace qb {

// The fixed interface words and messages, and the composed descriptions of owned objects, difficulty,
// job and play time. Every text is fetched in the language of the moment.
class GameString {
public:
    // The identifiers of the interface table. The interface words carry the names the screens use; the
    // rest are the pieces the composed descriptions are built from.
    enum class TextID : int32_t {
        USE_BUTTON = 0, DISCARD_BUTTON = 1, SELL_BUTTON = 2, BUY_BUTTON = 3, GET_BUTTON = 4, HEAL_BUTTON = 5,
        CANNOT_ACT = 6, CONFIRM = 7, RANDOM_EVENT_NAME_HEAL = 8, RANDOM_EVENT_NAME_RANDOM = 9,
        RANDOM_EVENT_NAME_INFO = 10, GUIDE_ITEM_SELL_REPLACE = 11, GUIDE_ITEM_SELL = 12, GUIDE_ITEM_REPLACE = 13,
        GUIDE_EQUIP_REPLACE = 14, GUIDE_SKILL_REPLACE = 15, EXPLOSION = 16, ATTACK = 17, WAIT = 18,
        TF_DODGE = 19, TF_UNMOVABLE = 20, TF_RESIST = 21, TF_BLOCK = 22, TF_REVIVE = 23, TF_IMMORTAL = 24,
        GAMEOVER_TWITTER = 25,
        INSTRUCTION_NAME = 26, INSTRUCTION_EQUIP_STATUS = 27, INSTRUCTION_SKILL_TIMES = 28,
        INSTRUCTION_RELIC_USED = 29,
        DIFFICULTY_NORMAL = 30, DIFFICULTY_HARD = 31, DIFFICULTY_MANIAC = 32,
        JOB_WARRIOR = 33, JOB_ROGUE = 34, JOB_PRIEST = 35, JOB_TOURIST = 36
    };
    static constexpr int32_t TEXT_ID_COUNT = 37;

    // What the description balloon shows of each kind of owned object, read from the object when the
    // balloon opens: its name and description already in the current language.
    struct EquipInstruction {
        std::string name;
        int32_t atk = 0;
        int32_t def = 0;
        std::string description;
    };
    struct ItemInstruction {
        std::string name;
        std::string description;
    };
    struct SkillInstruction {
        std::string name;
        std::string description;  // with its placeholders already filled
        int32_t timesOfUse = 0;
        int32_t timesOfUseMax = 0;
    };
    struct RelicInstruction {
        std::string name;
        std::string description;
        bool remainEffect = true;
    };

    static std::span<const TextSlot> Slots();

    GameString(const TextTable& table, const ILanguageSource& language);

    const std::string& USE_BUTTON() const { return Text(TextID::USE_BUTTON); }
    const std::string& DISCARD_BUTTON() const { return Text(TextID::DISCARD_BUTTON); }
    const std::string& SELL_BUTTON() const { return Text(TextID::SELL_BUTTON); }
    const std::string& BUY_BUTTON() const { return Text(TextID::BUY_BUTTON); }
    const std::string& GET_BUTTON() const { return Text(TextID::GET_BUTTON); }
    const std::string& HEAL_BUTTON() const { return Text(TextID::HEAL_BUTTON); }
    const std::string& CANNOT_ACT() const { return Text(TextID::CANNOT_ACT); }
    const std::string& CONFIRM() const { return Text(TextID::CONFIRM); }
    const std::string& RANDOM_EVENT_NAME_HEAL() const { return Text(TextID::RANDOM_EVENT_NAME_HEAL); }
    const std::string& RANDOM_EVENT_NAME_RANDOM() const { return Text(TextID::RANDOM_EVENT_NAME_RANDOM); }
    const std::string& RANDOM_EVENT_NAME_INFO() const { return Text(TextID::RANDOM_EVENT_NAME_INFO); }
    const std::string& GUIDE_ITEM_SELL_REPLACE() const { return Text(TextID::GUIDE_ITEM_SELL_REPLACE); }
    const std::string& GUIDE_ITEM_SELL() const { return Text(TextID::GUIDE_ITEM_SELL); }
    const std::string& GUIDE_ITEM_REPLACE() const { return Text(TextID::GUIDE_ITEM_REPLACE); }
    const std::string& GUIDE_EQUIP_REPLACE() const { return Text(TextID::GUIDE_EQUIP_REPLACE); }
    const std::string& GUIDE_SKILL_REPLACE() const { return Text(TextID::GUIDE_SKILL_REPLACE); }
    const std::string& EXPLOSION() const { return Text(TextID::EXPLOSION); }
    const std::string& ATTACK() const { return Text(TextID::ATTACK); }
    const std::string& WAIT() const { return Text(TextID::WAIT); }
    const std::string& TF_DODGE() const { return Text(TextID::TF_DODGE); }
    const std::string& TF_UNMOVABLE() const { return Text(TextID::TF_UNMOVABLE); }
    const std::string& TF_RESIST() const { return Text(TextID::TF_RESIST); }
    const std::string& TF_BLOCK() const { return Text(TextID::TF_BLOCK); }
    const std::string& TF_REVIVE() const { return Text(TextID::TF_REVIVE); }
    const std::string& TF_IMMORTAL() const { return Text(TextID::TF_IMMORTAL); }

    // The share text is the same whatever the language: the game-over and statistics screens always
    // post the Japanese line.
    const std::string& GAMEOVER_TWITTER() const;

    // Any text of the table in the current language, as stored.
    const std::string& Text(TextID id) const;

    // The balloon text of an object, one line per part, each line ending in a line break: the name,
    // the attack and defence of equipment, the description, the uses of a skill, and "(Already used)"
    // for a relic whose one-time effect is spent.
    std::string GetInstruction(const EquipInstruction& equip) const;
    std::string GetInstruction(const ItemInstruction& item) const;
    std::string GetInstruction(const SkillInstruction& skill) const;
    std::string GetInstruction(const RelicInstruction& relic) const;

    // "Normal", "Hard", or "Maniac" followed by the level ("Maniac3"). An unknown difficulty is a
    // not-implemented error.
    std::string GetDifficultyText(Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLevel) const;

    // The job's short name. An unknown job is a not-implemented error.
    const std::string& GetJobText(Defs::JOB_TYPE job) const;

    // A play time in seconds as hh:mm:ss (hours grow past two digits from 100 hours on).
    static std::string GetTimeText(float value);

private:
    std::string Format(TextID id, std::initializer_list<FormatValue> values) const;
    std::string NameLine(const std::string& name) const;

    const TextTable& table;
    const ILanguageSource& language;
};

}  // namespace qb
