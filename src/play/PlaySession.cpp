/*
 * Runs one headless game behind a JSON protocol: a line is parsed, checked as a PlayRequest,
 * carried out on the game and answered with the state, the legal actions and the log. The action
 * list is rebuilt from the game's screens whenever it is asked for, and each entry pairs an id
 * with a closure that presses the matching control. Act looks an id up in a fresh list, runs its
 * closure and settles the game. The closures point into the current scene, so a list must not be
 * used after the game has moved on. Refusals travel as exceptions, which Handle turns into answers
 * with "ok" false.
 */
#include "play/PlaySession.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "events/ChoiceThink.h"
#include "flow/SceneNames.h"
#include "host/null/FixedClock.h"
#include "host/null/MemoryFileSystem.h"
#include "host/null/MemoryPreferenceStore.h"
#include "host/services/FilePreferenceStore.h"
#include "host/services/GameDataFolder.h"
#include "host/services/LocalFileSystem.h"
#include "host/services/SystemClock.h"
#include "persistence/GameEnvironment.h"
#include "play/PlayRequest.h"
#include "play/PlayStateWriter.h"
#include "text/GameString.h"
#include "player/Item.h"
#include "player/Skill.h"

namespace qb::play {

using ID = PlayText::TextID;
using ButtonType = IChoiceButton::ButtonType;

// The game's log for a session: the lines are not kept (a long session would pile them up), only the
// count of errors, and the last error for the error answers.
class PlaySession::SessionLog final : public ILog {
public:
    void Write(Level level, std::string_view line) override {
        if (level == Level::Error) {
            ++errors;
            // Copied, because the view is only known to hold during this call.
            lastError = std::string(line);
        }
    }
    int32_t errors = 0;
    std::string lastError;
};

// Saves between rooms that are skipped. Whether the main scene starts as a continue is still the
// save manager's answer.
class PlaySession::SkippedSaveSlot final : public ISaveLoadComponent {
public:
    // Saving and clearing both do nothing, so a save made earlier is not touched through this
    // slot.
    void DoSave(SaveDataType) override {}
    void ClearSaveData(SaveDataType) override {}
    bool IsReservedContiuneForGameManager() override {
        // Until the constructor has linked the manager, the answer is no.
        return manager != nullptr && manager->IsReservedContiuneForGameManager();
    }
    // Not owned: it points into the game's persistent part, so it is good only as long as the game
    // is.
    SaveLoadManager* manager = nullptr;
};

namespace {

// These words become part of action ids such as "sell:equip:2", so changing one changes the
// protocol.
const char* KindWord(ButtonType type) {
    switch (type) {
        case ButtonType::Equip: return "equip";
        case ButtonType::Skill: return "skill";
        case ButtonType::Item: return "item";
    }
    return "?";
}

// Also the order in which the groups' picks are listed: equip, item, skill.
constexpr ButtonType SLOT_KINDS[] = {ButtonType::Equip, ButtonType::Item, ButtonType::Skill};

std::unique_ptr<IFileSystem> MakeFiles(const PlayOptions& options, ILog& log) {
    // Without a save folder the session's files live in memory only.
    if (!options.saveDir) return std::make_unique<MemoryFileSystem>();
    return std::make_unique<LocalFileSystem>(GameDataFolder::Open(options.saveDir), log);
}

std::unique_ptr<IClock> MakeClock(const PlayOptions& options) {
    // A seeded or in-memory session never reads the wall clock, so its files and history are the same
    // on every replay.
    if (options.seed || !options.saveDir) return std::make_unique<FixedClock>();
    return std::make_unique<SystemClock>();
}

std::unique_ptr<IPreferenceStore> MakePreferences(const PlayOptions& options, IFileSystem& files, ILog& log,
                                                  const IClock& clock) {
    if (!options.saveDir) return std::make_unique<MemoryPreferenceStore>();
    return std::make_unique<FilePreferenceStore>(files, log, clock);
}

// Xor first, then multiply, one byte at a time; the product wraps modulo 2^64, which is defined
// for unsigned types. Changing the order or the constants changes each digest.
uint64_t Fnv1a(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // The cast stops a negative char from being sign-extended: byte 0xE3 must flip only the
        // low eight bits, not the upper 56 as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

// Members are built in the order the class declares them, not in the order written here. Several
// initialisers use earlier members (files needs log; preferences needs files, log and clock;
// language needs preferences; playLog needs text), so the declarations have to keep that order.
PlaySession::PlaySession(const PlayData& playData, const PlayOptions& options)
    : data(playData),
      log(std::make_unique<SessionLog>()),
      files(MakeFiles(options, *log)),
      clock(MakeClock(options)),
      preferences(MakePreferences(options, *files, *log, *clock)),
      random(options.seed),
      language(GameEnvironment(*preferences, device)),
      text(playData.PlayTable(), language),
      playLog(text, playData.EffectTexts()),
      realSeconds(options.realSeconds) {
    // The starting point for play time, so the first request counts only the time since
    // construction.
    if (realSeconds) lastRealSeconds = realSeconds();
    // Goes through Set, so an unknown language throws PlayError out of the constructor. It comes
    // before the game is built, which therefore boots with the chosen language already stored.
    if (!options.lang.empty()) Set("language", options.lang);
    if (options.skipSaves) skippedSaves = std::make_unique<SkippedSaveSlot>();
    HeadlessGame::Services services{data.Catalogues(), data.Texts(), data.GameOverTable(),
                                    *preferences, *files, *clock, device, random, *log,
                                    skippedSaves.get(), options.music, options.soundEffects, options.ads};
    // Achievements are kept in the session's files, so the client is made only when there is a
    // save folder; otherwise these service fields keep their defaults.
    if (options.saveDir) {
        gameServices = std::make_unique<LocalGameServicesClient>(
            LocalGameServicesClient::DefinitionsOf(data.AchievementIds()), *files, *clock, *log);
        services.gameServices = gameServices.get();
        services.achievementIds = &data.AchievementIds();
    }
    services.shownScreens = options.shownScreens;
    game = std::make_unique<HeadlessGame>(services);
    // The save manager lives inside the game, so the slot can be linked only once the game exists.
    // It is done before Boot so that the slot can already pass the question on while the game
    // starts.
    if (skippedSaves) skippedSaves->manager = &game->Persistent().GetSaveLoadManager();
    game->Boot();
}

// Defined here rather than in the class because SessionLog and SkippedSaveSlot are complete types
// only in this file, and unique_ptr needs the complete type to delete its object.
PlaySession::~PlaySession() = default;

int32_t PlaySession::LoggedErrors() const { return log->errors; }

void PlaySession::Settle() { game->Settle(); }

// ---------------------------------------------------------------- requests

// The requests are the headless game's own: from any scene each is carried out or refused unchanged.
void PlaySession::NewRun(Defs::JOB_TYPE job, Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLevel) {
    // An engaged result holds the reason for the refusal; an empty one means the run was started.
    if (auto refused = game->StartNewRun(job, difficulty, maniacLevel)) throw PlayError(*refused);
}

void PlaySession::LoadRun() {
    if (auto refused = game->LoadRun()) throw PlayError(*refused);
}

void PlaySession::ContinueRun() {
    if (auto refused = game->ContinueRun()) throw PlayError(*refused);
}

// Tries the language words first, then the named options, then the three preferences of the
// settings scene; the first match returns. Each path checks the value before storing it, so a
// refusal leaves the old one in place.
void PlaySession::Set(const std::string& key, const nlohmann::json& value) {
    const GameEnvironment options(*preferences, device);
    // Only a text takes this branch; a number given for "language" goes on to the whole-number
    // path below.
    if (key == "language" && value.is_string()) {
        const std::string lang = value.get<std::string>();
        if (lang != "en" && lang != "jp") throw PlayError("language must be \"en\" or \"jp\"");
        options.SetValue(GameEnvironment::EnvID::language, static_cast<int32_t>(lang == "en" ? Defs::LANGUAGE::en : Defs::LANGUAGE::jp));
        return;
    }
    if (!value.is_number_integer()) throw PlayError("the value of " + key + " must be a whole number");
    const int64_t wide = value.get<int64_t>();
    if (wide < INT32_MIN || wide > INT32_MAX) throw PlayError("the value of " + key + " is out of range");
    const auto v = static_cast<int32_t>(wide);
    // Relies on the ids running from 0 without gaps and on language being the last one: an option
    // placed after it would not be found here.
    for (int32_t id = 0; id <= static_cast<int32_t>(GameEnvironment::EnvID::language); ++id) {
        const auto env = static_cast<GameEnvironment::EnvID>(id);
        if (GameEnvironment::GetName(env) == key) {
            // The range the options screen allows: a value outside it is refused and the stored one kept.
            if (!options.SetValueInRange(env, v)) {
                const auto range = GameEnvironment::Range(env);
                throw PlayError("the value of " + key + " must be " + std::to_string(range.lowest) + " to " +
                                std::to_string(range.highest));
            }
            return;
        }
    }
    if (key == Player::KEY_SETTING_JOB || key == Player::KEY_SETTING_DIFFICULTY) {
        const int32_t count = key == Player::KEY_SETTING_JOB ? Defs::JOB_TYPE_COUNT : Defs::DIFFICULTY_TYPE_COUNT;
        // Valid values are 0 to count - 1, as they stand for enum members.
        if (v < 0 || v >= count) throw PlayError("the value of " + key + " is out of range");
        preferences->SetInt(key, v);
        return;
    }
    if (key == Player::KEY_SETTING_MANIAC_LEVEL) {
        // Levels start at 1, unlike the zero-based job and difficulty.
        if (v < 1 || v > Defs::MANIAC_LEVEL_MAX) throw PlayError("the value of " + key + " is out of range");
        preferences->SetInt(key, v);
        return;
    }
    throw PlayError("unknown option or preference: " + key);
}

// Keeps running and settling together, so that whatever reads the game after an action finds it
// settled.
void PlaySession::Take(PlayAction& action) {
    action.run();
    Settle();
}

void PlaySession::Act(std::string_view id) {
    // Only ids are compared, so the list is built without labels. Building it anew is also the
    // legality check: an id from an earlier answer that no longer applies is simply not found.
    for (PlayAction& action : Collect(false)) {
        if (action.id != id) continue;
        Take(action);
        // Leaves at once, because the action may have changed the scene that the remaining
        // closures point into.
        return;
    }
    throw PlayError("not a legal action now: " + std::string(id));
}

nlohmann::json PlaySession::State() { return PlayStateWriter(data, text).Write(*game, random.GetSeed()); }

nlohmann::json PlaySession::TakeLog() { return playLog.Take(); }

std::string PlaySession::Digest() { return DigestOf(State()); }

std::string PlaySession::DigestOf(const nlohmann::json& state) {
    // Sixteen hex digits and the terminator. The format pads with zeros, so a hash of 0x1f gives
    // "000000000000001f" and the length never varies.
    char hex[17];
    // The default json object keeps its keys sorted, so the dump, and with it the digest, does not
    // depend on the order in which the state was filled.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a(state.dump())));
    return hex;
}

nlohmann::json PlaySession::Answer() {
    // Made an array explicitly: with no legal action the answer then holds [] and not null.
    nlohmann::json actions = nlohmann::json::array();
    for (const PlayAction& action : Actions()) actions.push_back({{"id", action.id}, {"label", action.label}});
    nlohmann::json answer{{"ok", true}, {"state", State()}, {"actions", actions}, {"log", TakeLog()},
                          {"shown", PlayStateWriter(data, text).Shown(*game)}};
    // A save or history file that could not be written: the game went on, and the answer says so once.
    WriteFailureNotice& notice = game->Persistent().GetWriteFailureNotice();
    if (notice.HasNotice()) {
        answer["notice"] = {{"file", notice.FileName()}, {"reason", notice.Reason()}, {"failures", notice.Failures()},
                            {"text", text.Format(ID::NoticeWrite, {notice.Message()})}};
        // Cleared last, since the answer is filled from this same object just above.
        notice.Clear();
    }
    return answer;
}

// Play time is added first, then the request is checked, logged, carried out and answered. The
// inner try closes the log, and the outer one turns exceptions into error answers.
nlohmann::json PlaySession::Handle(const nlohmann::json& requestValue) {
    if (realSeconds) {
        const double now = realSeconds();
        // Counted before the request is read, so the wait before a refused request counts too. If
        // the clock read 10.0 last time and reads 12.5 now, 2.5 seconds are added.
        game->Persistent().GetStatisticsManager().Update(static_cast<float>(now - lastRealSeconds));
        lastRealSeconds = now;
    }
    try {
        // Checked before the log begins, so a malformed request leaves no log entry open.
        const PlayRequest request = PlayRequest::From(requestValue);
        // The view points into request, which lives past both calls of End. For commands other
        // than act it is empty.
        playLog.Begin(*game, request.cmd == PlayRequest::Cmd::act ? std::string_view(request.action) : std::string_view());
        try {
            switch (request.cmd) {
                case PlayRequest::Cmd::newRun: NewRun(request.job, request.difficulty, request.maniacLevel); break;
                case PlayRequest::Cmd::load: LoadRun(); break;
                case PlayRequest::Cmd::continueRun: ContinueRun(); break;
                // Nothing to do: each successful answer carries the state anyway.
                case PlayRequest::Cmd::state: break;
                case PlayRequest::Cmd::act: Act(request.action); break;
                case PlayRequest::Cmd::set: Set(request.key, request.value); break;
                // Only sets the flag. The request still gets its full answer, and stopping is left
                // to whoever reads the flag.
                case PlayRequest::Cmd::quit: quit = true; break;
            }
        } catch (...) {
            // Matches Begin on the failing path as well; without it the next request would begin
            // on a log still open. The exception then goes on to the handlers below.
            playLog.End(*game);
            throw;
        }
        playLog.End(*game);
        // Inside the try, so a failure while building the answer also becomes an error answer.
        return Answer();
    } catch (const PlayError& e) {
        // The message goes out as it is, while the handler below puts "the game refused: " in
        // front of its own.
        return {{"ok", false}, {"error", e.what()}};
    } catch (const std::exception& e) {
        // A rule that gave up (a broken invariant, a not-implemented case) abandons this request only.
        return {{"ok", false}, {"error", std::string("the game refused: ") + e.what()}};
    }
}

std::string PlaySession::HandleLine(std::string_view line) {
    // Texts of the game are UTF-8; a request's own text may not be (and an error quotes it), so the
    // answer replaces whatever is not.
    constexpr auto REPLACE = nlohmann::json::error_handler_t::replace;
    nlohmann::json request;
    try {
        // A parse_error is also a nlohmann exception, so its handler has to stand first; otherwise
        // the byte position would be lost.
        request = nlohmann::json::parse(line);
    } catch (const nlohmann::json::parse_error& e) {
        return nlohmann::json{{"ok", false}, {"error", "not a JSON request: syntax error at byte " + std::to_string(e.byte)}}.dump(
            -1, ' ', false, REPLACE);
    } catch (const nlohmann::json::exception&) {
        // A number too large for any value.
        return nlohmann::json{{"ok", false}, {"error", "not a JSON request: a number too large"}}.dump(-1, ' ', false, REPLACE);
    }
    // An indent of -1 puts the JSON on one line, and line breaks inside texts are escaped, so one
    // request line gives exactly one answer line.
    return Handle(request).dump(-1, ' ', false, REPLACE);
}

// ---------------------------------------------------------------- actions

std::vector<PlayAction> PlaySession::Actions() { return Collect(true); }

std::vector<std::string> PlaySession::ActionIds() {
    std::vector<std::string> ids;
    for (const PlayAction& action : Collect(false)) ids.push_back(action.id);
    return ids;
}

// The full list for clients, menu included; the flag only decides whether the labels are filled.
std::vector<PlayAction> PlaySession::Collect(bool withLabels) {
    std::vector<PlayAction> actions;
    Collect(actions, {withLabels, true});
    return actions;
}

// Leaves out labels and the in-run menu, so a bot is not offered "menu:title" or a restart. It
// fills the caller's vector, which lets one buffer serve turn after turn.
void PlaySession::BotChoices(std::vector<PlayAction>& into) { Collect(into, {false, false}); }

void PlaySession::Collect(std::vector<PlayAction>& into, Listing listing) {
    // Room for the usual list (slots, the phase's buttons and the menu) without regrowing it.
    constexpr size_t USUAL_ACTIONS = 16;
    // clear keeps the capacity, so for a reused vector the reserve below usually has nothing to
    // do.
    into.clear();
    into.reserve(USUAL_ACTIONS);
    if (game->Main()) {
        AddMainActions(into, listing);
    } else {
        AddSceneActions(into, listing.withLabels);
    }
}

void PlaySession::AddSceneActions(std::vector<PlayAction>& actions, bool withLabels) {
    // Skips the text lookup when labels are not wanted; the entry then has an empty label.
    const auto label = [&](ID id) { return withLabels ? text.Get(id) : std::string(); };
    if (TitleUI* title = game->Title()) {
        actions.push_back({"title:start", label(ID::TitleNew), [title] { title->OnGameStart(); }});
        // Follows the button on the screen, so loading is not legal while the title does not show
        // it.
        if (title->IsLoadButtonShown())
            actions.push_back({"title:load", label(ID::TitleLoad), [title] { title->OnGameLoad(); }});
        actions.push_back({"title:history", label(ID::TitleHistory), [title] { title->OnHistory(); }});
    }
    // The settings scene as its buttons are: a job and a difficulty that can be chosen now, then
    // decide or back.
    if (SettingUI* setting = game->Setting()) {
        // Used only by the name callbacks, which run while the list is built; no stored action
        // refers to it.
        const GameString words(data.Texts().GameStringTable(), language);
        // The number in an id is the button's position, which is also the enum value the name is
        // made from. Buttons that cannot be pressed are skipped without renumbering: with button 1
        // disabled the ids end in 0 and 2.
        const auto group = [&](SettingButtonGroup& buttons, const char* prefix, ID textId, auto name) {
            for (size_t i = 0; i < buttons.Buttons().size(); ++i) {
                if (!buttons.Buttons()[i].IsInteractable()) continue;
                const auto n = static_cast<int32_t>(i);
                actions.push_back({prefix + std::to_string(n), withLabels ? text.Format(textId, {name(n)}) : std::string(),
                                   [&buttons, n] { buttons.OnClick(n); }});
            }
        };
        group(setting->JobGroup(), "setting:job:", ID::SettingJob,
              [&](int32_t n) { return words.GetJobText(static_cast<Defs::JOB_TYPE>(n)); });
        group(setting->DifficultyGroup(), "setting:difficulty:", ID::SettingDifficulty,
              [&](int32_t n) { return words.GetDifficultyText(static_cast<Defs::DIFFICULTY_TYPE>(n), 0); });
        actions.push_back({"setting:decide", label(ID::SettingDecide), [setting] { setting->OnPushDecide(); }});
        actions.push_back({"setting:cancel", label(ID::SettingCancel), [setting] { setting->OnPushCancel(); }});
    }
    // The start button answers once the main scene has loaded behind the start screen.
    if (GameStartManager* start = game->GameStart(); start && start->IsStartButtonEnabled())
        actions.push_back({"gamestart:start", label(ID::GameStartStart), [start] { start->OnPushStart(); }});
    // Back to the settings: the start screen's load of the main scene is given up.
    if (game->GameStart())
        actions.push_back({"gamestart:back", label(ID::SettingCancel), [this] { game->JumpTo(std::string(SceneNames::GAME_SETTING)); }});
    if (HistorySceneChanges* history = game->History()) {
        actions.push_back({"history:back", label(ID::HistoryBack), [history] { history->OnBack(); }});
        // A won run's entry returns to the ending (each entry once; the first press leaves).
        const auto& runs = game->Persistent().GetHistory().GetData().HistoryDatas;
        // False for an empty history, so without a won run only "history:back" is offered.
        if (std::ranges::any_of(runs, [](const HistoryData& h) { return h.win; }))
            actions.push_back({"history:ending", label(ID::HistoryEnding), [history] {
                                   // Belongs to one press: each run of the action starts with
                                   // false.
                                   bool entryIsOperated = false;
                                   history->OnEntryReturn(entryIsOperated);
                               }});
    }
    // Neither button is listed once the ending is on its way out, which rules out a second press.
    if (EndingManager* ending = game->Ending(); ending && !ending->IsTransition()) {
        actions.push_back({"ending:return", label(ID::EndingReturn), [ending] { ending->OnPushReturn(); }});
        actions.push_back({"ending:stats", label(ID::EndingStats), [ending] { ending->OnPushStats(); }});
    }
    if (StatsSceneChanges* stat = game->Stat())
        actions.push_back({"stat:return", label(ID::StatReturn), [stat] { stat->OnReturn(); }});
}

// Goes from what covers the screen to what lies beneath it: game over, a defeat being shown, the
// confirmation, slot picking, the skill recovery, then the current state's buttons, the items and
// the menu. Each early return hides all that follows, so a new block has to be placed by what may
// cover it.
void PlaySession::AddMainActions(std::vector<PlayAction>& actions, Listing listing) {
    HeadlessGame::MainScene* shown = game->Main();
    if (shown == nullptr) return;
    HeadlessGame::MainScene& main = *shown;
    MainSceneManagers& managers = main.managers;
    HeadlessMainSceneScreens& screens = main.screens;
    const GameOverText& overText = game->Texts();
    const bool withLabels = listing.withLabels;
    // Only the labels are in a language; reading the option is left out when there are none.
    const Defs::LANGUAGE lang = withLabels ? text.Language() : Defs::LANGUAGE::en;
    // make runs at once or not at all, so label lambdas may capture loop variables by reference.
    // The action closures are kept and run later, so they copy their index and refer only to
    // objects of the scene.
    const auto label = [&](auto make) { return withLabels ? std::string(make()) : std::string(); };
    // Decides ids as well as labels: normal has "gameover:continue" and "menu:continue", the other
    // difficulties "gameover:retry" and "menu:giveup".
    const bool normal = managers.GetPlayer().GetDifficulty() == Defs::DIFFICULTY_TYPE::normal;

    // The game-over screen covers everything else.
    if (main.gameOverResult.IsShown()) {
        actions.push_back({"gameover:title", label([&] { return text.Get(ID::GameOverTitle); }),
                           [&main] { main.gameOver.OnPushTitle(); }});
        actions.push_back({normal ? "gameover:continue" : "gameover:retry",
                           label([&] { return main.gameOverResult.RetryLabel(); }), [&main] { main.gameOver.OnPushRetry(); }});
        return;
    }
    if (managers.GetBattleManager().IsPlayerDead()) return;  // the defeat is still being shown

    // The menu's confirmation balloon is modal.
    if (const auto restart = main.menu.PendingRestart()) {
        // Only the wording of the label depends on this; the ids are "confirm" and "cancel" either
        // way.
        const bool toContinue = *restart == MenuUI::RestartAction::CallContinue;
        actions.push_back({"confirm",
                           label([&] {
                               return overText.Get(toContinue ? GameOverText::TextID::ConfirmYesNormal
                                                              : GameOverText::TextID::ConfirmYesOther);
                           }),
                           [&main] { main.menu.Confirm(); }});
        actions.push_back({"cancel", label([&] { return overText.Get(GameOverText::TextID::ConfirmNo); }),
                           [&main] { main.menu.Cancel(); }});
        return;
    }

    GameManager& gm = managers.GetGameManager();
    const Player& player = managers.GetPlayer();
    HeadlessTouchScreenUI& touch = screens.Touch();
    HeadlessChoiceButtons& slots = screens.Slots();

    // A slot group in a picking mode (giving up, exchanging, selling) takes picks until the overlay is touched.
    bool picking = false;
    for (const ButtonType type : SLOT_KINDS) {
        HeadlessChoiceButtons::Group& group = slots.GetChoiceButton(type);
        const auto mode = group.GetMode();
        // These two modes are not picks of this kind; the recovery of a skill has its own block
        // below.
        if (mode == IChoiceButton::UIMode::use || mode == IChoiceButton::UIMode::skill_pp_heal) continue;
        // Set before the slots are looked at: even if none is usable, the usual actions stay
        // hidden while the group is in this mode.
        picking = true;
        for (int32_t n = 0; n < group.SlotCount(); ++n) {
            if (!group.IsUsable(n)) continue;
            const bool selling = mode == IChoiceButton::UIMode::shop_sell;
            // Gives ids such as "sell:equip:2" or "replace:item:0". An exchange in the shop also
            // uses "replace:", and only its label differs.
            std::string id = std::string(selling ? "sell:" : "replace:") + KindWord(type) + ":" + std::to_string(n);
            std::string words;
            if (withLabels) {
                const auto obj = group.GetSlotObj(n);
                const std::string name = obj->IsValid() ? obj->GetName(lang) : std::string();
                // A slot without a sell value shows 0 in the label.
                words = selling ? text.Format(ID::SellSlot, {name, group.GetSellValueLabel(n).value_or(0)})
                                : text.Format(mode == IChoiceButton::UIMode::shop_replace ? ID::Exchange : ID::Replace, {name});
            }
            actions.push_back({std::move(id), std::move(words), [&group, n] { group.Pick(n); }});
        }
    }
    // Either sign is enough to end the list here. "cancel" needs the overlay, so a picking group
    // without it offers just its slots.
    if (picking || touch.IsActive()) {
        if (touch.IsActive())
            actions.push_back({"cancel", label([&] { return text.Get(ID::StopPicking); }), [&touch] { touch.Touch(); }});
        return;
    }

    // The rest's choice of a skill to recover.
    HeadlessSkillHealSelection& heal = screens.SkillHeal();
    if (heal.IsActive()) {
        for (int32_t n = 0; n < player.GetPlayerSkills().Count(); ++n) {
            const auto skill = player.GetSkill(n);
            // Empty slots and skills that cannot be recovered are passed over, and the others keep
            // their slot number in the id.
            if (!skill || !ChoiceThink::CanRecover(*skill, managers.GetManiacManager())) continue;
            actions.push_back({"heal:skill:" + std::to_string(n),
                               label([&] { return text.Format(ID::RecoverSkill, {skill->GetName(lang)}); }),
                               [&heal, n] { heal.PushSkill(n); }});
        }
        // Offered even if no skill qualifies, so there is a way out of the selection.
        actions.push_back({"cancel", label([&] { return text.Get(ID::StopPicking); }), [&heal] { heal.TouchOverlay(); }});
        return;
    }

    // Adds the buttons of the current state only. A state without a case, or one whose window is
    // not open yet, adds nothing and goes on to the items and the menu.
    switch (gm.GetGameState()) {
        case GameManager::GameState::move: {
            // Only the first row counts: entry 0 is the left door and entry 1 the right. A row
            // with one entry gives "door:left" alone, and entries past the second are ignored.
            const auto& row = managers.GetDungeonManager().GetData().GetDungeonEvents()[0];
            if (gm.IsAllowMoveButton()) {
                const PlayStateWriter writer(data, text);
                for (size_t i = 0; i < row.size() && i < 2; ++i) {
                    // The index doubles as the move type, so the enum's first two values must stay
                    // left and right, in that order.
                    const auto move = static_cast<DungeonMoveType>(i);
                    actions.push_back({i == 0 ? "door:left" : "door:right",
                                       label([&] {
                                           return text.Format(i == 0 ? ID::DoorLeft : ID::DoorRight,
                                                              {writer.RoomText(*row[i], managers.GetGameString())});
                                       }),
                                       [&managers, move] { managers.ChooseDoor(move); }});
                }
            }
            break;
        }
        case GameManager::GameState::battle: {
            BattleManager& battle = managers.GetBattleManager();
            // Fighting needs an enemy and a screen at rest, so the id is missing while an
            // animation runs.
            if (battle.GetEnemy() && !gm.IsAnimating()) {
                actions.push_back({"fight", label([&] { return text.Get(ID::Fight); }), [&battle, &screens] {
                                       battle.UpdateTurn(0);
                                       // Part of the same action, so the turn has been played out
                                       // on the battle screen before the game is settled and the
                                       // next list is built.
                                       screens.Battle().RunUntilIdle();
                                   }});
            }
            HeadlessChoiceButtons::Group& group = slots.GetChoiceButton(ButtonType::Skill);
            for (int32_t n = 0; n < group.SlotCount(); ++n) {
                // Skills have their own gate, apart from the enemy and animation test for "fight".
                if (!gm.isAllowSkillButton(n)) continue;
                const auto skill = player.GetSkill(n);
                actions.push_back({"skill:" + std::to_string(n),
                                   label([&] {
                                       return text.Format(ID::UseSkill, {skill->GetName(lang), skill->GetTimesOfUse(),
                                                                         skill->GetTimesOfUseMax(managers.GetManiacManager())});
                                   }),
                                   [&group, n] { group.Pick(n); }});
            }
            break;
        }
        case GameManager::GameState::reward: {
            HeadlessRewardChoiceUI& reward = screens.Reward();
            // Until the reward screen has been entered, neither a reward nor "skip" is legal.
            if (reward.IsEntered()) {
                const auto& buttons = reward.GetButtons();
                for (size_t i = 0; i < buttons.size(); ++i) {
                    const auto index = static_cast<int32_t>(i);
                    actions.push_back({"take:" + std::to_string(i),
                                       label([&] { return text.Format(ID::Take, {buttons[i]->GetName(lang)}); }),
                                       [&reward, index] { reward.Choose(index); }});
                }
                // Does not depend on the number of rewards, so an empty offer can still be left.
                actions.push_back({"skip", label([&] { return text.Get(ID::Skip); }), [&reward] { reward.Skip(); }});
            }
            break;
        }
        case GameManager::GameState::shop: {
            HeadlessShopWindow& shop = screens.Shop();
            if (shop.IsOpen()) {
                const auto& goods = shop.GetGoods();
                for (size_t i = 0; i < goods.size(); ++i) {
                    const auto index = static_cast<int32_t>(i);
                    // Goods that are sold or cannot be bought are left out without renumbering:
                    // with the second one sold, the ids are "buy:0" and "buy:2".
                    if (!shop.IsUsable(index) || shop.IsSoldMarked(index)) continue;
                    actions.push_back({"buy:" + std::to_string(i),
                                       label([&] { return text.Format(ID::Buy, {goods[i].obj->GetName(lang), goods[i].price}); }),
                                       [&shop, index] { shop.Buy(index); }});
                }
                // The bare "sell" presses the shop's button. The longer "sell:" ids come from the
                // picking block above, once a slot group is in shop_sell mode.
                actions.push_back({"sell", label([&] { return text.Get(ID::SellMode); }), [&shop] { shop.PressSell(); }});
                actions.push_back({"leave", label([&] { return text.Get(ID::Leave); }), [&shop] { shop.PressLeave(); }});
            }
            break;
        }
        case GameManager::GameState::randomEvent: {
            HeadlessEventWindow& window = screens.Event();
            if (window.IsOpen()) {
                const auto& choices = window.Content().choiceButtons;
                for (size_t i = 0; i < choices.size(); ++i) {
                    // Choices that cannot be pushed are skipped, and the index still matches the
                    // window's own numbering, which Push expects.
                    if (!choices[i].pushable) continue;
                    const auto index = static_cast<int32_t>(i);
                    actions.push_back({"choice:" + std::to_string(i), label([&] { return choices[i].choiceTitle; }),
                                       [&window, index] { window.Push(index); }});
                }
            }
            break;
        }
    }

    // The item buttons, wherever the state machine allows them.
    HeadlessChoiceButtons::Group& items = slots.GetChoiceButton(ButtonType::Item);
    for (int32_t n = 0; n < items.SlotCount(); ++n) {
        if (!gm.isAllowItemButton(n)) continue;
        const auto item = player.GetItem(n);
        // The state machine's permission is not enough: the slot must also hold a valid item,
        // whose name the label needs.
        if (!item || !item->IsValid()) continue;
        actions.push_back({"item:" + std::to_string(n), label([&] { return text.Format(ID::UseItem, {item->GetName(lang)}); }),
                           [&items, n] { items.Pick(n); }});
    }

    // The in-run menu.
    if (!listing.withMenu) return;
    // Opens the menu and presses its entry in one action, since opening the menu has no id of its
    // own.
    actions.push_back({"menu:title", label([&] { return text.Get(ID::MenuTitle); }), [&main] {
                           main.menu.Activate();
                           main.menu.OnTitle();
                       }});
    // If the press leaves a restart pending, the next list consists of "confirm" and "cancel"
    // only, from the modal block above.
    actions.push_back({normal ? "menu:continue" : "menu:giveup",
                       label([&] {
                           return overText.Get(normal ? GameOverText::TextID::MenuRestartNormal
                                                      : GameOverText::TextID::MenuRestartOther);
                       }),
                       [&main] {
                           main.menu.Activate();
                           main.menu.OnRestart();
                       }});
}

}  // namespace qb::play
