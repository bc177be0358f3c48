/*
 * Checks that saving a history record by record gives exactly the bytes of a list built whole and
 * appended as one value, and that those bytes load back to equal records and totals. Both tests
 * fill a container through AddData with varied runs and compare raw bytes or JSON. The byte
 * comparison matters because a load test alone would still pass if saving and loading drifted
 * together.
 */
#include "persistence/HistoryDataContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/SaveFileReader.h"
#include "persistence/SaveFileWriter.h"

namespace qb {
namespace {

// The bytes of the container as the list made into one value, then the totals.
std::vector<uint8_t> SavedAsOneValue(const HistoryDataContainer& container) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& record : container.HistoryDatas) list.push_back(record.ToJson());
    SaveFileWriter writer;
    writer.Append(list);
    writer.Append(container.HistoryWholeData.ToJson());
    return writer.Bytes();
}

HistoryDataContainer WithRecords(int32_t count) {
    HistoryDataContainer container;
    for (int32_t i = 0; i < count; ++i) {
        StatisticsData run;
        run.difficulty = i % 2 == 0 ? Defs::DIFFICULTY_TYPE::hard : Defs::DIFFICULTY_TYPE::normal;
        // Multiples of 12.5 have an exact float form at these sizes, so neither the single times
        // nor their sum depends on rounding.
        run.gameTime = 12.5f * static_cast<float>(i);
        run.damageDealed = 1000 * i;
        const nlohmann::json player{{"HPMax", 24 + i},
                                    {"Money", -i},
                                    {"eventFlags", nlohmann::json::array({1, 2, i})},
                                    {"playerItems", {{"Items", nlohmann::json::array({{{"ID", i}}})}, {"itemMax", 3}}},
                                    {"name", "勇者 " + std::to_string(i)}};
        // Records 0, 3, 6 and so on are wins without a death reason; the rest are deaths. The
        // modulo keeps the second valid, so record 99 gets 39.
        container.AddData(run, player, i % 3 == 0, i % 3 == 0 ? "" : "slain by Orc\nroom " + std::to_string(i),
                          LocalDateTime{2026, 12, 23, 4, 55, i % 60});
    }
    return container;
}

TEST(HistoryDataContainerTest, SavingRecordByRecordGivesTheBytesOfTheListAsOneValue) {
    // 0 and 1 records, 23 and 24 around the longer list head, and the most a history keeps.
    for (const int32_t count : {0, 1, 23, 24, 100}) {
        const HistoryDataContainer container = WithRecords(count);
        SaveFileWriter writer;
        container.Save(writer);
        EXPECT_EQ(writer.Bytes(), SavedAsOneValue(container)) << count << " records";
    }
}

TEST(HistoryDataContainerTest, ASavedContainerLoadsBackRecordForRecord) {
    const HistoryDataContainer container = WithRecords(24);
    SaveFileWriter writer;
    container.Save(writer);
    SaveFileReader reader(writer.Bytes(), "History.dat");
    HistoryDataContainer loaded;
    loaded.Load(reader);
    // Bytes left here would mean that Load stopped before the end of what Save wrote.
    reader.ExpectEnd();
    // Stops the test on a different count, since the loop indexes both lists with one bound.
    ASSERT_EQ(loaded.HistoryDatas.size(), container.HistoryDatas.size());
    for (size_t i = 0; i < loaded.HistoryDatas.size(); ++i)
        EXPECT_EQ(loaded.HistoryDatas[i].ToJson(), container.HistoryDatas[i].ToJson()) << "record " << i;
    EXPECT_EQ(loaded.HistoryWholeData.ToJson(), container.HistoryWholeData.ToJson());
}

}  // namespace
}  // namespace qb
