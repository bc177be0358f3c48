#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "flow/SceneNames.h"
#include "host/null/FixedSystemInfo.h"
#include "host/null/MemoryLog.h"
#include "host/null/MemoryPreferenceStore.h"
#include "play/PlayData.h"
#include "play/PlaySession.h"
#include "play/SimPolicy.h"
#include "presentation/sound/RecordingAudio.h"
#include "presentation/sound/SoundManager.h"

namespace qb {
namespace {

using ::testing::Contains;

const play::PlayData& Shipped() {
    static const play::PlayData data(QB_DATA_DIR);
    return data;
}

// Whole runs of the headless game played by the greedy bot with the sound manager in place of the
// silent sound: every moment's clip reaches the manager, which logs it. A clip ends as soon as it
// starts here, since the headless battle plays a turn within one frame.
class SoundedRunTest : public ::testing::Test {
protected:
    SoundedRunTest() {
        audio.defaultLength = 0;
        session.Preferences().SetInt(GameEnvironment::GetKey(GameEnvironment::EnvID::enableCameraMove), 1);
    }

    // Plays until the run is lost or won; the clips the manager logged, in order.
    std::vector<std::string> PlayOut(Defs::JOB_TYPE job, Defs::DIFFICULTY_TYPE difficulty) {
        session.NewRun(job, difficulty, 0);
        const auto bot = play::SimPolicy::Make("greedy", 7);
        std::vector<play::PlayAction> actions;
        for (int32_t step = 0; step < 20000; ++step) {
            HeadlessGame::MainScene* main = session.Game().Main();
            if (!main || main->gameOverResult.IsShown()) break;
            session.BotChoices(actions);
            if (actions.empty()) break;
            session.Take(actions[bot->Choose(session, actions)]);
        }
        return Clips();
    }
    std::vector<std::string> Clips() const {
        std::vector<std::string> out;
        const std::string tag = "[SoundManager] ";
        for (const auto& line : log.Lines())
            if (line.rfind(tag, 0) == 0) out.push_back(line.substr(tag.size()));
        return out;
    }

    MemoryPreferenceStore preferences;
    FixedSystemInfo device;
    MemoryLog log;
    test::RecordingAudio audio;
    // Made before the game, which starts the title's music as it boots.
    SoundManager sound{audio, GameEnvironment(preferences, device),
                       ClipContainer::Load(std::filesystem::path(QB_DATA_DIR) / "sounds" / ClipContainer::FILE_NAME), log};
    play::PlaySession session{Shipped(), MakeOptions()};

private:
    play::PlayOptions MakeOptions() {
        play::PlayOptions options{11, "en", std::nullopt, false};
        options.music = &sound;
        options.soundEffects = &sound;
        return options;
    }
};

// Whether `part` appears in `whole` in this order, not necessarily side by side.
bool InOrder(const std::vector<std::string>& whole, const std::vector<std::string>& part) {
    auto at = whole.begin();
    for (const auto& p : part) {
        at = std::find(at, whole.end(), p);
        if (at == whole.end()) return false;
        ++at;
    }
    return true;
}

TEST_F(SoundedRunTest, AWonRunSoundsEveryLevelsMusicAndTheChangeOfLevel) {
    const std::vector<std::string> clips = PlayOut(Defs::JOB_TYPE::warrior, Defs::DIFFICULTY_TYPE::normal);
    ASSERT_EQ(session.Game().CurrentScene(), SceneNames::ENDING) << "the bot was to win this run";
    EXPECT_TRUE(InOrder(clips, {"BGM title", "BGM field", "SE footsteps", "SE attack_sword", "SE defeat",
                                "SE fanfare", "BGM boss", "SE defeat", "BGM win", "SE stage_change", "BGM field",
                                "BGM boss", "BGM win"}));
    EXPECT_THAT(clips, Contains("SE poison"));
    EXPECT_FALSE(log.Contains("Sound Channel Full."));
}

TEST_F(SoundedRunTest, ALostRunEndsOnTheDefeatAndItsMusic) {
    const std::vector<std::string> clips = PlayOut(Defs::JOB_TYPE::tourist, Defs::DIFFICULTY_TYPE::hard);
    ASSERT_TRUE(session.Game().Main() && session.Game().Main()->gameOverResult.IsShown()) << "the bot was to die";
    ASSERT_GE(clips.size(), 2u);
    EXPECT_EQ(clips[clips.size() - 2], "SE defeat");
    EXPECT_EQ(clips.back(), "BGM lose");
}

TEST_F(SoundedRunTest, ALoadedRunSoundsTheChangeOfLevelAndWithoutCameraMovementThereAreNoFootsteps) {
    session.Preferences().SetInt(GameEnvironment::GetKey(GameEnvironment::EnvID::enableCameraMove), 0);
    session.NewRun(Defs::JOB_TYPE::warrior, Defs::DIFFICULTY_TYPE::normal, 0);
    const auto bot = play::SimPolicy::Make("greedy", 7);
    std::vector<play::PlayAction> actions;
    while (session.Game().Main()->managers.GetDungeonManager().DungeonPosition() < 3) {
        session.BotChoices(actions);
        ASSERT_FALSE(actions.empty());
        session.Take(actions[bot->Choose(session, actions)]);
    }
    EXPECT_THAT(Clips(), Contains("SE attack_sword"));
    EXPECT_THAT(Clips(), ::testing::Not(Contains("SE footsteps")));
    log.Clear();
    session.LoadRun();
    EXPECT_TRUE(InOrder(Clips(), {"BGM title", "BGM field", "SE stage_change"}));
}

}  // namespace
}  // namespace qb
