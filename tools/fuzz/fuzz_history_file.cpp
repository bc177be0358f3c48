// Feeds any bytes to the game as its history file. Reading must never crash; the next finished run
// must either extend a readable history or keep the unreadable bytes aside, never lose them; and what
// it writes must read back whole, with at most 100 runs.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "host/null/FixedClock.h"
#include "host/null/MemoryFileSystem.h"
#include "host/null/MemoryLog.h"
#include "persistence/HistorySaveLoad.h"

namespace {

using namespace qb;

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryFileSystem files;
    MemoryLog log;
    WriteFailureNotice notice;
    FixedClock clock{LocalDateTime{2027, 1, 1, 0, 0, 0}};
    HistorySaveLoad history{files, clock, log, notice};
    const std::vector<uint8_t> bytes(data, data + size);
    files.PutFile(HistorySaveLoad::FILE_PATH, bytes);

    const HistoryDataContainer before = history.Load();
    const bool readable = history.LastLoadProblem().empty();
    Require(before.HistoryDatas.size() <= HistoryDataContainer::MAX_RECORDS);

    StatisticsData run;
    run.gameTime = 1.0f;
    Require(history.AddData(run, nlohmann::json::object(), true, "a\nb"));
    if (!readable) Require(files.Read("SaveData/History-unreadable-20270101-000000.dat") == bytes);

    const HistoryDataContainer after = history.Load();
    Require(history.LastLoadProblem().empty());
    Require(after.HistoryDatas.size() == std::min(before.HistoryDatas.size() + 1, HistoryDataContainer::MAX_RECORDS));
    Require(after.HistoryDatas.back().deathReason == "ab");
    return 0;
}
