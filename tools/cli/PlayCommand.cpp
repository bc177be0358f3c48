#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "CliOptions.h"
#include "play/PlayData.h"
#include "play/PlaySession.h"
#include "play/RunRecord.h"
#include "play/TextView.h"
#include "rules/DataFolder.h"

namespace qb::cli {

namespace {

struct PlayCommandOptions {
    std::string record;
    bool text = false;
};

// A line typed at the terminal in the plain-text mode, as a request: a number picks the action of that
// number in the last answer; a few words stand for the other commands; a JSON object is taken as it is.
nlohmann::json TextRequest(const std::string& line, const nlohmann::json& lastAnswer) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first.empty()) return nlohmann::json{{"cmd", "state"}};
    if (first[0] == '{') return nlohmann::json::parse(line);
    if (std::isdigit(static_cast<unsigned char>(first[0]))) {
        const size_t n = std::stoul(first);
        const auto& actions = lastAnswer.value("actions", nlohmann::json::array());
        if (n == 0 || n > actions.size()) return nlohmann::json{{"cmd", "act"}, {"action", "#" + first}};
        return nlohmann::json{{"cmd", "act"}, {"action", actions[n - 1]["id"]}};
    }
    if (first == "new") {
        std::string job, difficulty;
        int level = 0;
        words >> job >> difficulty >> level;
        nlohmann::json r{{"cmd", "new"}, {"job", job}, {"difficulty", difficulty}};
        if (difficulty == "maniac") r["maniacLevel"] = level;
        return r;
    }
    if (first == "set") {
        std::string key, value;
        words >> key >> value;
        nlohmann::json v;
        try {
            v = nlohmann::json::parse(value);
        } catch (const nlohmann::json::parse_error&) {
            v = value;
        }
        return nlohmann::json{{"cmd", "set"}, {"key", key}, {"value", v}};
    }
    return nlohmann::json{{"cmd", first}};
}

void Play(const CliOptions& options, const PlayCommandOptions& playOptions) {
    const auto folder = options.DataFolder();
    const play::PlayData data(folder);
    play::PlayOptions sessionOptions{options.seed, options.lang, std::nullopt};
    if (!options.saveDir.empty()) sessionOptions.saveDir = options.saveDir;
    play::PlaySession session(data, sessionOptions);

    std::ofstream record;
    if (!playOptions.record.empty()) {
        record.open(playOptions.record, std::ios::binary | std::ios::trunc);
        if (!record) throw std::runtime_error("cannot write the record file " + playOptions.record);
        record << play::RunRecord::HeaderLine(session.Seed(), options.lang) << '\n' << std::flush;
    }

    nlohmann::json last = session.Answer();
    if (playOptions.text) std::cout << play::TextView::Help() << play::TextView::Render(last) << std::flush;
    std::string line;
    while (!session.IsQuit() && std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        nlohmann::json request;
        nlohmann::json answer;
        try {
            request = playOptions.text ? TextRequest(line, last) : nlohmann::json::parse(line);
            if (playOptions.text && request == nlohmann::json{{"cmd", "help"}}) {
                std::cout << play::TextView::Help() << std::flush;
                continue;
            }
            answer = session.Handle(request);
        } catch (const std::exception& e) {
            answer = {{"ok", false}, {"error", std::string("not a request: ") + e.what()}};
        }
        const bool ok = answer.value("ok", false);
        if (record.is_open() && !request.is_null()) {
            play::RunRecord::Step step{request, ok, ok ? play::PlaySession::DigestOf(answer.at("state")) : std::string()};
            record << play::RunRecord::StepLine(step) << '\n' << std::flush;
        }
        if (playOptions.text) {
            std::cout << play::TextView::Render(answer) << std::flush;
        } else {
            std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
        }
        if (ok) last = std::move(answer);
    }
}

}  // namespace

void RegisterPlay(CLI::App& app, const CliOptions& options) {
    auto* command = app.add_subcommand(
        "play", "play headlessly: one JSON request per line on stdin, one JSON answer per line on stdout");
    auto playOptions = std::make_shared<PlayCommandOptions>();
    command->add_option("--record", playOptions->record, "write the seed, the requests and a digest after each to FILE");
    command->add_flag("--text", playOptions->text, "plain text for a person at a terminal, with numbered actions");
    command->callback([&options, playOptions] { Play(options, *playOptions); });
}

}  // namespace qb::cli
