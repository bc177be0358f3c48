/*
 * Checks that progress exported from one device can be imported on another, and that a refused
 * import leaves the target as it was. Play fills a Device, Exported returns the transfer file's
 * bytes, and the tests place those bytes, intact or altered, on a second Device and call Import.
 * The transfer file wraps preferences and base64-encoded files in a content record with a check
 * value over it, so damage can be found by the outer check or by the checker of an inner file.
 * Progress and Files take snapshots that are compared before and after. The Base64 tests at the
 * end cover the encoding used for the inner files.
 */
#include "persistence/ProgressTransfer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "host/null/FixedClock.h"
#include "host/null/MemoryFileSystem.h"
#include "host/null/MemoryLog.h"
#include "host/null/MemoryPreferenceStore.h"
#include "persistence/Base64.h"
#include "persistence/Crc32.h"
#include "persistence/HistorySaveLoad.h"
#include "persistence/LocalGameServicesClient.h"
#include "persistence/ManiacProgress.h"
#include "persistence/SaveLoadManager.h"
#include "persistence/TrophyManager.h"
#include "text/TipsManager.h"

namespace qb {
namespace {

using ::testing::HasSubstr;
using Bytes = std::vector<uint8_t>;

// The tests index List() in this order: FIRST_WIN is entry 0 and HUNDRED_KILLS, with its 100
// steps, is entry 1.
const std::vector<LocalGameServicesClient::Definition> DEFINITIONS{{"FIRST_WIN", 0}, {"HUNDRED_KILLS", 100}};

// One device's data folder, with the files that travel checked as the game checks them.
struct Device {
    // Members are initialised in the order of declaration, so the stores, log, clock and notice
    // must stay above the history, services and transfer that are built from them.
    MemoryFileSystem files;
    MemoryPreferenceStore preferences;
    MemoryLog log;
    FixedClock clock{LocalDateTime{2026, 12, 25, 9, 30, 0}};
    WriteFailureNotice notice;
    HistorySaveLoad history{files, clock, log, notice};
    LocalGameServicesClient services{DEFINITIONS, files, clock, log};
    // Each file that travels is paired with a function that checks its bytes. The history is
    // decoded into a container that is thrown away, as only the success of reading counts. The
    // second function captures this, so a Device must stay where it was built; a copy's checker
    // would still point at the first one.
    ProgressTransfer transfer{preferences, files, clock, log,
                              {{HistorySaveLoad::FILE_PATH,
                                [](const Bytes& bytes, const std::string& name) {
                                    HistoryDataContainer into;
                                    HistorySaveLoad::ReadHistoryFile(bytes, name, into);
                                }},
                               {LocalGameServicesClient::FILE_PATH, [this](const Bytes& bytes, const std::string& name) {
                                    services.CheckFile(bytes, name);
                                }}}};

    // Absent keys are left out rather than shown as 0, so a comparison also notices a key that was
    // added or removed.
    std::map<std::string, int32_t> Progress() const {
        std::map<std::string, int32_t> values;
        for (const auto& key : ProgressTransfer::ProgressKeys())
            if (preferences.HasKey(key)) values[key] = preferences.GetInt(key);
        return values;
    }
    // The run in progress is listed although it does not travel, so that the snapshots also show
    // whether a refused import touched it. A missing file appears as nullopt.
    std::map<std::string, std::optional<Bytes>> Files() const {
        std::map<std::string, std::optional<Bytes>> out;
        for (const char* path : {HistorySaveLoad::FILE_PATH, LocalGameServicesClient::FILE_PATH, "SaveData/AutoSave.dat"})
            out[path] = files.Exists(path) ? files.Read(path) : std::nullopt;
        return out;
    }
};

StatisticsData FinishedRun(Defs::DIFFICULTY_TYPE difficulty, float seconds) {
    StatisticsData d;
    d.difficulty = difficulty;
    d.gameTime = seconds;
    d.enemyDefeated = 7;
    return d;
}

// A device that has played: options, unlocks, achievements, hints, two finished runs and a run in progress.
void Play(Device& d) {
    d.preferences.SetInt("ENVVER", 5);
    d.preferences.SetInt("ENVVALlanguage", 1);
    d.preferences.SetInt("ENVVALvolumeBGM", 3);
    d.preferences.SetInt(ManiacProgress::KEY_CLEARED_NORMAL, 1);
    d.preferences.SetInt(ManiacProgress::KEY_CLEARED_MANIAC, 4);
    d.preferences.SetInt(ManiacProgress::KEY_SETTING_MANIAC_LEVEL, 5);
    d.preferences.SetInt(TrophyManager::STABLE_STREAK_KEY, 2);
    d.preferences.SetInt(TipsManager::GetKey(TipsManager::TipsID::basic_boss1), 1);
    d.preferences.SetInt("AD_SHOW_COUNT", 3);  // the device's own ad pacing does not travel
    const nlohmann::json player{{"HPMax", 30}, {"Items", nlohmann::json::array()}};
    // ASSERT_TRUE returns from the enclosing function, which therefore has to be void. A failure
    // here ends Play but not the test that called it.
    ASSERT_TRUE(d.history.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::normal, 900.0f), player, true, ""));
    ASSERT_TRUE(d.history.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::hard, 400.0f), player, false, "slain"));
    d.services.Activate();
    d.services.ReportProgress("FIRST_WIN", 100.0, [](bool) {});
    d.services.IncrementAchievement("HUNDRED_KILLS", 7, [](bool) {});
    ASSERT_TRUE(d.files.CreateFolder("SaveData"));
    ASSERT_TRUE(d.files.WriteAtomic("SaveData/AutoSave.dat", Bytes{1, 2, 3}));
}

// A function that returns a value cannot use ASSERT_TRUE, hence the EXPECT_TRUE with the export's
// message.
Bytes Exported(Device& d) {
    const auto result = d.transfer.Export();
    EXPECT_TRUE(result.ok) << result.message;
    return *d.files.Read(ProgressTransfer::FILE_PATH);
}

TEST(ProgressTransferTest, AnExportImportedIntoAFreshFolderGivesTheSameProgressAndNoRunInProgress) {
    Device old;
    Play(old);
    Device fresh;
    ASSERT_TRUE(fresh.files.WriteAtomic(ProgressTransfer::FILE_PATH, Exported(old)));
    bool told = false;
    const auto result = fresh.transfer.Import(ProgressTransfer::FILE_PATH, [&] { told = true; });
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(told);

    EXPECT_EQ(fresh.Progress(), old.Progress());
    EXPECT_FALSE(fresh.preferences.HasKey("AD_SHOW_COUNT"));
    EXPECT_FALSE(fresh.files.Exists("SaveData/AutoSave.dat"));
    EXPECT_EQ(fresh.files.Read(HistorySaveLoad::FILE_PATH), old.files.Read(HistorySaveLoad::FILE_PATH));
    EXPECT_EQ(fresh.history.Load().HistoryDatas.size(), 2u);
    // The import wrote the achievements file underneath the services, so they have to read it
    // again before List is compared.
    fresh.services.Reload();
    ASSERT_EQ(fresh.services.List().size(), 2u);
    EXPECT_TRUE(fresh.services.List()[0].unlocked);
    // Day 25 comes from the fixed clock at the moment Play reported the achievement.
    EXPECT_EQ(fresh.services.List()[0].unlockedWhen.day, 25);
    EXPECT_EQ(fresh.services.List()[1].currentSteps, 7);
}

TEST(ProgressTransferTest, AnImportReplacesTheProgressAndKeepsWhatItReplacedBesideIt) {
    Device old;
    Play(old);
    const Bytes file = Exported(old);
    Device other;
    other.preferences.SetInt(TipsManager::GetKey(TipsManager::TipsID::basic_save), 1);  // not in the file
    ASSERT_TRUE(other.history.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::normal, 50.0f), nlohmann::json::object(), true, ""));
    const Bytes otherHistory = *other.files.Read(HistorySaveLoad::FILE_PATH);
    ASSERT_TRUE(other.files.WriteAtomic(ProgressTransfer::FILE_PATH, file));
    ASSERT_TRUE(other.transfer.Import().ok);
    // Equal snapshots show that the import replaces and does not merge: the basic_save hint,
    // absent from the file, must be gone.
    EXPECT_EQ(other.Progress(), old.Progress());
    EXPECT_EQ(other.files.Read(std::string(HistorySaveLoad::FILE_PATH) + ProgressTransfer::REPLACED_SUFFIX),
              otherHistory);
}

// Rewrites the check value so that only the inner check can find what is wrong.
Bytes Resealed(nlohmann::json whole) {
    // The check value covers the compact dump of the content alone, not the bytes of the file as
    // laid out. That is why this compact rewrite is accepted although the exported text has spaces
    // after its colons.
    const std::string content = whole["content"].dump();
    // Eight hexadecimal digits, padded with zeros, and the terminating null.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", Crc32::Of(reinterpret_cast<const uint8_t*>(content.data()), content.size()));
    whole["crc32"] = hex;
    const std::string text = whole.dump();
    return Bytes(text.begin(), text.end());
}

TEST(ProgressTransferTest, ADamagedTruncatedOrForeignFileIsRefusedByNameAndNothingChanges) {
    Device old;
    Play(old);
    const Bytes good = Exported(old);
    const auto json = nlohmann::json::parse(good.begin(), good.end());
    const auto edited = [&](const std::function<void(nlohmann::json&)>& edit) {
        nlohmann::json copy = json;
        edit(copy);
        return Resealed(copy);
    };
    Bytes flipped = good;
    const std::string text(good.begin(), good.end());
    // In the text searched for, the quoted name fills offsets 0 to 16, the colon is at 17 and the
    // space at 18, so 19 is the digit. Turning 3 into 4 keeps the JSON readable and leaves the
    // check value as the thing that fails.
    flipped[text.find("\"ENVVALvolumeBGM\": 3") + 19] = '4';
    Bytes historyDamaged = *old.files.Read(HistorySaveLoad::FILE_PATH);
    // One flipped bit in the middle keeps the size, so the history's own reading has to notice the
    // damage.
    historyDamaged[historyDamaged.size() / 2] ^= 0x10;

    // The message member is a fragment expected in the refusal. Rows made with edited carry a
    // matching check value, so they get past the outer check and must be refused for the reason
    // given.
    const struct {
        const char* what;
        Bytes file;
        const char* message;
    } cases[] = {
        {"cut short", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2)), "not JSON"},
        {"a changed value", flipped, "crc32: the check value does not match"},
        {"another game's file", edited([](auto& j) { j["format"] = "other-game-save"; }), "not a Quendrabask progress file"},
        {"a newer format", edited([](auto& j) { j["version"] = 2; }), "version 2 is not 1"},
        {"an unknown key", edited([](auto& j) { j["content"]["preferences"]["COINS"] = 9; }), "content.preferences.COINS"},
        {"a text value", edited([](auto& j) { j["content"]["preferences"]["ENVVALlanguage"] = "en"; }),
         "ENVVALlanguage: expected a whole number"},
        {"maniac level 11", edited([](auto& j) { j["content"]["preferences"]["SETTING_MANIAC_LEVEL"] = 11; }),
         "SETTING_MANIAC_LEVEL: 11 is outside 1 to 10"},
        {"a file of a run", edited([](auto& j) { j["content"]["files"]["SaveData/AutoSave.dat"] = "AQID"; }),
         "SaveData/AutoSave.dat: is not a file of this game's progress"},
        {"bad base64", edited([](auto& j) { j["content"]["files"][HistorySaveLoad::FILE_PATH] = "@@@@"; }),
         "expected the file's bytes in base64"},
        {"a damaged history inside", edited([&](auto& j) {
             j["content"]["files"][HistorySaveLoad::FILE_PATH] = Base64::Encode(historyDamaged);
         }),
         "SaveData/History.dat"},
        {"damaged achievements inside", edited([](auto& j) {
             // An empty record is readable JSON, so the refusal has to come from the services'
             // check of the content.
             j["content"]["files"][LocalGameServicesClient::FILE_PATH] = Base64::Encode(Bytes{'{', '}'});
         }),
         "GameServices/Achievements.json"},
    };
    for (const auto& c : cases) {
        Device target;
        Play(target);
        // The target has played the same way as the exporting device, so without this different
        // volume a wrongly applied import could go unnoticed.
        target.preferences.SetInt("ENVVALvolumeBGM", 8);
        const auto progressBefore = target.Progress();
        const auto filesBefore = target.Files();
        ASSERT_TRUE(target.files.WriteAtomic(ProgressTransfer::FILE_PATH, c.file));
        bool told = false;
        const auto result = target.transfer.Import(ProgressTransfer::FILE_PATH, [&] { told = true; });
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_THAT(result.message, HasSubstr(c.message)) << c.what;
        EXPECT_THAT(result.message, HasSubstr(ProgressTransfer::FILE_PATH)) << c.what;
        EXPECT_THAT(result.message, HasSubstr("nothing changed")) << c.what;
        EXPECT_FALSE(told) << c.what;
        EXPECT_EQ(target.Progress(), progressBefore) << c.what;
        EXPECT_EQ(target.Files(), filesBefore) << c.what;
    }
}

TEST(ProgressTransferTest, AnImportThatCannotWriteChangesNothing) {
    Device old;
    Play(old);
    Device target;
    target.preferences.SetInt("ENVVALlanguage", 0);
    ASSERT_TRUE(target.files.WriteAtomic(ProgressTransfer::FILE_PATH, Exported(old)));
    // Armed after the transfer file is in place, since placing it is itself an atomic write.
    target.files.FailEveryWrite(MemoryFileSystem::WriteFault::midway);
    const auto result = target.transfer.Import();
    EXPECT_FALSE(result.ok);
    EXPECT_THAT(result.message, HasSubstr("nothing changed"));
    // The fallback of -1 tells a stored 0 from a key that has vanished.
    EXPECT_EQ(target.preferences.GetInt("ENVVALlanguage", -1), 0);
    EXPECT_FALSE(target.files.Exists(HistorySaveLoad::FILE_PATH));
}

TEST(ProgressTransferTest, ADamagedHistoryIsNotExportedAndAMissingFileIsNamed) {
    Device d;
    ASSERT_TRUE(d.files.CreateFolder("SaveData"));
    // Three bytes do not form a history, and export runs into that as well as import does: it
    // refuses instead of passing the damage on.
    ASSERT_TRUE(d.files.WriteAtomic(HistorySaveLoad::FILE_PATH, Bytes{9, 9, 9}));
    const auto exported = d.transfer.Export();
    EXPECT_FALSE(exported.ok);
    EXPECT_THAT(exported.message, HasSubstr("SaveData/History.dat"));
    EXPECT_THAT(exported.message, HasSubstr("nothing was exported"));
    EXPECT_FALSE(d.files.Exists(ProgressTransfer::FILE_PATH));

    const auto imported = Device{}.transfer.Import();
    EXPECT_FALSE(imported.ok);
    EXPECT_THAT(imported.message, HasSubstr("no such file"));
}

TEST(Base64Test, EncodesAndDecodesEveryTailAndRefusesNonCanonicalText) {
    // The lengths run from 0 to 4, which covers a complete last group of three bytes as well as
    // one and two bytes left over.
    for (const Bytes& bytes : {Bytes{}, Bytes{0}, Bytes{0xff, 1}, Bytes{1, 2, 3}, Bytes{250, 251, 252, 253}}) {
        const auto text = Base64::Encode(bytes);
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
    }
    // The bytes 0x4D 0x61 split into the six-bit values 19, 22 and 4, giving T, W and E; one =
    // fills the group of four.
    EXPECT_EQ(Base64::Encode(Bytes{'M', 'a'}), "TWE=");
    // In order: a missing pad, text after the padding, a character outside the alphabet, unused
    // low bits that are not zero, and padding in front. TWF= would give the same two bytes as
    // TWE=, so accepting it would allow two spellings of one value.
    for (const char* bad : {"TWE", "TW==x", "T@E=", "TWF=", "=TWE"}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
}  // namespace qb
