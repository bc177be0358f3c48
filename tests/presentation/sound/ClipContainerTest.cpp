/*
 * Checks the clip list that turns effect and music values into clip names, read from a file by
 * Load or from text by Parse. The shipped data is loaded to see that its names have sound files
 * beside it; the other texts are built in memory, mostly around one shared effect list, so that
 * the music part can be varied. A rejected text or file is expected as a DataFileError, and the
 * tests look for a part of its message.
 */
#include "presentation/sound/ClipContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "rules/DataFileError.h"

namespace qb {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using SE = ClipContainer::SE;
using BGM = ClipContainer::BGM;

// A bare key and its array, without braces, so a test can wrap it and add what follows. It holds
// 18 names at indexes 0 to 17, the first one empty.
const char* const SE_LIST = R"("clipsSE": ["", "attack_sword", "select", "long_push", "purchase", "heal", "buff",
    "debuff", "fire", "ice", "thunder", "stage_change", "footsteps", "blow", "dodge", "poison", "defeat", "fanfare"])";

TEST(ClipContainerTest, TheShippedListNamesAClipFileForEveryEffectAndPiece) {
    const std::filesystem::path folder = std::filesystem::path(QB_DATA_DIR) / "sounds";
    const ClipContainer clips = ClipContainer::Load(folder / ClipContainer::FILE_NAME);
    EXPECT_EQ(clips.GetClip(SE::attack_sword), "attack_sword");
    EXPECT_EQ(clips.GetClip(BGM::win), "win");
    EXPECT_EQ(clips.GetClip(SE::none), "");
    const auto exists = [&](const std::string& name) {
        return std::filesystem::exists(folder / (name + ".wav")) || std::filesystem::exists(folder / (name + ".ogg"));
    };
    // Starts at 1 because index 0 is the empty name, for which the lookup would search for a file
    // called ".wav".
    for (int32_t i = 1; i < static_cast<int32_t>(ClipContainer::SE_COUNT); ++i)
        EXPECT_TRUE(exists(clips.GetClip(static_cast<SE>(i)))) << clips.GetClip(static_cast<SE>(i));
    for (int32_t i = 1; i < static_cast<int32_t>(ClipContainer::BGM_COUNT); ++i)
        EXPECT_TRUE(exists(clips.GetClip(static_cast<BGM>(i)))) << clips.GetClip(static_cast<BGM>(i));
}

TEST(ClipContainerTest, AValueOutsideTheListsHasNoClip) {
    const ClipContainer clips = ClipContainer::Parse("AudioClips.json",
                                                     std::string("{") + SE_LIST + R"(, "clipsBGM": ["", "a", "b", "c", "d", "e"]})");
    // One past the last index, 17; the -1 below covers the other end.
    EXPECT_EQ(clips.GetClip(static_cast<SE>(18)), "");
    EXPECT_EQ(clips.GetClip(static_cast<BGM>(-1)), "");
}

TEST(ClipContainerTest, ABrokenListIsRefusedNamingTheFileAndTheEntry) {
    struct Case {
        std::string text;
        const char* message;
    };
    const std::string se = SE_LIST;
    for (const Case& c : {
             // In the case with "x", entry 5 is wrong too, yet the message has to name entry 0;
             // the next case repairs entry 0 and so reaches entry 5.
             Case{"[1, 2]", "AudioClips.json: not a JSON object"},
             Case{"{" + se + "}", "AudioClips.json: clipsBGM: missing, expected a list of 6 clip names"},
             Case{"{" + se + R"(, "clipsBGM": ["", "field"]})", "clipsBGM: 2 entries, expected 6 clip names"},
             Case{"{" + se + R"(, "clipsBGM": ["", "field", "../../etc/passwd", "c", "d", "e"]})",
                  "clipsBGM[2]: \"../../etc/passwd\", expected a name of a-z, 0-9, _ and -"},
             Case{"{" + se + R"(, "clipsBGM": ["x", "field", "b", "c", "d", 5]})", "clipsBGM[0]: \"x\", expected \"\""},
             Case{"{" + se + R"(, "clipsBGM": ["", "field", "b", "c", "d", 5]})", "clipsBGM[5]: 5, expected a clip name"},
             Case{"{" + se + R"(, "clipsBGM": ["", "a", "b", "c", "d", "e"], "clipSE": []})",
                  "clipSE: unknown field"},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_THAT([&] { ClipContainer::Parse("AudioClips.json", c.text); },
                    ThrowsMessage<DataFileError>(HasSubstr(c.message)));
    }
}

TEST(ClipContainerTest, AMissingFileIsNamed) {
    EXPECT_THAT([] { ClipContainer::Load("/nonexistent/AudioClips.json"); },
                ThrowsMessage<DataFileError>(HasSubstr("/nonexistent/AudioClips.json: cannot be opened")));
}

}  // namespace
}  // namespace qb
