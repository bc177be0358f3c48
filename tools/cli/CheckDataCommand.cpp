#include <CLI/CLI.hpp>

#include <iomanip>
#include <iostream>
#include <numeric>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "CliOptions.h"
#include "battle/EffectTextTable.h"
#include "flow/GameOverText.h"
#include "persistence/AchievementIdentifiers.h"
#include "persistence/AchievementTable.h"
#include "rules/CatalogueStore.h"
#include "checks/ContentChecks.h"
#include "rules/DataFileError.h"
#include "rules/DataFolder.h"
#include "play/PlayText.h"
#include "text/TextStore.h"
#include "text/TextTableLoader.h"

namespace qb::cli {

namespace {

// What one run over a data folder found, file by file in the order the game reads them.
struct FolderReport {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> counts;  // one line per file that was read whole
};

// Reads one file through the game's own loader; its problems join the errors.
std::string CountLine(std::string_view file, size_t records, std::string_view what) {
    std::ostringstream line;
    line << "  " << std::left << std::setw(30) << file << records << " " << what;
    return line.str();
}

template <typename Load> void Read(FolderReport& report, Load load) {
    try {
        load();
    } catch (const DataFileError& e) {
        report.errors.insert(report.errors.end(), e.Problems().begin(), e.Problems().end());
    }
}

void CheckCatalogues(const std::filesystem::path& folder, FolderReport& report) {
    const CatalogueStore store(folder);
    const CatalogueSet set = store.LoadAll(report.errors);
    const auto content = ContentChecks::Check(set);
    report.errors.insert(report.errors.end(), content.errors.begin(), content.errors.end());
    report.warnings.insert(report.warnings.end(), content.warnings.begin(), content.warnings.end());
    const auto count = [&](std::string_view name, const auto* data, const auto& list) {
        if (data) report.counts.push_back(CountLine(name, (data->*list).size(), "records"));
    };
    count(AttackData::RESOURCE_NAME, set.attacks, &AttackData::AttackParameterList);
    count(EnemyData::RESOURCE_NAME, set.enemies, &EnemyData::EnemyParameterList);
    count(EquipData::RESOURCE_NAME, set.equips, &EquipData::EquipParameterList);
    count(ItemData::RESOURCE_NAME, set.items, &ItemData::ItemParameterList);
    count(SkillData::RESOURCE_NAME, set.skills, &SkillData::SkillParameterList);
    count(RelicData::RESOURCE_NAME, set.relics, &RelicData::RelicParameterList);
    count(StatusChangeData::RESOURCE_NAME, set.growth, &StatusChangeData::StatusChangeParameterList);
    count(DungeonData::RESOURCE_NAME, set.dungeons, &DungeonData::DungeonParameterList);
    if (set.dungeons) {
        const auto& dungeons = set.dungeons->DungeonParameterList;
        const size_t levels = std::accumulate(dungeons.begin(), dungeons.end(), size_t{0},
                                              [](size_t n, const auto& d) { return n + d.LevelParameters.size(); });
        report.counts.push_back("  (" + std::to_string(levels) + " dungeon levels)");
    }
}

void CheckOtherFiles(const std::filesystem::path& folder, FolderReport& report) {
    Read(report, [&] {
        const TextStore texts(folder);
        for (const TextTable* table : {&texts.GameStringTable(), &texts.StringGetterTable(), &texts.JobTextTable(),
                                       &texts.TipsTable(), &texts.InstructionBalloonTable()})
            report.counts.push_back(CountLine(table->FileName(), table->Texts().size(), "texts"));
    });
    // The game-over words, and the words of the command line's own play, are tables of their own.
    struct OwnTable {
        const char* file;
        std::span<const TextSlot> slots;
    };
    for (const OwnTable& own : {OwnTable{GameOverText::FILE_NAME, GameOverText::Slots()},
                                OwnTable{play::PlayText::FILE_NAME, play::PlayText::Slots()}})
        Read(report, [&] {
            const TextTable table = TextTableLoader::LoadFile(folder / own.file, own.file, own.slots);
            report.counts.push_back(CountLine(table.FileName(), table.Texts().size(), "texts"));
        });
    Read(report, [&] {
        const auto effects = EffectTextTable::LoadFile(folder);
        report.counts.push_back(CountLine(EffectTextTable::FILE_NAME, effects.Rows().size(), "effects"));
    });
    Read(report, [&] {
        AchievementIdentifiers::LoadFile(folder);
        report.counts.push_back(CountLine(AchievementIdentifiers::FILE_NAME, AchievementTable::COUNT, "achievements"));
    });
}

std::string Counted(size_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// Checks every file the game reads from the folder: the eight catalogues with the links between them
// and what the rules ask of their content, the text tables (with the game-over words and the command
// line's play texts), the effect texts and the achievement identifiers. Errors and then warnings go to err, one a line; with an error the result is 1.
// Otherwise the counts per file go to out and the result is 0, whatever the warnings.
int CheckData(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
    FolderReport report;
    CheckCatalogues(folder, report);
    CheckOtherFiles(folder, report);
    for (const auto& line : report.errors) err << line << '\n';
    for (const auto& line : report.warnings) err << "warning: " << line << '\n';
    const std::string warnings =
        report.warnings.empty() ? "" : ", " + Counted(report.warnings.size(), "warning", "warnings");
    if (!report.errors.empty()) {
        err << Counted(report.errors.size(), "problem", "problems") << " in " << folder.string() << warnings << '\n';
        return 1;
    }
    out << folder.string() << ": every data file is valid" << warnings << '\n';
    for (const auto& line : report.counts) out << line << '\n';
    return 0;
}

}  // namespace

void RegisterCheckData(CLI::App& app, const CliOptions& options) {
    auto* command = app.add_subcommand(
        "check-data",
        "check every data file of a folder: catalogues and their links, text tables, effect texts, achievements");
    // --data belongs to the main program; fallthrough lets it follow the subcommand too.
    command->callback([&options] {
        const int result = CheckData(options.DataFolder(), std::cout, std::cerr);
        if (result != 0) throw CLI::RuntimeError(result);
    });
}

}  // namespace qb::cli
