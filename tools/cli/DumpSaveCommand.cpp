#include <CLI/CLI.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "CliOptions.h"
#include "persistence/HistoryDataContainer.h"
#include "persistence/HistorySaveLoad.h"
#include "persistence/IRunStatisticsSink.h"
#include "persistence/SaveFileDump.h"
#include "persistence/SaveLoadManager.h"
#include "play/PlayData.h"
#include "play/PlaySession.h"
#include "rules/DataFileError.h"

namespace qb::cli {

namespace {

// The whole stream, read through its buffer (GCC 12 sees a false null dereference in the
// stream-iterator form in release builds).
std::string ReadAll(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct DumpSettings {
    std::string file;
    std::string kind = "auto";
};

// A restored adventurer's counts go nowhere: the dump only asks whether the record still fits.
class NoStatistics final : public IRunStatisticsSink {
public:
    void EnemyDefeated() override {}
    void DamageDealed(int32_t) override {}
    void DamageTaken(int32_t) override {}
    void BattleTurnPassed() override {}
    void DamageBlocked(int32_t) override {}
    void GoldEarned(int32_t) override {}
    void GoldUsed(int32_t) override {}
};

// A scratch game data folder, removed again however the check ends.
class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> count{0};
        path = std::filesystem::temp_directory_path() /
               ("quendrabask-dump-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
        std::filesystem::create_directories(path / SaveLoadManager::folderName);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::filesystem::path path;
};

// What the game says of a run file it is asked to load: a session over a scratch data folder holding
// the file as its automatic save loads it as the title's load would (every stored object against the
// catalogues, the dungeon's level and position, the statistics). Empty when the game takes it.
std::string RunFileRefusal(const std::filesystem::path& dataFolder, const std::string& bytes) {
    const play::PlayData data(dataFolder);
    const ScratchFolder scratch;
    std::ofstream(scratch.path / SaveLoadManager::folderName / "AutoSave.dat", std::ios::binary) << bytes;
    play::PlaySession session(data, play::PlayOptions{1, "en", scratch.path});
    const nlohmann::json answer = session.Handle({{"cmd", "load"}});
    if (answer.value("ok", false)) return {};
    std::string reason = answer.value("error", std::string("the game refused the file"));
    // The scratch copy's name stands for the file asked about.
    const std::string prefix = "the automatic save could not be loaded: SaveData/AutoSave.dat: ";
    if (reason.starts_with(prefix)) reason.erase(0, prefix.size());
    return reason;
}

// What the history screen says of the history file: every record's adventurer must still be one over
// the current catalogues. Each refused record is listed.
std::vector<std::string> HistoryRefusals(const std::filesystem::path& dataFolder, const std::vector<uint8_t>& bytes,
                                         const std::string& fileName) {
    const play::PlayData data(dataFolder);
    HistoryDataContainer container;
    HistorySaveLoad::ReadHistoryFile(bytes, fileName, container);
    const CatalogueStore& c = data.Catalogues();
    const Player::Catalogues catalogues{c.GetEquipData(), c.GetItemData(), c.GetSkillData(), c.GetRelicData()};
    NoStatistics statistics;
    std::vector<std::string> problems;
    for (size_t i = 0; i < container.HistoryDatas.size(); ++i) {
        try {
            container.HistoryDatas[i].RestorePlayer(catalogues, statistics);
        } catch (const std::exception& e) {
            problems.push_back(fileName + ": HistoryDatas[" + std::to_string(i) + "].player: " + e.what());
        }
    }
    return problems;
}

// Prints the file as indented JSON on out, then applies the game's own checks; a file the game would
// refuse, or that cannot be read, goes to err with its name and the reason, and the result is 1 (what
// could be read is still printed).
int DumpSave(const DumpSettings& settings, const std::filesystem::path& dataFolder, std::ostream& out, std::ostream& err) {
    std::ifstream in(settings.file, std::ios::binary);
    if (!in) {
        err << settings.file << ": cannot be opened\n";
        return 1;
    }
    const std::string bytesText = ReadAll(in);
    const std::vector<uint8_t> bytes(bytesText.begin(), bytesText.end());
    const bool history = settings.kind == "history" ||
                         (settings.kind == "auto" && SaveFileDump::LooksLikeHistory(settings.file));
    try {
        const nlohmann::ordered_json dump = history ? SaveFileDump::HistoryFile(bytes, settings.file)
                                                    : SaveFileDump::RunFile(bytes, settings.file);
        out << dump.dump(2) << '\n';
    } catch (const DataFileError& e) {
        for (const auto& problem : e.Problems()) err << problem << '\n';
        return 1;
    }
    try {
        if (history) {
            const std::vector<std::string> problems = HistoryRefusals(dataFolder, bytes, settings.file);
            for (const std::string& problem : problems) err << problem << '\n';
            return problems.empty() ? 0 : 1;
        }
        const std::string refusal = RunFileRefusal(dataFolder, bytesText);
        if (refusal.empty()) return 0;
        err << settings.file << ": the game refuses it: " << refusal << '\n';
    } catch (const DataFileError& e) {
        for (const auto& problem : e.Problems()) err << problem << '\n';
    }
    return 1;
}

}  // namespace

void RegisterDumpSave(CLI::App& app, const CliOptions& options) {
    auto settings = std::make_shared<DumpSettings>();
    auto* command = app.add_subcommand(
        "dump-save",
        "print a run file (AutoSave.dat, Continue.dat) or History.dat as JSON, then check it as the game reads it");
    command->add_option("FILE", settings->file, "the file to print")->required();
    command->add_option("--kind", settings->kind, "run, history, or auto (History*.dat is the history)")
        ->check(CLI::IsMember({"auto", "run", "history"}));
    command->callback([settings, &options] {
        const int result = DumpSave(*settings, options.DataFolder(), std::cout, std::cerr);
        if (result != 0) throw CLI::RuntimeError(result);
    });
}

}  // namespace qb::cli
