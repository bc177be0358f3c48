/*
 * Turns one parsed JSON request into a checked PlayRequest, or throws PlayError with a message
 * that can go back to the client. The command word picks a table row, the row's member list turns
 * away extras, and a switch then reads what that command needs through helpers that check presence
 * and type. Only the form of the request is judged here, so one that passes can still be refused
 * when it is carried out.
 */
#include "play/PlayRequest.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "play/PlaySession.h"

namespace qb::play {

namespace {

struct CmdRow {
    std::string_view name;
    PlayRequest::Cmd cmd;
    // What a command may carry, not what it must: "maniacLevel" is listed for "new" but is needed
    // only on maniac.
    std::initializer_list<std::string_view> members;  // besides "cmd"
};

const CmdRow CMD_ROWS[] = {
    {"new", PlayRequest::Cmd::newRun, {"job", "difficulty", "maniacLevel"}},
    {"load", PlayRequest::Cmd::load, {}},
    {"continue", PlayRequest::Cmd::continueRun, {}},
    {"state", PlayRequest::Cmd::state, {}},
    {"act", PlayRequest::Cmd::act, {"action"}},
    {"set", PlayRequest::Cmd::set, {"key", "value"}},
    {"quit", PlayRequest::Cmd::quit, {}},
};

// The reference points into request, so it must not outlive it.
const nlohmann::json& Member(const nlohmann::json& request, const char* name) {
    const auto it = request.find(name);
    if (it == request.end()) throw PlayError(std::string("the request needs \"") + name + "\"");
    return *it;
}

std::string Text(const nlohmann::json& request, const char* name) {
    const nlohmann::json& value = Member(request, name);
    if (!value.is_string()) throw PlayError(std::string("\"") + name + "\" must be a text");
    return value.get<std::string>();
}

template <typename E>
E EnumMember(const nlohmann::json& request, const char* name) {
    const std::string text = Text(request, name);
    const auto value = Defs::FromString<E>(text);
    if (!value) throw PlayError(std::string("unknown ") + name + ": " + text);
    return *value;
}

}  // namespace

PlayRequest PlayRequest::From(const nlohmann::json& request) {
    if (!request.is_object()) throw PlayError("a request must be a JSON object");
    const std::string name = Text(request, "cmd");
    const auto row = std::ranges::find(CMD_ROWS, std::string_view(name), &CmdRow::name);
    if (row == std::end(CMD_ROWS)) throw PlayError("unknown cmd: " + name);
    // Extras are refused before the other members are read: {"cmd":"load","job":"rogue"} fails
    // instead of dropping the job.
    for (const auto& [member, value] : request.items()) {
        if (member == "cmd") continue;
        if (std::ranges::find(row->members, std::string_view(member)) == row->members.end())
            throw PlayError("\"" + name + "\" takes no member \"" + member + "\"");
    }

    PlayRequest r;
    r.cmd = row->cmd;
    switch (r.cmd) {
        case Cmd::newRun:
            r.job = EnumMember<Defs::JOB_TYPE>(request, "job");
            r.difficulty = EnumMember<Defs::DIFFICULTY_TYPE>(request, "difficulty");
            if (r.difficulty == Defs::DIFFICULTY_TYPE::maniac) {
                const nlohmann::json& level = Member(request, "maniacLevel");
                if (!level.is_number_integer()) throw PlayError("\"maniacLevel\" must be a whole number");
                const int64_t v = level.get<int64_t>();
                // Compared in 64 bits before narrowing: 4294967297 would become 1 as an int32_t
                // and pass.
                if (v < 1 || v > Defs::MANIAC_LEVEL_MAX)
                    throw PlayError("\"maniacLevel\" must be 1 to " + std::to_string(Defs::MANIAC_LEVEL_MAX));
                r.maniacLevel = static_cast<int32_t>(v);
            } else if (request.contains("maniacLevel")) {
                throw PlayError("\"maniacLevel\" is only for the maniac difficulty");
            }
            break;
        case Cmd::act: r.action = Text(request, "action"); break;
        case Cmd::set:
            r.key = Text(request, "key");
            // Only presence is checked; the right type depends on the key, so PlaySession::Set
            // judges it.
            r.value = Member(request, "value");
            break;
        default: break;
    }
    return r;
}

}  // namespace qb::play
