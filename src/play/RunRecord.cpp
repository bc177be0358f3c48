/*
 * Writes and reads a play session as JSON lines and replays it to find the first difference.
 * HeaderLine and StepLine produce the lines that Read accepts; Replay feeds the requests that were
 * read to a new session with the recorded seed and language.
 */
#include "play/RunRecord.h"

#include <istream>

namespace qb::play {

std::string RunRecord::HeaderLine(uint64_t seed, const std::string& lang) {
    return nlohmann::json{{"quendrabaskRecord", FORMAT}, {"seed", seed}, {"lang", lang}}.dump();
}

std::string RunRecord::StepLine(const Step& step) {
    nlohmann::json line{{"request", step.request}, {"ok", step.ok}};
    if (step.ok) line["digest"] = step.digest;
    // Invalid UTF-8 in a request is written as the replacement character; the default handler
    // would throw.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

RunRecord RunRecord::Read(std::istream& in) {
    RunRecord record;
    std::string line;
    size_t number = 0;
    bool header = false;
    while (std::getline(in, line)) {
        // Blank lines are counted too, so the number in a message matches the line in the file.
        ++number;
        if (line.empty()) continue;
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(line);
        } catch (const nlohmann::json::exception& e) {
            throw PlayError("line " + std::to_string(number) + ": not JSON: " + e.what());
        }
        const auto where = "line " + std::to_string(number) + ": ";
        if (!header) {
            // is_object comes first because value() throws on anything else. A negative or
            // fractional seed is refused.
            if (!j.is_object() || j.value("quendrabaskRecord", 0) != FORMAT || !j.contains("seed") ||
                !j["seed"].is_number_unsigned())
                throw PlayError(where + "not a record header of format " + std::to_string(FORMAT));
            record.seed = j["seed"].get<uint64_t>();
            record.lang = j.value("lang", std::string());
            header = true;
            continue;
        }
        if (!j.is_object() || !j.contains("request") || !j.contains("ok") || !j["ok"].is_boolean())
            throw PlayError(where + "a step needs \"request\" and \"ok\"");
        Step step;
        step.request = j["request"];
        step.ok = j["ok"].get<bool>();
        if (step.ok) {
            if (!j.contains("digest") || !j["digest"].is_string()) throw PlayError(where + "an accepted step needs \"digest\"");
            step.digest = j["digest"].get<std::string>();
        }
        record.steps.push_back(std::move(step));
    }
    if (!header) throw PlayError("the record is empty");
    return record;
}

std::optional<RunRecord::Divergence> RunRecord::Replay(const PlayData& data) const {
    PlaySession session(data, PlayOptions{seed, lang, std::nullopt});
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& expected = steps[i];
        const nlohmann::json answer = session.Handle(expected.request);
        Step actual;
        actual.request = expected.request;
        actual.ok = answer.value("ok", false);
        // A refused step keeps an empty digest, as Read leaves it, so two refusals compare equal.
        if (actual.ok) actual.digest = PlaySession::DigestOf(answer.at("state"));
        if (actual.ok != expected.ok || actual.digest != expected.digest)
            return Divergence{i + 1, expected.request, expected, actual};
        // Steps recorded after a quit are not compared.
        if (session.IsQuit()) break;
    }
    return std::nullopt;
}

}  // namespace qb::play
