/*
 * Tests loaded catalogues against what the game's rules expect of particular records, and gathers
 * the findings as errors and warnings. Check makes one FileFindings per catalogue file, runs the
 * checks whose catalogues are present, and appends the lines to the report in a fixed file order.
 * The check functions read the catalogues and add to the findings they are given, so none relies
 * on the result of another. Skill descriptions get the most work: their filling passes are
 * replayed on a marked copy of the text.
 */
#include "checks/ContentChecks.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "battle/ItemActivationManager.h"
#include "battle/ItemEffectTable.h"
#include "events/ChoiceFountainDraw.h"
#include "flow/GameManager.h"
#include "rules/CatalogueLinks.h"
#include "rules/CatalogueProblems.h"
#include "rules/SkillDescription.h"

namespace qb {

namespace {

std::string Num(int64_t v) { return std::to_string(v); }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The errors and warnings of one file.
struct FileFindings {
    // Both lists carry the same file name, so a line names its file whether it ends up as an error
    // or a warning.
    explicit FileFindings(std::string_view resourceName)
        : errors(CatalogueFileOf(resourceName)), warnings(CatalogueFileOf(resourceName)) {}
    CatalogueProblems errors;
    CatalogueProblems warnings;
};

// Records the rules set apart from the random draws, with what they are for.
struct NamedRelic {
    // The enumeration value doubles as the record's position in the catalogue list, which is how
    // the check finds it.
    Defs::RELICS relic;
    std::string_view purpose;
};
constexpr NamedRelic SPECIAL_RELICS[] = {
    {Defs::RELICS::cursed_skull, "only its event hands it out"},
    {Defs::RELICS::warrior, "the warrior's starting relic"},
    {Defs::RELICS::rogue, "the rogue's starting relic"},
    {Defs::RELICS::priest, "the priest's starting relic"},
    {Defs::RELICS::curse_fire, "an elemental curse, handed out only by the maniac levels and the elementals"},
    {Defs::RELICS::curse_ice, "an elemental curse, handed out only by the maniac levels and the elementals"},
    {Defs::RELICS::curse_thunder, "an elemental curse, handed out only by the maniac levels and the elementals"},
};

struct NamedEnemy {
    Defs::ENEMYS enemy;
    std::string_view purpose;
};
constexpr NamedEnemy SPECIAL_ENEMIES[] = {
    {Defs::ENEMYS::DaMoul, "the last boss"},
    {Defs::ENEMYS::DaMoul2, "the last boss's second form"},
    {Defs::ENEMYS::Mimic, "the monster of the doubtful chest"},
};

template <typename Record>
std::string PathOf(std::string_view list, const std::vector<Record>& records, size_t position) {
    // The position is used unchecked, so callers must have compared it with the list's size first.
    return RecordPath(list, position, DisplayName(records[position]));
}

void CheckAttacks(const AttackData& attacks, FileFindings& out) {
    const auto serious = static_cast<size_t>(Defs::ATTACKS::GetSerious);
    // GetSerious is a position, so the list must hold at least one record more than its value; a
    // list of exactly that size still lacks it.
    if (attacks.AttackParameterList.size() <= serious)
        out.errors.Add("AttackParameterList", Num(static_cast<int64_t>(attacks.AttackParameterList.size())) +
                                                  " records, expected attack " + Num(static_cast<int64_t>(serious)) +
                                                  " (GetSerious), every enemy's turn-limit attack");
}

void CheckSpecialEnemies(const EnemyData& enemies, FileFindings& out) {
    const auto& list = enemies.EnemyParameterList;
    for (const auto& named : SPECIAL_ENEMIES) {
        const auto position = static_cast<size_t>(named.enemy);
        const std::string name(Defs::ToString(named.enemy));
        // The range test has to come first, because the rarity branch indexes the list. A missing
        // record is reported against the list as a whole, since there is no record to name in the
        // path.
        if (position >= list.size()) {
            out.errors.Add("EnemyParameterList", Num(static_cast<int64_t>(list.size())) + " records, expected " +
                                                     name + " at position " + Num(static_cast<int64_t>(position)) +
                                                     ": " + std::string(named.purpose));
        } else if (list[position].Rarity != Defs::RARITY::Special) {
            out.errors.Add(PathOf("EnemyParameterList", list, position) + ".Rarity",
                           std::string(Defs::ToString(list[position].Rarity)) + ", expected Special: " + name +
                               " is " + std::string(named.purpose) + " and never met at random");
        }
    }
}

void CheckSpecialRelics(const RelicData& relics, FileFindings& out) {
    const auto& list = relics.RelicParameterList;
    for (const auto& named : SPECIAL_RELICS) {
        const auto position = static_cast<size_t>(named.relic);
        const std::string name(Defs::ToString(named.relic));
        // Same order as for the enemies: a relic beyond the end is reported against the list, and
        // only an existing one has its rarity read.
        if (position >= list.size()) {
            out.errors.Add("RelicParameterList", Num(static_cast<int64_t>(list.size())) + " records, expected " +
                                                     name + " at position " + Num(static_cast<int64_t>(position)) +
                                                     ": " + std::string(named.purpose));
        } else if (list[position].Rarity != Defs::RARITY::Special) {
            out.errors.Add(PathOf("RelicParameterList", list, position) + ".Rarity",
                           std::string(Defs::ToString(list[position].Rarity)) + ", expected Special: " + name +
                               " is " + std::string(named.purpose) + ", never a random find");
        }
    }
}

// The plain heal type counts only when its value is a real gain; the other healing types count
// whatever their values are.
bool RestoresHP(const ActivationParameter& item) {
    if (item.EffectType == ContentChecks::HEAL_EFFECT_TYPE) return item.EffectValue1 > 0;
    return std::ranges::find(ContentChecks::OTHER_HEALING_EFFECT_TYPES, item.EffectType) !=
           ContentChecks::OTHER_HEALING_EFFECT_TYPES.end();
}

// This is a position counted from 0, so the identifier passed to ExpectItem is one higher.
constexpr int32_t POTION_POSITION = ChoiceFountainDraw::POTION_POSITION;

bool IsSkillRestoreItem(int32_t id) {
    return std::ranges::find(ItemActivationManager::SKILL_RESTORE_ITEM_IDS, id) !=
           std::end(ItemActivationManager::SKILL_RESTORE_ITEM_IDS);
}

// An item the rules look for by identifier n sits at position n - 1.
void ExpectItem(const std::vector<ActivationParameter>& list, int32_t id, std::string_view purpose, FileFindings& out) {
    // Only presence is tested: item 5 needs position 4, so a list of 5 passes and a list of 4 is
    // reported. Identifiers start at 1.
    if (static_cast<size_t>(id - 1) < list.size()) return;
    out.errors.Add("ItemParameterList", Num(static_cast<int64_t>(list.size())) + " records, expected item " + Num(id) +
                                            " at position " + Num(id - 1) + ": " + std::string(purpose));
}

void CheckPotion(const std::vector<ActivationParameter>& list, FileFindings& out) {
    constexpr std::string_view purpose = "the well gives it as a potion";
    ExpectItem(list, POTION_POSITION + 1, purpose, out);
    // A list too short for the potion was already reported by ExpectItem, so leaving here avoids
    // both a second error and an index past the end.
    if (list.size() <= POTION_POSITION || RestoresHP(list[POTION_POSITION])) return;
    const auto& potion = list[POTION_POSITION];
    const std::string path = PathOf("ItemParameterList", list, POTION_POSITION);
    // The path leads to the member that needs changing: a heal with a gain of 0 has the right type
    // and the wrong value, whereas any other item failing RestoresHP has the wrong type.
    if (potion.EffectType == ContentChecks::HEAL_EFFECT_TYPE)
        out.errors.Add(path + ".EffectValue1",
                       Num(potion.EffectValue1) + ", expected an HP gain above 0: " + std::string(purpose));
    else
        out.errors.Add(path + ".EffectType", Num(potion.EffectType) +
                                                 ", expected one that restores HP (1 with a gain, 23, 27 or 28): " +
                                                 std::string(purpose));
}

void CheckItems(const ItemData& items, FileFindings& out) {
    const auto& list = items.ItemParameterList;
    CheckPotion(list, out);
    for (const int32_t id : ItemActivationManager::SKILL_RESTORE_ITEM_IDS) {
        constexpr std::string_view purpose = "it gives every skill slot uses back";
        ExpectItem(list, id, purpose, out);
        const auto position = static_cast<size_t>(id - 1);
        // ExpectItem reports a missing record but does not stop the loop, so the range is tested
        // again before the type is read.
        if (position < list.size() && list[position].EffectType != ContentChecks::PER_ITEM_EFFECT_TYPE)
            out.errors.Add(PathOf("ItemParameterList", list, position) + ".EffectType",
                           Num(list[position].EffectType) + ", expected " + Num(ContentChecks::PER_ITEM_EFFECT_TYPE) +
                               ": item " + Num(id) + " gives every skill slot uses back, which only that type reaches");
    }
    ExpectItem(list, GameManager::LAST_ELIXIR_ITEM_ID, "a won run looks for it", out);
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& item = list[i];
        const std::string at = PathOf("ItemParameterList", list, i) + ".EffectType";
        // The two warnings exclude each other. A type without a row is caught first; a type with a
        // row is reported only if it is the per-item type and the item's own ID, not its position,
        // is outside the restore list.
        if (FindItemEffectRow(item.EffectType) == nullptr)
            out.warnings.Add(at, Num(item.EffectType) + ", which no rule carries out: using the item does nothing");
        else if (item.EffectType == ContentChecks::PER_ITEM_EFFECT_TYPE && !IsSkillRestoreItem(item.ID))
            out.warnings.Add(at, Num(item.EffectType) + ", but item " + Num(item.ID) +
                                     " has no behaviour of its own: using it does nothing");
    }
}

// A description being filled as the skill fills it, with a mark on every character that was written in
// the catalogue (not put there by an earlier pass).
struct MarkedText {
    std::string text;
    // One mark per character of the text, at the same index. Each edit of the text must change
    // both members alike, or later marks would describe the wrong characters.
    std::vector<bool> written;

    // The range must lie inside the text. One filled-in character is enough to make the answer
    // false, which is how a placeholder assembled partly by an earlier pass is recognised.
    bool AllWritten(size_t from, size_t length) const {
        return std::all_of(written.begin() + static_cast<std::ptrdiff_t>(from),
                           written.begin() + static_cast<std::ptrdiff_t>(from + length), [](bool w) { return w; });
    }
    // The search resumes behind the inserted text, so a replacement is not itself searched again.
    // The searched text must not be empty, as an empty one is found at every position.
    void ReplaceAll(const std::string& from, const std::string& to) {
        for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
            text.replace(pos, from.size(), to);
            const auto at = written.begin() + static_cast<std::ptrdiff_t>(pos);
            written.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
            // The erase invalidates the iterator taken above, so the place is worked out afresh.
            // Replacing 3 characters by 2 removes three marks and inserts two false ones, keeping
            // the lengths equal.
            written.insert(written.begin() + static_cast<std::ptrdiff_t>(pos), to.size(), false);
        }
    }
};

// The end of a bracketed run of text: just past its closing bracket, or the end of the text.
size_t TokenEnd(const std::string& text, size_t from, char close) {
    // In "{ab}c", a search from 1 finds the bracket at 3 and returns 4; in the unclosed "{ab" it
    // returns 3, the text's size.
    const size_t end = text.find(close, from);
    return end == std::string::npos ? text.size() : end + 1;
}

// Gives "1 EffectToSelf entry", but "0 EffectToSelf entries" and "2 EffectToSelf entries".
std::string EntryCount(size_t count, std::string_view list) {
    return Num(static_cast<int64_t>(count)) + " " + std::string(list) + (count == 1 ? " entry" : " entries");
}

// Fills the description as the skill does and reports each placeholder it cannot fill, and each one
// that only an earlier pass made.
void CheckPlaceholders(const SkillParameter& skill, const std::string& at, const std::string& description,
                       FileFindings& out) {
    // At the start every character comes from the catalogue, so all marks are true; filling turns
    // them false piece by piece.
    MarkedText marked{description, std::vector<bool>(description.size(), true)};
    // The passes run in the table's order on the same text, because a value filled in by one can
    // complete a placeholder that a later one reads.
    for (const auto& pass : SkillDescription::PASSES) {
        const auto& effects = pass.opponent ? skill.EffectToOpponent : skill.EffectToSelf;
        const std::string_view list = pass.opponent ? "EffectToOpponent" : "EffectToSelf";
        // Made anew for each pass, so a placeholder repeated within one pass is reported once for
        // it.
        std::set<std::string> reported;
        // Reporting finishes before any filling of this pass, because each replacement can shift
        // the characters behind it and the positions found here would no longer fit.
        for (const auto& placeholder : SkillDescription::Find(marked.text, pass)) {
            if (!reported.insert(placeholder.text).second) continue;
            const std::string entry = std::string(list) + "[" + Num(static_cast<int64_t>(placeholder.index)) + "]";
            // Being made by an earlier pass outranks a missing entry: such a placeholder gets this
            // one error even if its index is also out of range.
            if (!marked.AllWritten(placeholder.position, placeholder.text.size()))
                out.errors.Add(at, Quoted(placeholder.text) + " is made by an earlier pass filling a placeholder, " +
                                       "and is then read as " + entry);
            else if (placeholder.index >= effects.size())
                out.errors.Add(at, Quoted(placeholder.text) + " names " + entry + ", but the skill has " +
                                       EntryCount(effects.size(), list) + ", so it shows as an empty text");
        }
        for (const auto& placeholder : SkillDescription::Find(marked.text, pass)) {
            std::string value;
            // With two effects, index 1 is filled and index 2 leaves the value empty, so the
            // placeholder vanishes from the text. Filling goes on after an error, to let the later
            // passes see the text the skill would produce.
            if (placeholder.index < effects.size()) {
                const auto& effect = effects[placeholder.index];
                value = std::to_string(pass.time ? effect.EffectTime : effect.EffectValue);
            }
            // This fills every occurrence at once, so a repeated placeholder finds nothing left to
            // replace on its next turn.
            marked.ReplaceAll(placeholder.text, value);
        }
    }
    // What is left of the catalogue's brace text, or of a hash-marked parenthesis, is shown as written.
    const std::string& text = marked.text;
    // Leaving end equal to i means that no leftover starts here. Only the first character's mark
    // is consulted, so brackets brought in by a filled value start no warning.
    for (size_t i = 0; i < text.size();) {
        size_t end = i;
        if (marked.written[i] && text[i] == '{') end = TokenEnd(text, i + 1, '}');
        else if (marked.written[i] && text[i] == '}') end = i + 1;
        else if (marked.written[i] && text.compare(i, 2, "#(") == 0) end = TokenEnd(text, i + 2, ')');
        // An ordinary character moves the scan on by one, which also guarantees progress when
        // nothing matched.
        if (end == i) {
            ++i;
            continue;
        }
        out.warnings.Add(at, Quoted(text.substr(i, end - i)) +
                                 " is no placeholder a description pass fills, so it shows as written");
        // Jumping past the whole run keeps its closing bracket from being reported a second time
        // as a stray one.
        i = end;
    }
}

void CheckSkills(const SkillData& skills, FileFindings& out) {
    const auto& list = skills.SkillParameterList;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string path = PathOf("SkillParameterList", list, i);
        // The two languages are separate texts with placeholders of their own, so each is replayed
        // from the start under its own path.
        CheckPlaceholders(list[i], path + ".Instruction", list[i].Instruction, out);
        CheckPlaceholders(list[i], path + ".InstructionEN", list[i].InstructionEN, out);
    }
}

// A priest who rests is offered the growth of the room's rank.
void CheckRoomGrowth(const DungeonData& dungeons, const StatusChangeData& growth, FileFindings& out) {
    // Kept signed so that a zero or negative rank compares properly. Ranks count from 1: with 10
    // tables, 1 and 10 pass while 0 and 11 are reported.
    const auto tables = static_cast<int64_t>(growth.StatusChangeParameterList.size());
    ForEachDungeonLevel(dungeons, [&](const DungeonLevelParameter& level, size_t, const std::string& levelPath) {
        for (size_t r = 0; r < level.RoomParameters.size(); ++r) {
            const int32_t rank = level.RoomParameters[r].Rank;
            if (rank >= 1 && rank <= tables) continue;
            out.errors.Add(RecordPath(levelPath + ".RoomParameters", r, level.RoomParameters[r].Name) + ".Rank",
                           Num(rank) + ", expected a rank with a growth table in " +
                               CatalogueFileOf(StatusChangeData::RESOURCE_NAME) + " (" + Num(tables) +
                               " records): a priest who rests here grows by the room's rank");
        }
    });
}

// A normal run draws its rooms' enemies without those it leaves out; the room's own rank must still
// have one. (That any enemy at all has the rank is a link the loader checks.)
void CheckNormalRoomEnemies(const DungeonData& dungeons, const EnemyData& enemies, FileFindings& out) {
    // Tells whether a non-special enemy of the rank exists; with onNormal set, enemies whose
    // NerfType is delete_ do not count either.
    const auto met = [&](int32_t rank, bool onNormal) {
        return std::ranges::any_of(enemies.EnemyParameterList, [&](const EnemyParameter& e) {
            return e.Rank == rank && e.Rarity != Defs::RARITY::Special &&
                   (!onNormal || e.NerfType != Defs::ENEMY_NERF_TYPE::delete_);
        });
    };
    ForEachDungeonLevel(dungeons, [&](const DungeonLevelParameter& level, size_t index, const std::string& levelPath) {
        // Levels are counted from 0, so the first NORMAL_LEVELS_WALKED of them are examined and
        // the rest are skipped.
        if (index >= static_cast<size_t>(ContentChecks::NORMAL_LEVELS_WALKED)) return;
        for (size_t r = 0; r < level.RoomParameters.size(); ++r) {
            const int32_t rank = level.RoomParameters[r].Rank;
            // A rank is reported only if it has enemies and a normal run removes them all. Two
            // enemies of rank 3, both marked delete_, give an error; one unmarked enemy among them
            // is enough to pass, and a rank with none at all is passed over here.
            if (!met(rank, false) || met(rank, true)) continue;
            out.errors.Add(RecordPath(levelPath + ".RoomParameters", r, level.RoomParameters[r].Name) + ".Rank",
                           Num(rank) + ", but every enemy of this rank in " + CatalogueFileOf(EnemyData::RESOURCE_NAME) +
                               " has NerfType delete, expected one that a normal run, which walks this level, meets");
        }
    });
}

// The enemy catalogue may be null here, as it only supplies display names; the check itself needs
// the dungeons alone.
void CheckLastBoss(const DungeonData& dungeons, const EnemyData* enemies, FileFindings& out) {
    ForEachDungeonLevel(dungeons, [&](const DungeonLevelParameter& level, size_t index, const std::string& levelPath) {
        if (index != static_cast<size_t>(ContentChecks::SECOND_FORM_LEVEL)) return;
        for (size_t b = 0; b < level.BossParameters.size(); ++b) {
            const auto& boss = level.BossParameters[b];
            // Only bosses whose Position equals the level's RoomNum matter; those at other
            // positions may have any candidate.
            if (boss.Position != level.RoomNum) continue;
            for (size_t c = 0; c < boss.EnemyCandidate.size(); ++c) {
                const Defs::ENEMYS candidate = boss.EnemyCandidate[c];
                if (candidate == Defs::ENEMYS::DaMoul) continue;
                const auto position = static_cast<size_t>(candidate);
                // Without the catalogue, or with a candidate beyond its end, the enumeration's own
                // name stands in for the display name.
                const std::string name = enemies && position < enemies->EnemyParameterList.size()
                                             ? std::string(DisplayName(enemies->EnemyParameterList[position]))
                                             : std::string(Defs::ToString(candidate));
                out.warnings.Add(
                    RecordPath(RecordPath(levelPath + ".BossParameters", b, boss.Name) + ".EnemyCandidate", c, ""),
                    std::string(Defs::ToString(candidate)) + " (" + name +
                        "), expected DaMoul: on the higher maniac levels the last boss rises again as DaMoul2");
            }
        }
    });
}

// Adds behind what the report already holds, so the order of the calls decides the order of the
// files in both lists.
void Append(ContentChecks::Report& report, const FileFindings& findings) {
    const auto& errors = findings.errors.Lines();
    const auto& warnings = findings.warnings.Lines();
    report.errors.insert(report.errors.end(), errors.begin(), errors.end());
    report.warnings.insert(report.warnings.end(), warnings.begin(), warnings.end());
}

}  // namespace

ContentChecks::Report ContentChecks::Check(const CatalogueSet& catalogues) {
    FileFindings attacks(AttackData::RESOURCE_NAME);
    FileFindings enemies(EnemyData::RESOURCE_NAME);
    FileFindings items(ItemData::RESOURCE_NAME);
    FileFindings skills(SkillData::RESOURCE_NAME);
    FileFindings relics(RelicData::RESOURCE_NAME);
    FileFindings dungeons(DungeonData::RESOURCE_NAME);
    // A null catalogue skips its checks without a finding, so an empty report says nothing about
    // catalogues that were not given.
    if (catalogues.attacks) CheckAttacks(*catalogues.attacks, attacks);
    if (catalogues.enemies) CheckSpecialEnemies(*catalogues.enemies, enemies);
    if (catalogues.items) CheckItems(*catalogues.items, items);
    if (catalogues.skills) CheckSkills(*catalogues.skills, skills);
    if (catalogues.relics) CheckSpecialRelics(*catalogues.relics, relics);
    // This check and the next compare two catalogues and need both. Their findings go to the
    // dungeon file, whose rooms hold the rank in question, as do those of the last boss check.
    if (catalogues.dungeons && catalogues.growth) CheckRoomGrowth(*catalogues.dungeons, *catalogues.growth, dungeons);
    if (catalogues.dungeons && catalogues.enemies)
        CheckNormalRoomEnemies(*catalogues.dungeons, *catalogues.enemies, dungeons);
    if (catalogues.dungeons) CheckLastBoss(*catalogues.dungeons, catalogues.enemies, dungeons);
    Report report;
    for (const auto* file : {&attacks, &enemies, &items, &skills, &relics, &dungeons}) Append(report, *file);
    return report;
}

}  // namespace qb
