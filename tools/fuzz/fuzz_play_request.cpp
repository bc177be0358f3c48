// libFuzzer target for the play protocol: every input is one request line. The request reader must
// refuse anything malformed with its own error, and a session must answer every line with one JSON
// object and go on. The session lives across inputs, so the fuzzer also walks it through real games.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "play/PlayData.h"
#include "play/PlayRequest.h"
#include "play/PlaySession.h"

namespace {

// The session of the inputs so far; a quit ends it, and the next input begins a fresh one, so one
// "quit" in the corpus does not stop the session's fuzzing for the rest of the process.
qb::play::PlaySession& Session() {
    static const qb::play::PlayData data(QB_DEFAULT_DATA_DIR);
    static std::unique_ptr<qb::play::PlaySession> session;
    if (!session || session->IsQuit())
        session = std::make_unique<qb::play::PlaySession>(data, qb::play::PlayOptions{1, "en", std::nullopt, true});
    return *session;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(bytes), size);
    const nlohmann::json request = nlohmann::json::parse(line, nullptr, false);
    if (!request.is_discarded()) {
        try {
            (void)qb::play::PlayRequest::From(request);
        } catch (const qb::play::PlayError&) {
        }
    }
    qb::play::PlaySession& session = Session();
    const nlohmann::json answer = nlohmann::json::parse(session.HandleLine(line), nullptr, false);
    // Every line gets one object that says whether it was taken.
    if (answer.is_discarded() || !answer.is_object() || !answer.contains("ok")) std::abort();
    return 0;
}
