#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "play/RunRecord.h"
#include "tools/PlayFixtures.h"

namespace qb {
namespace {

using play::PlaySession;
using test::Has;
using test::Ids;
using test::MakeSession;

nlohmann::json Act(const std::string& id) { return {{"cmd", "act"}, {"action", id}}; }

// A careless but varied player: items whenever it may, else the first skill or blow, rewards, doors.
std::string Pick(const std::vector<std::string>& ids, int step) {
    for (const std::string& id : ids)
        if (id.starts_with("item:") && step % 3 == 0) return id;
    for (const char* wanted : {"skill:0", "fight", "take:0", "door:left", "choice:0", "leave", "replace:item:0", "gameover:title"})
        if (Has(ids, wanted) && !(std::string(wanted) == "skill:0" && step % 2)) return wanted;
    return ids.front();
}

// Each HP entry carries the HP after it: told in order and once each, the entries lead from the HP
// before a request to the HP after it, step by step, and every one names its cause.
TEST(PlayLogTest, TheLogTellsEveryChangeOfHPOnceInOrderWithItsCause) {
    const std::set<std::string> causes = {"attack", "poison", "regeneration", "drain", "item", "relic", "event", "heal", "death", "other"};
    int checked = 0;
    for (const uint64_t seed : {1u, 2u, 8u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlaySession session = MakeSession(seed);
        auto answer = session.Handle({{"cmd", "new"}, {"job", "priest"}, {"difficulty", "hard"}});
        for (int step = 0; step < 250 && answer["state"]["scene"] == "main scene"; ++step) {
            const int hpBefore = answer["state"]["player"]["hp"].get<int>();
            const std::string id = Pick(Ids(answer), step);
            answer = session.Handle(Act(id));
            ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
            if (!answer["state"].contains("player")) break;
            int hp = hpBefore;
            for (const auto& entry : answer["log"]) {
                if (entry.value("who", "") != "player") continue;
                const std::string kind = entry["kind"];
                if (kind == "damage") {
                    EXPECT_EQ(hp - entry["amount"].get<int>(), entry["hp"].get<int>()) << id << " " << entry.dump();
                    EXPECT_TRUE(causes.contains(entry["cause"].get<std::string>())) << entry.dump();
                } else if (kind == "heal") {
                    EXPECT_EQ(hp + entry["amount"].get<int>(), entry["hp"].get<int>()) << id << " " << entry.dump();
                    EXPECT_TRUE(causes.contains(entry["cause"].get<std::string>())) << entry.dump();
                } else if (kind == "hpMax") {
                    EXPECT_EQ(entry["hpFrom"].get<int>(), hp) << id << " " << entry.dump();
                } else {
                    continue;
                }
                hp = entry["hp"].get<int>();
                ++checked;
            }
            EXPECT_EQ(hp, answer["state"]["player"]["hp"].get<int>()) << id << " " << answer["log"].dump();
        }
    }
    EXPECT_GT(checked, 50);
}

// Seed 8, a priest on hard: the worm's poison bite, then the poison at the end of the same turn.
TEST(PlayLogTest, ABlowTheCounterBlowAndThePoisonAreSeparateEntriesInTheOrderTheyHappened) {
    PlaySession session = MakeSession(8);
    session.Handle({{"cmd", "new"}, {"job", "priest"}, {"difficulty", "hard"}});
    for (const char* id : {"door:left", "take:0", "door:left", "fight"}) ASSERT_TRUE(session.Handle(Act(id))["ok"].get<bool>());
    const auto answer = session.Handle(Act("fight"));
    std::vector<std::string> seen;
    for (const auto& e : answer["log"])
        seen.push_back(e["kind"].get<std::string>() + " " + e.value("who", "") + " " + e.value("cause", e.value("type", "")));
    EXPECT_THAT(seen, ::testing::ElementsAre("damage enemy attack", "effectAdded player poison", "damage player attack",
                                             "damage player poison"));
    EXPECT_EQ(answer["log"][1]["time"], 3);  // as stored, before the turn's countdown
}

TEST(PlayLogTest, AnUnseededUnrecordedSessionPassesRealTime) {
    double now = 100.0;
    PlaySession session(test::ShippedPlayData(),
                        play::PlayOptions{std::nullopt, "en", std::nullopt, false, nullptr, nullptr, [&now] { return now; }});
    session.Handle({{"cmd", "new"}, {"job", "rogue"}, {"difficulty", "hard"}});
    const double before = session.Handle({{"cmd", "state"}})["state"]["statistics"]["gameTime"].get<double>();
    now += 90.0;  // a minute and a half spent reading the screen
    const double after = session.Handle({{"cmd", "state"}})["state"]["statistics"]["gameTime"].get<double>();
    EXPECT_NEAR(after - before, 90.0, 0.5);  // and a frame
}

TEST(PlayLogTest, ASaveThatCannotBeWrittenIsToldInTheAnswerOnceAndTheGameGoesOn) {
    const auto folder = std::filesystem::temp_directory_path() / ("quendrabask-notice-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "SaveData") << "a file where the folder should be";
    {
        PlaySession session(test::ShippedPlayData(), play::PlayOptions{4, "en", folder});
        auto answer = session.Handle({{"cmd", "new"}, {"job", "rogue"}, {"difficulty", "hard"}});
        bool told = false;
        for (int step = 0; step < 30 && !told; ++step) {
            answer = session.Handle(Act(Pick(Ids(answer), 1)));
            ASSERT_TRUE(answer["ok"].get<bool>());
            if (answer.contains("notice")) {
                told = true;
                EXPECT_THAT(answer["notice"]["file"].get<std::string>(), ::testing::HasSubstr("SaveData/"));
                EXPECT_THAT(answer["notice"]["text"].get<std::string>(), ::testing::HasSubstr("Saving failed"));
            }
        }
        EXPECT_TRUE(told);
        EXPECT_FALSE(session.Handle({{"cmd", "state"}}).contains("notice"));  // once, until the next failure
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

// A recording made before the log took the rules' reports (67 requests of a priest on hard): the
// digests are of the state, which the log's change left alone, so it still replays.
TEST(PlayLogTest, ARecordingMadeBeforeTheLogChangedStillReplays) {
    std::ifstream in(std::filesystem::path(QB_TEST_DATA_DIR) / "play" / "Recorded-seed4-hard.jsonl");
    ASSERT_TRUE(in);
    const play::RunRecord record = play::RunRecord::Read(in);
    const auto divergence = record.Replay(test::ShippedPlayData());
    EXPECT_FALSE(divergence.has_value()) << (divergence ? divergence->request.dump() : std::string());
}

}  // namespace
}  // namespace qb
