#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/HeadlessGame.h"
#include "persistence/LocalGameServicesClient.h"
#include "host/services/IClock.h"
#include "host/services/IFileSystem.h"
#include "host/services/IPreferenceStore.h"
#include "host/services/RandomSource.h"
#include "host/null/FixedSystemInfo.h"
#include "play/PlayData.h"
#include "play/PlayLog.h"
#include "play/PlayText.h"
#include "text/EnvironmentLanguageSource.h"

namespace qb::play {

// A request that cannot be carried out: its message is the response's "error", and the session goes on.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One thing the player may do now: a stable identifier, its label in the current language, and what
// it does.
struct PlayAction {
    std::string id;
    std::string label;
    std::function<void()> run;
};

struct PlayOptions {
    std::optional<uint64_t> seed;
    // "en" or "jp"; empty keeps the stored option.
    std::string lang;
    // The game's data folder on disk; none keeps everything in memory and writes nothing.
    std::optional<std::filesystem::path> saveDir;
    // The runs' saves between rooms are skipped, not written (what the bots do: a save never changes
    // the course of a run, and writing one costs more than the rest of a room).
    bool skipSaves = false;
    // The game's sound (HeadlessGame::Services); silent when null.
    ISoundComponent* music = nullptr;
    ISoundEffectComponent* soundEffects = nullptr;
    // When set, a monotonic clock in seconds: before each request the run's play time gains the
    // seconds since the last one, on top of the fixed frames (an unseeded session that is not recorded
    // plays in real time this way; a seeded or recorded one must not, or it would not replay).
    std::function<double()> realSeconds = nullptr;
    // The full-screen ads of the continue and of the change of level; none is ever due when null.
    IInterstitialAdComponent* ads = nullptr;
    // The screens a drawn game shows each main scene on, over its headless screens (which still keep
    // everything the log, the state and the digest read, so a run played on them replays headless);
    // the headless screens alone when null.
    ShownScreensFactory shownScreens = nullptr;
};

// One headless game as a person or a program plays it: requests in, the state and the legal actions
// out. Everything random comes from one seeded source and time passes in fixed frames, so the same
// requests on the same seed give the same game, bit for bit.
class PlaySession {
public:
    PlaySession(const PlayData& data, const PlayOptions& options);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // One request; never throws. A bad request answers {"ok":false,"error":…} and changes nothing
    // that a good one would not.
    nlohmann::json Handle(const nlohmann::json& request);
    // One line of text holding one request, answered as one line (no line break).
    std::string HandleLine(std::string_view line);
    bool IsQuit() const { return quit; }

    // The requests as calls; each throws PlayError when refused.
    void NewRun(Defs::JOB_TYPE job, Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLevel);
    void LoadRun();
    void ContinueRun();
    void Set(const std::string& key, const nlohmann::json& value);
    // Carries out the legal action with this id.
    void Act(std::string_view id);

    // Every action legal now, in a fixed order.
    std::vector<PlayAction> Actions();
    // Only the identifiers, without building labels.
    std::vector<std::string> ActionIds();
    // What a bot may take: the legal actions without labels and without the in-run menu (a bot ends a
    // run by death or victory only), written into `into`, whose room is kept from one call to the next.
    void BotChoices(std::vector<PlayAction>& into);
    // Carries out an action of the last BotChoices (or Actions) and lets the game settle.
    void Take(PlayAction& action);
    // Lets the game settle, as Take does after its action: the screens that show a battle's steps
    // themselves run an action, play its steps and then settle.
    void Settle();
    nlohmann::json State();
    // What happened since the last call, in the current language.
    nlohmann::json TakeLog();
    // A digest of State(): sixteen hexadecimal digits.
    std::string Digest();
    // The same digest of a state already made, such as the one a successful answer carries.
    static std::string DigestOf(const nlohmann::json& state);
    // The full answer of a successful request: ok, state, actions and log.
    nlohmann::json Answer();

    uint64_t Seed() const { return random.GetSeed(); }
    HeadlessGame& Game() { return *game; }
    const HeadlessGame& Game() const { return *game; }
    const PlayData& Data() const { return data; }
    // The words of headless play, in the session's language.
    const PlayText& Text() const { return text; }
    IPreferenceStore& Preferences() { return *preferences; }
    // The local game services of a session with a data folder; null otherwise.
    LocalGameServicesClient* GameServices() { return gameServices.get(); }
    // The game's files and clock, for the screens that read or write the data folder.
    IFileSystem& Files() { return *files; }
    const IClock& Clock() const { return *clock; }
    const ISystemInfo& Device() const { return device; }
    // Errors the game wrote to its log since the session began.
    int32_t LoggedErrors() const;

private:
    class SessionLog;
    class SkippedSaveSlot;

    struct Listing {
        bool withLabels = true;
        bool withMenu = true;
    };
    void AddMainActions(std::vector<PlayAction>& actions, Listing listing);
    void AddSceneActions(std::vector<PlayAction>& actions, bool withLabels);
    std::vector<PlayAction> Collect(bool withLabels);
    void Collect(std::vector<PlayAction>& into, Listing listing);

    const PlayData& data;
    std::unique_ptr<SessionLog> log;
    std::unique_ptr<SkippedSaveSlot> skippedSaves;
    std::unique_ptr<IFileSystem> files;
    std::unique_ptr<IClock> clock;
    std::unique_ptr<IPreferenceStore> preferences;
    FixedSystemInfo device;
    RandomSource random;
    EnvironmentLanguageSource language;
    PlayText text;
    // A player's game (one with a data folder) keeps its achievements in the local game services.
    std::unique_ptr<LocalGameServicesClient> gameServices;
    std::unique_ptr<HeadlessGame> game;
    PlayLog playLog;
    std::function<double()> realSeconds;
    double lastRealSeconds = 0.0;
    bool quit = false;
};

}  // namespace qb::play
