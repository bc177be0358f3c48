/*
 * Turns identifiers and values from the game into interface text by looking rows up in a borrowed
 * text table. GAME_TEXT_SLOTS lists the table's rows, and the constructor refuses a table that was
 * not built on that list. Single words go through Text and texts with values through Format; both
 * ask the language source on each call, so nothing is kept between calls. The instruction,
 * difficulty and job methods combine these two, while GetTimeText is plain arithmetic and needs
 * neither table nor language.
 */
#include "text/GameString.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "rules/NotImplementedError.h"

namespace qb {

namespace {

// Builds the identifier and its spelled name from one token, so the two cannot drift apart.
// `values` is how many values the composing code passes to Format for that text: 2 for
// INSTRUCTION_EQUIP_STATUS (atk, def), 0 for a text fetched as stored.
#define QB_GAME_TEXT_SLOT(member, values) \
    TextSlot { static_cast<int32_t>(GameString::TextID::member), #member, values, false }

constexpr std::array<TextSlot, GameString::TEXT_ID_COUNT> GAME_TEXT_SLOTS{{
    QB_GAME_TEXT_SLOT(USE_BUTTON, 0),
    QB_GAME_TEXT_SLOT(DISCARD_BUTTON, 0),
    QB_GAME_TEXT_SLOT(SELL_BUTTON, 0),
    QB_GAME_TEXT_SLOT(BUY_BUTTON, 0),
    QB_GAME_TEXT_SLOT(GET_BUTTON, 0),
    QB_GAME_TEXT_SLOT(HEAL_BUTTON, 0),
    QB_GAME_TEXT_SLOT(CANNOT_ACT, 0),
    QB_GAME_TEXT_SLOT(CONFIRM, 0),
    QB_GAME_TEXT_SLOT(RANDOM_EVENT_NAME_HEAL, 0),
    QB_GAME_TEXT_SLOT(RANDOM_EVENT_NAME_RANDOM, 0),
    QB_GAME_TEXT_SLOT(RANDOM_EVENT_NAME_INFO, 0),
    QB_GAME_TEXT_SLOT(GUIDE_ITEM_SELL_REPLACE, 0),
    QB_GAME_TEXT_SLOT(GUIDE_ITEM_SELL, 0),
    QB_GAME_TEXT_SLOT(GUIDE_ITEM_REPLACE, 0),
    QB_GAME_TEXT_SLOT(GUIDE_EQUIP_REPLACE, 0),
    QB_GAME_TEXT_SLOT(GUIDE_SKILL_REPLACE, 0),
    QB_GAME_TEXT_SLOT(EXPLOSION, 0),
    QB_GAME_TEXT_SLOT(ATTACK, 0),
    QB_GAME_TEXT_SLOT(WAIT, 0),
    QB_GAME_TEXT_SLOT(TF_DODGE, 0),
    QB_GAME_TEXT_SLOT(TF_UNMOVABLE, 0),
    QB_GAME_TEXT_SLOT(TF_RESIST, 0),
    QB_GAME_TEXT_SLOT(TF_BLOCK, 0),
    QB_GAME_TEXT_SLOT(TF_REVIVE, 0),
    QB_GAME_TEXT_SLOT(TF_IMMORTAL, 0),
    QB_GAME_TEXT_SLOT(GAMEOVER_TWITTER, 0),
    QB_GAME_TEXT_SLOT(INSTRUCTION_NAME, 1),
    QB_GAME_TEXT_SLOT(INSTRUCTION_EQUIP_STATUS, 2),
    QB_GAME_TEXT_SLOT(INSTRUCTION_SKILL_TIMES, 2),
    QB_GAME_TEXT_SLOT(INSTRUCTION_RELIC_USED, 0),
    QB_GAME_TEXT_SLOT(DIFFICULTY_NORMAL, 0),
    QB_GAME_TEXT_SLOT(DIFFICULTY_HARD, 0),
    QB_GAME_TEXT_SLOT(DIFFICULTY_MANIAC, 1),
    QB_GAME_TEXT_SLOT(JOB_WARRIOR, 0),
    QB_GAME_TEXT_SLOT(JOB_ROGUE, 0),
    QB_GAME_TEXT_SLOT(JOB_PRIEST, 0),
    QB_GAME_TEXT_SLOT(JOB_TOURIST, 0),
}};

#undef QB_GAME_TEXT_SLOT

// A forgotten row would still compile without this check, because std::array fills missing entries
// at the end with value-initialised slots.
static_assert(SlotsInIdentifierOrder(GAME_TEXT_SLOTS), "every TextID needs its row, in value order");

// Pairs a job with its text. A new job needs a row here besides its TextID and slot, or GetJobText
// throws for it at run time.
struct JobRow {
    Defs::JOB_TYPE job;
    GameString::TextID text;
};
constexpr JobRow JOB_ROWS[] = {
    {Defs::JOB_TYPE::warrior, GameString::TextID::JOB_WARRIOR},
    {Defs::JOB_TYPE::rogue, GameString::TextID::JOB_ROGUE},
    {Defs::JOB_TYPE::priest, GameString::TextID::JOB_PRIEST},
    {Defs::JOB_TYPE::tourist, GameString::TextID::JOB_TOURIST},
};

constexpr int32_t SECONDS_PER_MINUTE = 60;
constexpr int32_t SECONDS_PER_HOUR = 3600;

// At least two digits, with a leading zero.
std::string TwoDigits(int32_t value) {
    std::string digits = std::to_string(value);
    // 5 becomes "05"; 123 has three digits already and stays as it is.
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return digits;
}

// Whole seconds, truncated toward zero. A time that cannot be one (negative, not a number, beyond the
// integer range) is held at the nearest end instead of overflowing the conversion.
int32_t WholeSeconds(float value) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, also
    // lands here and gives 0.
    if (!(value > 0.0f)) return 0;
    // The limit is 2^31, which a float holds exactly, whereas 2147483647 would be rounded up to
    // it. The next float below is 2147483520, which fits, so the cast after this test cannot
    // overflow.
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

}  // namespace

std::span<const TextSlot> GameString::Slots() { return GAME_TEXT_SLOTS; }

// Both arguments are held by reference and must outlive this object.
GameString::GameString(const TextTable& textTable, const ILanguageSource& languageSource)
    : table(textTable), language(languageSource) {
    // Compares the address of the slot array, not its contents. Identifiers are plain positions,
    // so in another table 0 would name a different text instead of USE_BUTTON.
    if (table.Slots().data() != Slots().data()) {
        throw std::logic_error("GameString needs the interface text table, given " + table.FileName());
    }
}

const std::string& GameString::Text(TextID id) const {
    return table.Get(static_cast<int32_t>(id), language.CurrentLanguage());
}

const std::string& GameString::GAMEOVER_TWITTER() const {
    return table.Get(static_cast<int32_t>(TextID::GAMEOVER_TWITTER), Defs::LANGUAGE::jp);
}

std::string GameString::Format(TextID id, std::initializer_list<FormatValue> values) const {
    // The span only views the caller's braced list, which lives until the call ends.
    return table.Format(static_cast<int32_t>(id), language.CurrentLanguage(), std::span(values.begin(), values.size()));
}

std::string GameString::NameLine(const std::string& name) const {
    return Format(TextID::INSTRUCTION_NAME, {name}) + "\n";
}

std::string GameString::GetInstruction(const EquipInstruction& equip) const {
    return NameLine(equip.name) + Format(TextID::INSTRUCTION_EQUIP_STATUS, {equip.atk, equip.def}) + "\n" +
           equip.description + "\n";
}

std::string GameString::GetInstruction(const ItemInstruction& item) const {
    return NameLine(item.name) + item.description + "\n";
}

std::string GameString::GetInstruction(const SkillInstruction& skill) const {
    return NameLine(skill.name) + skill.description + "\n" +
           Format(TextID::INSTRUCTION_SKILL_TIMES, {skill.timesOfUse, skill.timesOfUseMax}) + "\n";
}

std::string GameString::GetInstruction(const RelicInstruction& relic) const {
    std::string text = NameLine(relic.name) + relic.description + "\n";
    if (!relic.remainEffect) text += Text(TextID::INSTRUCTION_RELIC_USED) + "\n";
    return text;
}

std::string GameString::GetDifficultyText(Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLevel) const {
    switch (difficulty) {
    case Defs::DIFFICULTY_TYPE::normal:
        return Text(TextID::DIFFICULTY_NORMAL);
    case Defs::DIFFICULTY_TYPE::hard:
        return Text(TextID::DIFFICULTY_HARD);
    case Defs::DIFFICULTY_TYPE::maniac:
        return Format(TextID::DIFFICULTY_MANIAC, {maniacLevel});
    }
    // Reached only by a number cast to the enumeration without matching one of the cases above.
    throw NotImplementedError("GetDifficultyText: no text for difficulty " +
                              std::to_string(static_cast<int32_t>(difficulty)));
}

const std::string& GameString::GetJobText(Defs::JOB_TYPE job) const {
    const auto row = std::ranges::find(JOB_ROWS, job, &JobRow::job);
    if (row == std::end(JOB_ROWS)) {
        throw NotImplementedError("GetJobText: no text for job " + std::to_string(static_cast<int32_t>(job)));
    }
    return Text(row->text);
}

std::string GameString::GetTimeText(float value) {
    const int32_t s = WholeSeconds(value);
    const int32_t hours = s / SECONDS_PER_HOUR;
    // 3725.9 is cut to 3725 seconds: 1 hour, then 125 left over / 60 = 2 minutes, then 5 seconds,
    // giving "01:02:05".
    const int32_t minutes = (s % SECONDS_PER_HOUR) / SECONDS_PER_MINUTE;
    const int32_t seconds = s % SECONDS_PER_MINUTE;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

}  // namespace qb
