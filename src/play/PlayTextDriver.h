#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "play/PlaySession.h"
#include "play/TextView.h"

namespace qb::play {

// `play --text`: lines a person types, read into requests of the session, and the screens shown back,
// in the session's language. An action is typed by its key (TextView::KeyOf); the other commands are
// words: new JOB DIFFICULTY [LEVEL], load, continue, history, options, set KEY VALUE, state, help,
// quit, or a JSON request as it is. Whatever is not one of these is refused with a message naming what
// is wrong, and nothing changes. Leaving a run for the title, and a new game while a saved run exists
// (it deletes that run), are asked for first.
class PlayTextDriver {
public:
    explicit PlayTextDriver(PlaySession& playSession);

    struct Reply {
        std::string text;                      // what to print
        std::optional<nlohmann::json> request;  // the request given to the session, if any
        std::optional<nlohmann::json> answer;   // and its answer
    };

    // The help and the first screen.
    std::string Start();
    Reply Line(std::string_view line);
    bool IsQuit() const { return session.IsQuit(); }

private:
    enum class Pending { none, leave, overwrite };

    Reply Send(const nlohmann::json& request);
    Reply Refuse(std::string message) const;
    Reply Words(const std::vector<std::string>& words);
    Reply New(const std::vector<std::string>& words);
    Reply SetOption(const std::vector<std::string>& words);
    std::string Options() const;
    std::string History();
    bool HasSavedRun();

    PlaySession& session;
    TextView view;
    nlohmann::json last;
    Pending pending = Pending::none;
    nlohmann::json pendingRequest;
};

}  // namespace qb::play
