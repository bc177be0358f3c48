/*
 * Checks catalogue records and lists after they are read and turns each broken rule into a problem
 * made of a path and a text with the found and the expected value. The small helpers in the
 * unnamed namespace each test one rule and add at most one problem per value, and the CheckRecord
 * and CheckList overloads combine them for each record type. Nothing is thrown or corrected, and a
 * failed check normally lets the next one run, so one pass can report several mistakes.
 * CheckRecord sees one record and its position, while rules that need the length or the whole
 * content of a catalogue are in CheckList.
 */
#include "rules/CatalogueChecks.h"

#include <algorithm>
#include <string>
#include <utility>

#include "rules/ItemEffectTargets.h"

namespace qb {

namespace {

// The tags of one attack, skill or item add up in the damage factor, which allows four at most.
constexpr size_t ELEMENT_TAGS_MAX = 4;
// Hard and maniac runs descend three levels of the dungeon.
constexpr size_t DUNGEON_LEVELS_MIN = 3;
// The tourist starts with the item at this position.
constexpr auto TOURIST_ITEM_POSITION = static_cast<size_t>(Defs::TOURIST_ITEM_POSITION);

// Gives the place of a problem, for example "EnemyParameterList[12] (Ogre).ID". The field names
// passed in match the JSON keys of CatalogueFields.h, so renaming a key means changing it here
// too.
std::string FieldPath(const RecordSite& site, std::string_view field) {
    return std::string(site.path) + "." + std::string(field);
}

std::string Num(int64_t v) { return std::to_string(v); }

// Both sides are compared as signed 64-bit numbers, so a negative ID is simply unequal and is not
// turned into a huge unsigned value. ID 7 at position 5 gives "7, expected 5 (its position)".
void ExpectId(int32_t id, size_t position, const RecordSite& site, CatalogueProblems& problems) {
    if (id == static_cast<int64_t>(position)) return;
    const std::string expected = Num(static_cast<int64_t>(position));
    problems.Add(FieldPath(site, "ID"), Num(id) + ", expected " + expected + " (its position)");
}

void NotNegative(int32_t value, const std::string& path, CatalogueProblems& problems) {
    if (value < 0) problems.Add(path, Num(value) + ", expected 0 or more");
}

// Each negative entry is reported under its own index, so two bad entries give two problems.
void NotNegativeEach(const std::vector<int32_t>& values, const std::string& path, CatalogueProblems& problems) {
    for (size_t i = 0; i < values.size(); ++i) NotNegative(values[i], RecordPath(path, i, ""), problems);
}

void RankFromOne(int32_t rank, const RecordSite& site, CatalogueProblems& problems) {
    if (rank < 1) problems.Add(FieldPath(site, "Rank"), Num(rank) + ", expected 1 or more");
}

// Entry i of the field belongs to entry i of the master list, so the lengths must agree. Two
// frequencies for three attacks give "2 entries, AttackPattern has 3".
void ParallelTo(size_t count, std::string_view field, size_t masterCount, std::string_view master,
                const RecordSite& site, CatalogueProblems& problems) {
    if (count == masterCount) return;
    problems.Add(FieldPath(site, field),
                 std::to_string(count) + " entries, " + std::string(master) + " has " + std::to_string(masterCount));
}

void FewElements(const std::vector<Defs::ELEMENTS>& tags, const RecordSite& site, CatalogueProblems& problems) {
    if (tags.size() <= ELEMENT_TAGS_MAX) return;
    problems.Add(FieldPath(site, "Element"),
                 std::to_string(tags.size()) + " tags, expected at most " + std::to_string(ELEMENT_TAGS_MAX));
}

// Together with the ID check on each record, the exact count lets an enum value serve as the index
// of its record: a missing record would leave the last value without one, and an extra record
// would have no value.
void ExactCount(size_t count, size_t expected, std::string_view enumName, std::string_view list,
                CatalogueProblems& problems) {
    if (count == expected) return;
    problems.Add(list, std::to_string(count) + " records, expected " + std::to_string(expected) + " (one for each " +
                           std::string(enumName) + " value)");
}

// Draws of items, skills and equipment fall back rank by rank down to 1, so rank 1 must offer one.
template <typename Record>
void DrawableAtRankOne(const std::vector<Record>& list, std::string_view name, CatalogueProblems& problems) {
    // An empty list also fails here, because any_of is false when there is nothing to test.
    const bool any = std::ranges::any_of(
        list, [](const Record& r) { return r.Rank == 1 && r.Rarity != Defs::RARITY::Special; });
    if (!any) problems.Add(name, "no record of Rank 1 that is not Special, expected at least one");
}

// Lists the allowed attacks for a message, separated by commas; an empty pattern gives an empty
// text.
std::string AttackNames(const std::vector<Defs::ATTACKS>& attacks) {
    std::string text;
    for (const auto a : attacks) text += (text.empty() ? "" : ", ") + std::string(Defs::ToString(a));
    return text;
}

// Positions from..to as "3" or "3..5".
std::string Span(int64_t from, int64_t to) { return from == to ? Num(from) : Num(from) + ".." + Num(to); }

// The positions 0..RoomNum that hold no boss and that no room range covers, as spans ("3..4, 7").
std::string UncoveredPositions(const DungeonLevelParameter& level) {
    // Rooms and bosses go into one list of inclusive spans, a boss being a span of one position.
    // The 64-bit ends keep the "to + 1" below from overflowing at the largest int32_t.
    std::vector<std::pair<int64_t, int64_t>> covered;
    for (const auto& room : level.RoomParameters) covered.emplace_back(room.StartPosition, room.EndPosition);
    for (const auto& boss : level.BossParameters) covered.emplace_back(boss.Position, boss.Position);
    // Pairs sort by their start, which the single sweep below relies on: once a span starts beyond
    // next, no later span can cover next.
    std::ranges::sort(covered);
    std::string gaps;
    int64_t next = 0;  // the first position not yet known to be covered
    for (const auto& [from, to] : covered) {
        // With RoomNum 7 and rooms 0..2 and 5..6, the second span starts at 5 while next is 3,
        // which adds "3..4". The end is cut at RoomNum, so a span starting at 10 would not report
        // positions the level lacks.
        if (from > next && next <= level.RoomNum)
            gaps += (gaps.empty() ? "" : ", ") + Span(next, std::min<int64_t>(from - 1, level.RoomNum));
        // Taking the maximum keeps next from moving back when a span lies inside an earlier one:
        // after 0..6, the span 2..3 leaves next at 7.
        next = std::max(next, to + 1);
    }
    // Covers the tail after the last span, and the whole level when there are no spans. In the
    // example next is 7 here, so the result becomes "3..4, 7".
    if (next <= level.RoomNum) gaps += (gaps.empty() ? "" : ", ") + Span(next, level.RoomNum);
    return gaps;
}

bool HasBossAt(const DungeonLevelParameter& level, int32_t position) {
    return std::ranges::any_of(level.BossParameters, [&](const auto& b) { return b.Position == position; });
}

// Positions run from 0 to RoomNum inclusive, so a boss at RoomNum is within range and is in fact
// required. A boss with both a bad position and no candidates gets two problems.
void CheckBossFloors(const DungeonLevelParameter& level, const RecordSite& site, CatalogueProblems& problems) {
    const std::string list = FieldPath(site, "BossParameters");
    for (size_t i = 0; i < level.BossParameters.size(); ++i) {
        const auto& boss = level.BossParameters[i];
        const std::string at = RecordPath(list, i, boss.Name);
        if (boss.Position < 0 || boss.Position > level.RoomNum)
            problems.Add(at + ".Position", Num(boss.Position) + ", expected 0.." + Num(level.RoomNum) + " (RoomNum)");
        if (boss.EnemyCandidate.empty()) problems.Add(at + ".EnemyCandidate", "empty, expected at least one enemy");
    }
    // This belongs to the level as a whole and not to one boss, so it is reported on the list; an
    // empty boss list ends up here too.
    if (!HasBossAt(level, level.RoomNum))
        problems.Add(list, "no boss at position " + Num(level.RoomNum) +
                               " (RoomNum), expected the level's final boss there");
}

// The range is tested first and the boss second, so a position outside the level yields one
// problem even if a misplaced boss has the same position.
void CheckInformant(const DungeonLevelParameter& level, const RecordSite& site, CatalogueProblems& problems) {
    const std::string at = FieldPath(site, "InfomationFloor");
    if (level.InfomationFloor < 0 || level.InfomationFloor > level.RoomNum)
        problems.Add(at, Num(level.InfomationFloor) + ", expected 0.." + Num(level.RoomNum) + " (RoomNum)");
    else if (HasBossAt(level, level.InfomationFloor))
        problems.Add(at, Num(level.InfomationFloor) + " holds a boss, expected a position without one");
}

}  // namespace

void CheckRecord(const AttackParameter& r, const RecordSite& site, CatalogueProblems& problems) {
    ExpectId(r.ID, site.position, site, problems);
    FewElements(r.Element, site, problems);
}

// The frequency and cooldown lists are measured against AttackPattern, so an empty pattern with
// two frequencies gives both the "empty" problem and a length problem.
void CheckRecord(const EnemyParameter& r, const RecordSite& site, CatalogueProblems& problems) {
    ExpectId(r.ID, site.position, site, problems);
    if (r.AttackPattern.empty()) problems.Add(FieldPath(site, "AttackPattern"), "empty, expected at least one attack");
    const size_t attacks = r.AttackPattern.size();
    ParallelTo(r.AttackPatternFrequency.size(), "AttackPatternFrequency", attacks, "AttackPattern", site, problems);
    ParallelTo(r.AttackPatternCoolDown.size(), "AttackPatternCoolDown", attacks, "AttackPattern", site, problems);
    NotNegativeEach(r.AttackPatternFrequency, FieldPath(site, "AttackPatternFrequency"), problems);
    NotNegativeEach(r.AttackPatternCoolDown, FieldPath(site, "AttackPatternCoolDown"), problems);
    RankFromOne(r.Rank, site, problems);
    for (size_t i = 0; i < r.ManiacReplacer.size(); ++i) {
        const auto& replace = r.ManiacReplacer[i];
        const std::string at = RecordPath(FieldPath(site, "ManiacReplacer"), i, "");
        // A replacement has to name an attack the enemy really has, otherwise there is nothing for
        // it to replace; the message lists the enemy's attacks to choose from.
        if (std::ranges::find(r.AttackPattern, replace.AttackPatternReplace) == r.AttackPattern.end())
            problems.Add(at + ".AttackPatternReplace", std::string(Defs::ToString(replace.AttackPatternReplace)) +
                                                           ", expected one of the enemy's AttackPattern (" +
                                                           AttackNames(r.AttackPattern) + ")");
        NotNegative(replace.NewAttackPatternFreq, at + ".NewAttackPatternFreq", problems);
        NotNegative(replace.NewAttackPatternCoolDown, at + ".NewAttackPatternCoolDown", problems);
    }
}

// OnHitEffect is the master list here: each effect needs its own entry in OnHitEffectPercent, and
// equipment without effects needs both lists empty.
void CheckRecord(const EquipParameter& r, const RecordSite& site, CatalogueProblems& problems) {
    ExpectId(r.ID, site.position, site, problems);
    NotNegative(r.Price, FieldPath(site, "Price"), problems);
    RankFromOne(r.Rank, site, problems);
    ParallelTo(r.OnHitEffectPercent.size(), "OnHitEffectPercent", r.OnHitEffect.size(), "OnHitEffect", site,
               problems);
}

void CheckRecord(const ActivationParameter& r, const RecordSite& site, CatalogueProblems& problems) {
    // Item identifiers start at 1.
    const auto expected = static_cast<int64_t>(site.position) + 1;
    // ExpectId does not fit because it wants the ID to equal the position. The item at position 0
    // must have ID 1, and the item at position 4 must have ID 5.
    if (r.ID != expected)
        problems.Add(FieldPath(site, "ID"), Num(r.ID) + ", expected " + Num(expected) + " (its position " +
                                                Num(static_cast<int64_t>(site.position)) + " + 1)");
    NotNegative(r.Price, FieldPath(site, "Price"), problems);
    RankFromOne(r.Rank, site, problems);
    FewElements(r.Element, site, problems);
    // An item that acts on the enemy has nothing to act on outside a battle.
    if (r.canActivateInStateMove && ItemEffectTouchesEnemy(r.EffectType))
        problems.Add(FieldPath(site, "canActivateInStateMove"), "true, expected false: EffectType " +
                                                                     Num(r.EffectType) +
                                                                     " acts on the enemy, which only a battle has");
}

void CheckRecord(const SkillParameter& r, const RecordSite& site, CatalogueProblems& problems) {
    ExpectId(r.ID, site.position, site, problems);
    NotNegative(r.Price, FieldPath(site, "Price"), problems);
    RankFromOne(r.Rank, site, problems);
    FewElements(r.Element, site, problems);
}

// The ID is converted to a number so that it can go through the same position check as the other
// records. Relics have no rank check, as their record has no such field.
void CheckRecord(const RelicParameter& r, const RecordSite& site, CatalogueProblems& problems) {
    ExpectId(static_cast<int32_t>(r.ID), site.position, site, problems);
    NotNegative(r.Price, FieldPath(site, "Price"), problems);
}

void CheckRecord(const DungeonRoomsParameter& r, const RecordSite& site, CatalogueProblems& problems) {
    // Equal ends are allowed and mean a range of one position.
    if (r.StartPosition > r.EndPosition)
        problems.Add(FieldPath(site, "StartPosition"),
                     Num(r.StartPosition) + ", expected at most EndPosition " + Num(r.EndPosition));
    RankFromOne(r.Rank, site, problems);
    const std::pair<std::string_view, int32_t> freqs[] = {{"FreqEventEnemy", r.FreqEventEnemy},
                                                           {"FreqEventRandom", r.FreqEventRandom},
                                                           {"FreqEventShop", r.FreqEventShop},
                                                           {"FreqEventTreasure", r.FreqEventTreasure}};
    // The sum is 64-bit so that four large int32_t values cannot overflow it.
    int64_t sum = 0;
    for (const auto& [field, value] : freqs) {
        NotNegative(value, FieldPath(site, field), problems);
        sum += value;
    }
    // The weights are percentages of one draw: 60+20+10+10 passes, 60+20+10+5 gives "95, expected
    // 100". The negative check above is still needed, since 120-20+0+0 also makes 100.
    if (sum != 100)
        problems.Add(FieldPath(site, "FreqEventEnemy+FreqEventRandom+FreqEventShop+FreqEventTreasure"),
                     Num(sum) + ", expected 100");
}

void CheckRecord(const DungeonLevelParameter& r, const RecordSite& site, CatalogueProblems& problems) {
    // The other checks of a level measure against RoomNum, so with a negative one they would only
    // add misleading problems; this one is reported alone.
    if (r.RoomNum < 0) {
        problems.Add(FieldPath(site, "RoomNum"), Num(r.RoomNum) + ", expected 0 or more");
        return;
    }
    // A boss position needs no room range: every room of it is the boss.
    if (const std::string gaps = UncoveredPositions(r); !gaps.empty())
        problems.Add(FieldPath(site, "RoomParameters"),
                     "no range covers " + gaps + ", expected ranges covering every position 0.." + Num(r.RoomNum) +
                         " that holds no boss");
    CheckBossFloors(r, site, problems);
    CheckInformant(r, site, problems);
}

// Only the number of levels is tested here. The levels and their rooms have CheckRecord overloads
// of their own, each run with its own site.
void CheckRecord(const DungeonParameter& r, const RecordSite& site, CatalogueProblems& problems) {
    if (r.LevelParameters.size() < DUNGEON_LEVELS_MIN)
        problems.Add(FieldPath(site, "LevelParameters"),
                     std::to_string(r.LevelParameters.size()) + " levels, expected at least " +
                         std::to_string(DUNGEON_LEVELS_MIN) + " (hard and maniac runs descend three)");
}

// The follow-up check needs the length of the list, so it cannot be part of CheckRecord. Since 0
// stands for none, the attack at position 0 cannot be a follow-up; in a list of 40, position 39 is
// accepted and 40 is reported.
void CheckList(const std::vector<AttackParameter>& list, std::string_view name, CatalogueProblems& problems) {
    ExactCount(list.size(), Defs::ATTACKS_COUNT, "ATTACKS", name, problems);
    const auto size = static_cast<int64_t>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const int32_t next = list[i].NextAttackData;
        if (next < 0 || next >= size)
            problems.Add(RecordPath(name, i, DisplayName(list[i])) + ".NextAttackData",
                         Num(next) + ", expected 0 (none) or an attack's position 1.." + Num(size - 1));
    }
}

void CheckList(const std::vector<EnemyParameter>& list, std::string_view name, CatalogueProblems& problems) {
    ExactCount(list.size(), Defs::ENEMYS_COUNT, "ENEMYS", name, problems);
}

void CheckList(const std::vector<EquipParameter>& list, std::string_view name, CatalogueProblems& problems) {
    DrawableAtRankOne(list, name, problems);
}

void CheckList(const std::vector<ActivationParameter>& list, std::string_view name, CatalogueProblems& problems) {
    // A position needs one more record than its number, hence the "<=" here and the "+ 1" in the
    // message.
    if (list.size() <= TOURIST_ITEM_POSITION)
        problems.Add(name, std::to_string(list.size()) + " records, expected at least " +
                               std::to_string(TOURIST_ITEM_POSITION + 1) +
                               " (the tourist starts with the item at position " +
                               std::to_string(TOURIST_ITEM_POSITION) + ")");
    DrawableAtRankOne(list, name, problems);
}

void CheckList(const std::vector<SkillParameter>& list, std::string_view name, CatalogueProblems& problems) {
    DrawableAtRankOne(list, name, problems);
}

// Unlike equipment, items and skills, relics are not tested for a drawable record of rank 1; the
// list only has to match the enum.
void CheckList(const std::vector<RelicParameter>& list, std::string_view name, CatalogueProblems& problems) {
    ExactCount(list.size(), Defs::RELICS_COUNT, "RELICS", name, problems);
}

// Position 0 is the only one a run needs, so further dungeons are accepted without a check on
// their number.
void CheckList(const std::vector<DungeonParameter>& list, std::string_view name, CatalogueProblems& problems) {
    if (list.empty()) problems.Add(name, "empty, expected the dungeon a run walks (position 0)");
}

}  // namespace qb
