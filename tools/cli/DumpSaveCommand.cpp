#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "CliOptions.h"
#include "persistence/SaveFileDump.h"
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

// Prints the file as indented JSON on out; a file that cannot be read goes to err with its name and
// the reason, and the result is 1.
int DumpSave(const DumpSettings& settings, std::ostream& out, std::ostream& err) {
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
    return 0;
}

}  // namespace

void RegisterDumpSave(CLI::App& app, const CliOptions&) {
    auto settings = std::make_shared<DumpSettings>();
    auto* command = app.add_subcommand("dump-save", "print a run file (AutoSave.dat, Continue.dat) or History.dat as JSON");
    command->add_option("FILE", settings->file, "the file to print")->required();
    command->add_option("--kind", settings->kind, "run, history, or auto (History*.dat is the history)")
        ->check(CLI::IsMember({"auto", "run", "history"}));
    command->callback([settings] {
        const int result = DumpSave(*settings, std::cout, std::cerr);
        if (result != 0) throw CLI::RuntimeError(result);
    });
}

}  // namespace qb::cli
