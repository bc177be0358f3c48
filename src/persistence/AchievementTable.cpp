/*
 * Keeps the achievement facts in one constexpr array whose position equals the enum value, so a
 * lookup is a bounds check and an index. Rows exposes the whole array for loops, and Find returns
 * a single row. The order both rely on is proved at compile time.
 */
#include "persistence/AchievementTable.h"

#include <array>
#include <string>

#include "rules/NotImplementedError.h"

namespace qb {

namespace {

using A = AchievementTable::Achievements;
using K = AchievementTable::Kind;
using Row = AchievementTable::Row;

constexpr std::array<Row, AchievementTable::COUNT> ROWS{{
    {A::FirstClear, "FirstClear", K::oneTime, 0, false, "DVK_FIRST_CLEAR"},
    {A::HardClear, "HardClear", K::oneTime, 0, false, "HARD_CLEAR"},
    {A::Clear10Times, "Clear10Times", K::counted, 10, false, "DVK_CLEAR_10"},
    {A::TouristHardClear, "TouristHardClear", K::oneTime, 0, false, "DVK_CLEAR_HARD_TOURIST"},
    {A::Maniac1Clear, "Maniac1Clear", K::oneTime, 0, false, "DVK_CLEAR_MANIAC1"},
    {A::Maniac3Clear, "Maniac3Clear", K::oneTime, 0, false, "DVK_CLEAR_MANIAC3"},
    {A::Maniac10Clear, "Maniac10Clear", K::oneTime, 0, false, "DVK_CLEAR_MANIAC10"},
    {A::Life1Clear, "Life1Clear", K::scored, 1, true, "DVK_CLEAR_LIFE1"},
    {A::UseNoMoney, "UseNoMoney", K::scored, 0, true, "DVK_CLEAR_USE_NO_MONEY"},
    {A::MuchDamage, "MuchDamage", K::scored, 5000, false, "DVK_DEAL_DAMAGE_5000"},
    {A::MuchBlock, "MuchBlock", K::scored, 5000, false, "DVK_BLOCK_5000"},
    {A::FastClear, "FastClear", K::scored, 900, true, "DVK_CLEAR_IN_15_MIN"},
    {A::MuchMoney, "MuchMoney", K::scored, 4000, false, "DVK_MONEY_3000"},
    {A::Stable, "Stable", K::scored, 3, false, "DVK_STABLE"},
    {A::Death100Times, "Death100Times", K::counted, 100, false, "DVK_DEATH_100"},
    {A::DefeatedByDarkLord, "DefeatedByDarkLord", K::oneTime, 0, false, "DVK_DEFEAT_BY_DARKLORD"},
    {A::DefeatRank8, "DefeatRank8", K::oneTime, 0, false, "DVK_DEFEAT_RANK8"},
    {A::NoUseLastElixir, "NoUseLastElixir", K::oneTime, 0, false, "DVK_LAST_ELIXIR"},
    {A::NoEquip, "NoEquip", K::oneTime, 0, false, "DVK_NO_EQUIP"},
    {A::FirstDeath, "FirstDeath", K::oneTime, 0, false, "DVK_FIRST_DEATH"},
    {A::NoDamage, "NoDamage", K::scored, 0, true, "DVK_NO_DAMAGE"},
    {A::CrazyPower, "CrazyPower", K::oneTime, 0, false, "DVK_CRAZY_POWER"},
    {A::FourCard, "FourCard", K::oneTime, 0, false, "DVK_FOUR_CARD"},
    {A::GroundZero, "GroundZero", K::oneTime, 0, false, "DVK_GROUND_ZERO"},
    {A::WinInParalyze, "WinInParalyze", K::oneTime, 0, false, "DVK_WIN_IN_PARALYZE"},
}};

// The table is indexed by value; a row out of place would give one achievement another's facts.
constexpr bool RowsAreInMemberOrder() {
    // This also catches rows missing at the end: the array would fill them with id 0, which
    // differs from their index.
    for (size_t i = 0; i < ROWS.size(); ++i)
        if (static_cast<size_t>(ROWS[i].id) != i) return false;
    return true;
}
// A misplaced row stops the build. A new achievement needs a row at its own value and a larger
// COUNT; without them Find throws for it.
static_assert(RowsAreInMemberOrder());

}  // namespace

std::span<const Row> AchievementTable::Rows() { return ROWS; }

// The signed index lets a negative value be refused before the cast to size_t. With COUNT at 25,
// index 24 gives the WinInParalyze row and 25 throws. The returned row has static storage, so
// callers may keep the reference.
const Row& AchievementTable::Find(Achievements id) {
    const auto index = static_cast<int32_t>(id);
    if (index < 0 || index >= COUNT)
        throw NotImplementedError("TrophyManager: " + std::to_string(index) + " is not an achievement");
    return ROWS[static_cast<size_t>(index)];
}

}  // namespace qb
