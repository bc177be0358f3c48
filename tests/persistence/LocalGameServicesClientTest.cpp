/*
 * Tests an achievement service that keeps its state in a local file. Requests are refused until
 * Activate has been called, and they answer through a callback, which Ask turns into a return
 * value. An unlock counts once it is written: a failed write answers false and List stays as it
 * was. A damaged file is moved aside, and if that fails the service will not write over it.
 */
#include "persistence/LocalGameServicesClient.h"

#include <gtest/gtest.h>

#include "host/null/FixedClock.h"
#include "host/null/MemoryFileSystem.h"
#include "host/null/MemoryLog.h"

namespace qb {
namespace {

struct ServiceWorld {
    MemoryFileSystem files;
    FixedClock clock{LocalDateTime{2027, 1, 2, 3, 4, 5}};
    MemoryLog log;
    // The number is the count of steps to earn it: TEN needs 10, while ONE with 0 refuses counted
    // steps and is reported by percent.
    std::vector<LocalGameServicesClient::Definition> definitions{{"ONE", 0}, {"TEN", 10}};

    // Builds a new client over the same in-memory files, which is how a test acts out a restart.
    LocalGameServicesClient Make() { return LocalGameServicesClient(definitions, files, clock, log); }
};

bool Ask(const std::function<void(IGameServicesClient::Answer)>& request) {
    bool answer = false;
    bool answered = false;
    // The callback holds references to locals, so it has to run before request returns; answered
    // catches a request that gives no answer.
    request([&](bool success) {
        answer = success;
        answered = true;
    });
    EXPECT_TRUE(answered);
    return answer;
}

TEST(LocalGameServicesClientTest, NothingIsTakenBeforeItIsActive) {
    ServiceWorld w;
    auto services = w.Make();
    EXPECT_FALSE(Ask([&](auto a) { services.Authenticate(a); }));
    EXPECT_FALSE(Ask([&](auto a) { services.ReportProgress("ONE", 100.0, a); }));
    services.Activate();
    EXPECT_TRUE(Ask([&](auto a) { services.Authenticate(a); }));
}

TEST(LocalGameServicesClientTest, LikeTheRealServiceItRefusesWhatItDoesNotKnow) {
    ServiceWorld w;
    auto services = w.Make();
    services.Activate();
    EXPECT_FALSE(Ask([&](auto a) { services.ReportProgress("NOPE", 100.0, a); }));
    EXPECT_FALSE(Ask([&](auto a) { services.IncrementAchievement("ONE", 1, a); }));
    EXPECT_FALSE(Ask([&](auto a) { services.IncrementAchievement("TEN", 0, a); }));
    EXPECT_FALSE(w.files.Exists(LocalGameServicesClient::FILE_PATH));
}

TEST(LocalGameServicesClientTest, ACountedAchievementIsEarnedAtItsTotalAndStaysThere) {
    ServiceWorld w;
    auto services = w.Make();
    services.Activate();
    // Nine of ten steps give 90 percent and no unlock. The 5 added next would make 14, but the
    // count stops at 10.
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(Ask([&](auto a) { services.IncrementAchievement("TEN", 1, a); }));
    EXPECT_FALSE(services.List()[1].unlocked);
    EXPECT_EQ(services.List()[1].percent, 90.0);
    EXPECT_TRUE(Ask([&](auto a) { services.IncrementAchievement("TEN", 5, a); }));
    EXPECT_TRUE(services.List()[1].unlocked);
    EXPECT_EQ(services.List()[1].currentSteps, 10);
}

TEST(LocalGameServicesClientTest, UnlocksSurviveARestartAndAFailedWriteIsRefusedAndForgotten) {
    ServiceWorld w;
    {
        auto services = w.Make();
        services.Activate();
        w.files.FailNextWrite(MemoryFileSystem::WriteFault::midway);
        EXPECT_FALSE(Ask([&](auto a) { services.ReportProgress("ONE", 100.0, a); }));
        // The unlock is undone in memory too, so List does not show something a restart would
        // lose. The fault was for one write, so the retry succeeds.
        EXPECT_FALSE(services.List()[0].unlocked);
        EXPECT_TRUE(Ask([&](auto a) { services.ReportProgress("ONE", 100.0, a); }));
    }
    auto restarted = w.Make();
    restarted.Activate();
    EXPECT_TRUE(restarted.List()[0].unlocked);
    // The date comes from the fixed clock, 2 January 2027, and has passed through the file.
    EXPECT_EQ(restarted.List()[0].unlockedWhen.day, 2);
}

TEST(LocalGameServicesClientTest, ADamagedFileIsKeptAsideAndTheServiceStartsAfresh) {
    ServiceWorld w;
    // Valid JSON with the wrong type for identifier, so it is the check of the content and not the
    // parser that rejects it.
    w.files.PutFile(LocalGameServicesClient::FILE_PATH, "{\"version\": 1, \"achievements\": [{\"identifier\": 5}]}");
    auto services = w.Make();
    services.Activate();
    EXPECT_FALSE(services.List()[0].unlocked);
    EXPECT_EQ(w.files.FileText("GameServices/Achievements-unreadable-20270102-030405.json"),
              "{\"version\": 1, \"achievements\": [{\"identifier\": 5}]}");
    EXPECT_TRUE(w.log.Contains("achievements[0].identifier: expected a text, found number"));
    EXPECT_TRUE(Ask([&](auto a) { services.ReportProgress("ONE", 100.0, a); }));
}

TEST(LocalGameServicesClientTest, ADamagedFileThatCannotBeMovedIsNeverWrittenOver) {
    ServiceWorld w;
    w.files.PutFile(LocalGameServicesClient::FILE_PATH, "not json");
    w.files.FailRenames(true);
    auto services = w.Make();
    services.Activate();
    // The damaged file still holds the name, so the unlock cannot be stored and is refused.
    EXPECT_FALSE(Ask([&](auto a) { services.ReportProgress("ONE", 100.0, a); }));
    EXPECT_EQ(w.files.FileText(LocalGameServicesClient::FILE_PATH), "not json");
}

}  // namespace
}  // namespace qb
