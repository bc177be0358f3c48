#include <CLI/CLI.hpp>

#include <iomanip>
#include <iostream>
#include <numeric>
#include <optional>

#include "CliOptions.h"
#include "rules/CatalogueStore.h"
#include "rules/DataFileError.h"
#include "rules/DataFolder.h"

namespace qb::cli {

namespace {

struct CountLine {
    std::string_view name;
    size_t records;
};

// Loads every catalogue of the folder and checks the links between them: every problem goes to err,
// one a line, and the result is 1; with none, a count of records per catalogue goes to out and the
// result is 0.
int CheckData(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
    const CatalogueStore store(folder);
    try {
        store.LoadAll();
    } catch (const DataFileError& e) {
        for (const auto& problem : e.Problems()) err << problem << '\n';
        err << e.Problems().size() << (e.Problems().size() == 1 ? " problem" : " problems") << " in "
            << folder.string() << '\n';
        return 1;
    }
    const auto& levels = store.GetDungeonData().DungeonParameterList;
    const size_t levelCount = std::accumulate(levels.begin(), levels.end(), size_t{0},
                                              [](size_t n, const auto& d) { return n + d.LevelParameters.size(); });
    const CountLine lines[] = {
        {AttackData::RESOURCE_NAME, store.GetAttackData().AttackParameterList.size()},
        {EnemyData::RESOURCE_NAME, store.GetEnemyData().EnemyParameterList.size()},
        {EquipData::RESOURCE_NAME, store.GetEquipData().EquipParameterList.size()},
        {ItemData::RESOURCE_NAME, store.GetItemData().ItemParameterList.size()},
        {SkillData::RESOURCE_NAME, store.GetSkillData().SkillParameterList.size()},
        {RelicData::RESOURCE_NAME, store.GetRelicData().RelicParameterList.size()},
        {StatusChangeData::RESOURCE_NAME, store.GetStatusChangeData().StatusChangeParameterList.size()},
        {DungeonData::RESOURCE_NAME, levels.size()},
    };
    out << folder.string() << ": all catalogues are valid\n";
    for (const auto& line : lines)
        out << "  " << std::left << std::setw(18) << line.name << line.records << " records\n";
    out << "  (" << levelCount << " dungeon levels)\n";
    return 0;
}

}  // namespace

void RegisterCheckData(CLI::App& app, const CliOptions& options) {
    auto* command =
        app.add_subcommand("check-data", "check every catalogue of a data folder and the links between them");
    // --data belongs to the main program; fallthrough lets it follow the subcommand too.
    command->callback([&options] {
        const auto fromCommandLine = options.dataDir.empty()
                                         ? std::nullopt
                                         : std::optional<std::filesystem::path>(options.dataDir);
        const int result = CheckData(ResolveDataFolder(fromCommandLine), std::cout, std::cerr);
        if (result != 0) throw CLI::RuntimeError(result);
    });
}

}  // namespace qb::cli
