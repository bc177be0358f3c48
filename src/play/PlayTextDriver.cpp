/*
 * Turns a typed line into a request for the session and the answer into a screen. Line deals first
 * with an open question, then with an empty line or raw JSON, and hands the rest to Words, which
 * tries the actions of the last accepted answer before the command words. Requests go out through
 * Send, which also keeps each accepted answer for the next line; Refuse replies without touching
 * the session. Start should run first, as it supplies the first answer. A request that needs a yes
 * waits in pendingRequest while pending names the question.
 */
#include "play/PlayTextDriver.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

#include "host/null/FixedSystemInfo.h"
#include "persistence/GameEnvironment.h"
#include "play/PlayStateWriter.h"
#include "player/Player.h"

namespace qb::play {

using ID = PlayText::TextID;

namespace {

// Reading with >> skips runs of whitespace, so no word is empty and a blank line gives an empty
// list.
std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// A whole number written plainly: an optional minus and digits, nothing else, within 32 bits.
std::optional<int32_t> WholeNumber(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    // Parsing must reach the end of the text: "12x" stops at the x and is refused. A number beyond
    // 32 bits, such as 3000000000, comes back as an error.
    if (error != std::errc() || rest != end || text.empty() || text[0] == '+') return std::nullopt;
    return value;
}

// Puts the typed words back together for a message: with a = "b", words {"b", "now", "2"} and from
// = 1 the result is "b now 2". Spacing becomes single blanks.
std::string Joined(std::string_view a, const std::vector<std::string>& words, size_t from) {
    std::string text(a);
    for (size_t i = from; i < words.size(); ++i) text += " " + words[i];
    return text;
}

}  // namespace

PlayTextDriver::PlayTextDriver(PlaySession& playSession) : session(playSession), view(playSession.Text()) {}

// Until this has run or a request was accepted, last is JSON null, on which value() throws, so
// Words depends on it.
std::string PlayTextDriver::Start() {
    last = session.Answer();
    return view.Help() + view.Render(last);
}

// The empty request and answer tell the caller that the session was not asked. last stays as it
// is, so the keys on screen still work.
PlayTextDriver::Reply PlayTextDriver::Refuse(std::string message) const { return {"! " + message + "\n", {}, {}}; }

PlayTextDriver::Reply PlayTextDriver::Send(const nlohmann::json& request) {
    nlohmann::json answer = session.Handle(request);
    // The reply copies the answer before it is moved into last below; the other way round it would
    // hold an emptied value.
    Reply reply{view.Render(answer), request, answer};
    // A rejected answer does not replace last, so the player can still choose from the actions of
    // the screen before it.
    if (answer.value("ok", false)) last = std::move(answer);
    return reply;
}

// Either kind of save counts, the automatic one or the one for continuing.
bool PlayTextDriver::HasSavedRun() {
    const SaveLoadManager& saves = session.Game().Persistent().GetSaveLoadManager();
    return saves.HasSaveData(ISaveLoadComponent::SaveDataType::autoSave) ||
           saves.HasSaveData(ISaveLoadComponent::SaveDataType::forContinue);
}

PlayTextDriver::Reply PlayTextDriver::Line(std::string_view raw) {
    std::string line(raw);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    const std::vector<std::string> words = Split(line);
    const PlayText& text = session.Text();

    if (pending != Pending::none) {
        // Cleared before the answer is looked at, so a question is put once. Any line other than y
        // or Y is used up as a no: typing "help" here keeps things as they are and shows no help.
        pending = Pending::none;
        // The exchange empties pendingRequest while Send still works on the old value.
        if (words.size() == 1 && (words[0] == "y" || words[0] == "Y")) return Send(std::exchange(pendingRequest, nullptr));
        return {text.Get(ID::Kept) + "\n", {}, {}};
    }
    // An empty line asks for the state, which shows the current screen again.
    if (words.empty()) return Send({{"cmd", "state"}});
    // The whole line is parsed, not the split words, because blanks inside JSON strings matter.
    // Such a request goes straight to the session, without the questions that Words and New put.
    if (words[0].starts_with("{")) {
        nlohmann::json request;
        // Only the parsing is guarded, so an exception from the session is not reported as bad
        // JSON.
        try {
            request = nlohmann::json::parse(line);
        } catch (const nlohmann::json::exception&) {
            return Refuse(text.Get(ID::ErrJson));
        }
        return Send(request);
    }
    return Words(words);
}

PlayTextDriver::Reply PlayTextDriver::Words(const std::vector<std::string>& words) {
    const PlayText& text = session.Text();
    const std::string& first = words[0];
    // An action of the last screen, by its key or its identifier.
    for (const auto& action : last.value("actions", nlohmann::json::array())) {
        const std::string id = action.value("id", "");
        // Actions come before command words, so an action whose key or identifier equals a command
        // word wins.
        if (first != TextView::KeyOf(id) && first != id) continue;
        if (words.size() > 1) return Refuse(text.Format(ID::ErrTooMany, {Joined(first, words, 1)}));
        nlohmann::json request{{"cmd", "act"}, {"action", id}};
        // Leaving for the title is held back: the request is stored and sent by Line only after a
        // yes.
        if (id == "menu:title") {
            pending = Pending::leave;
            pendingRequest = request;
            return {text.Get(ID::AskLeave) + "\n", {}, {}};
        }
        return Send(request);
    }
    // For commands without arguments; surplus words are refused with the line as typed, rather
    // than ignored.
    const auto alone = [&](const char* cmd) -> Reply {
        if (words.size() > 1) return Refuse(text.Format(ID::ErrTooMany, {Joined(first, words, 1)}));
        return Send({{"cmd", cmd}});
    };
    if (first == "new") return New(words);
    if (first == "set") return SetOption(words);
    const SaveLoadManager& saves = session.Game().Persistent().GetSaveLoadManager();
    // Tested only for the bare word, so "load x" falls through to alone() and is refused for its
    // extra word even when there is no save. The same holds for continue.
    if (first == "load" && words.size() == 1 && !saves.HasSaveData(ISaveLoadComponent::SaveDataType::autoSave))
        return Refuse(text.Get(ID::ErrNoSave));
    if (first == "continue" && words.size() == 1 && !saves.HasSaveData(ISaveLoadComponent::SaveDataType::forContinue))
        return Refuse(text.Get(ID::ErrNoContinue));
    if (first == "load") return alone("load");
    if (first == "continue") return alone("continue");
    if (first == "state") return alone("state");
    if (first == "quit") return alone("quit");
    if (first == "help") {
        if (words.size() > 1) return Refuse(text.Format(ID::ErrTooMany, {Joined(first, words, 1)}));
        // help, options and history are answered here without a request, so last and the keys on
        // screen stay valid.
        return {view.Help(), {}, {}};
    }
    if (first == "options") {
        if (words.size() > 1) return Refuse(text.Format(ID::ErrTooMany, {Joined(first, words, 1)}));
        return {Options(), {}, {}};
    }
    if (first == "history") {
        if (words.size() > 1) return Refuse(text.Format(ID::ErrTooMany, {Joined(first, words, 1)}));
        return {History(), {}, {}};
    }
    // A key of no action now, a number (keys are letters and a number), or an unknown word.
    const bool looksLikeKey = std::any_of(first.begin(), first.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Decides only which message fits: "d12" has a digit and "x" is a single character, so both
    // count as keys, while "foo" is an unknown word.
    if (looksLikeKey || first.size() == 1) return Refuse(text.Format(ID::ErrUnknownKey, {Joined(first, words, 1)}));
    return Refuse(text.Format(ID::ErrUnknownWord, {first}));
}

// Checks run from left to right and the first failure is reported. Only maniac takes a fourth
// word, the level, and there it is required.
PlayTextDriver::Reply PlayTextDriver::New(const std::vector<std::string>& words) {
    const PlayText& text = session.Text();
    if (words.size() < 3) return Refuse(text.Get(ID::ErrNewNeeds));
    if (!Defs::FromString<Defs::JOB_TYPE>(words[1])) return Refuse(text.Format(ID::ErrJob, {words[1]}));
    const auto difficulty = Defs::FromString<Defs::DIFFICULTY_TYPE>(words[2]);
    if (!difficulty) return Refuse(text.Format(ID::ErrDifficulty, {words[2]}));
    nlohmann::json request{{"cmd", "new"}, {"job", words[1]}, {"difficulty", words[2]}};
    if (*difficulty == Defs::DIFFICULTY_TYPE::maniac) {
        const std::string given = words.size() > 3 ? words[3] : std::string();
        const auto level = WholeNumber(given);
        // A missing level also fails WholeNumber, so it is caught first to say what the command
        // needs instead of naming an empty level.
        if (given.empty()) return Refuse(text.Get(ID::ErrNewNeeds));
        if (!level || *level < 1 || *level > Defs::MANIAC_LEVEL_MAX)
            return Refuse(text.Format(ID::ErrLevel, {given, Defs::MANIAC_LEVEL_MAX}));
        // Names only the surplus: for "new JOB maniac 3 a b" the message gets "a b".
        if (words.size() > 4) return Refuse(text.Format(ID::ErrTooMany, {Joined(words[4], words, 5)}));
        request["maniacLevel"] = *level;
    } else if (words.size() > 3) {
        return Refuse(text.Format(ID::ErrTooMany, {Joined(words[3], words, 4)}));
    }
    // Asked last, so a mistyped command is refused at once and never leads to the question.
    if (HasSavedRun()) {
        pending = Pending::overwrite;
        pendingRequest = request;
        return {text.Get(ID::AskOverwrite) + "\n", {}, {}};
    }
    return Send(request);
}

PlayTextDriver::Reply PlayTextDriver::SetOption(const std::vector<std::string>& words) {
    const PlayText& text = session.Text();
    if (words.size() < 3) return Refuse(text.Get(ID::ErrSetNeeds));
    if (words.size() > 3) return Refuse(text.Format(ID::ErrTooMany, {Joined(words[3], words, 4)}));
    const std::string& key = words[1];
    const std::string& given = words[2];
    // The language may be given as a word and is then sent as text; as a number it takes the path
    // below, like the other options.
    if (key == "language" && (given == "en" || given == "jp")) return Send({{"cmd", "set"}, {"key", key}, {"value", given}});
    const auto option = GameEnvironment::FindByName(key);
    const bool setting =
        key == Player::KEY_SETTING_JOB || key == Player::KEY_SETTING_DIFFICULTY || key == Player::KEY_SETTING_MANIAC_LEVEL;
    // A key is either an option of GameEnvironment or one of the three player settings; the two
    // groups get their limits from different places.
    if (!option && !setting) return Refuse(text.Format(ID::ErrOption, {key}));
    const auto value = WholeNumber(given);
    if (option) {
        const auto range = GameEnvironment::Range(*option);
        if (!value || !range.Contains(*value)) {
            if (*option == GameEnvironment::EnvID::language) return Refuse(text.Format(ID::ErrLanguage, {given}));
            return Refuse(text.Format(ID::ErrRange, {key, range.lowest, range.highest, given}));
        }
    } else {
        // Job and difficulty count from 0, so their highest value is the count less one: with 4
        // values the range is 0 to 3. The maniac level runs from 1 to its maximum.
        const int32_t highest = key == Player::KEY_SETTING_JOB          ? Defs::JOB_TYPE_COUNT - 1
                                : key == Player::KEY_SETTING_DIFFICULTY ? Defs::DIFFICULTY_TYPE_COUNT - 1
                                                                        : Defs::MANIAC_LEVEL_MAX;
        const int32_t lowest = key == Player::KEY_SETTING_MANIAC_LEVEL ? 1 : 0;
        if (!value || *value < lowest || *value > highest) return Refuse(text.Format(ID::ErrRange, {key, lowest, highest, given}));
    }
    // Sends the parsed number, not the typed text, so "007" arrives as 7.
    return Send({{"cmd", "set"}, {"key", key}, {"value", *value}});
}

std::string PlayTextDriver::Options() const {
    const PlayText& text = session.Text();
    const FixedSystemInfo device;
    const GameEnvironment options(session.Preferences(), device);
    std::string out = text.Get(ID::ViewOptions) + "\n";
    // The loop ends with language, so an option numbered after it would not be listed.
    for (int32_t id = 0; id <= static_cast<int32_t>(GameEnvironment::EnvID::language); ++id) {
        const auto env = static_cast<GameEnvironment::EnvID>(id);
        const auto range = GameEnvironment::Range(env);
        const std::string values = env == GameEnvironment::EnvID::language
                                       ? "en, jp"
                                       : std::to_string(range.lowest) + "–" + std::to_string(range.highest);
        const int32_t value = options.GetValue(env);
        // Language is stored as a number but shown as the word that set accepts: 1 is en, anything
        // else jp.
        const std::string shown = env == GameEnvironment::EnvID::language ? (value == 1 ? "en" : "jp") : std::to_string(value);
        out += "  " + text.Format(ID::ViewOption, {std::string(GameEnvironment::GetName(env)), shown, values}) + "\n";
    }
    return out;
}

std::string PlayTextDriver::History() {
    // The history is wrapped under "shown" and "history" to give the view an object shaped like an
    // answer. It is read directly, without a request to the session.
    nlohmann::json answer{{"shown", {{"history", PlayStateWriter(session.Data(), session.Text()).History(session.Game())}}}};
    return "== " + session.Text().Get(ID::ViewHistory) + "\n" + view.History(answer);
}

}  // namespace qb::play
