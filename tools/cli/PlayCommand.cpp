/*
 * Plays the game over standard input and output, either as JSON lines for a program or as text for
 * a person. RegisterPlay binds the options and its callback runs Play, which opens one PlaySession
 * and feeds it line by line until it quits or the input ends. Both modes share writeStep, which
 * appends a request and its outcome to the optional record. The replay command reads such a record
 * back, so recorded play must not depend on the clock.
 */
#include <CLI/CLI.hpp>

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "CliOptions.h"
#include "play/PlayData.h"
#include "play/PlaySession.h"
#include "play/RunRecord.h"
#include "play/PlayTextDriver.h"
#include "rules/DataFolder.h"

namespace qb::cli {

namespace {

struct PlayCommandOptions {
    std::string record;
    bool text = false;
};

// Throws if the record file cannot be opened, before a line of input is read.
void Play(const CliOptions& options, const PlayCommandOptions& playOptions) {
    const auto folder = options.DataFolder();
    const play::PlayData data(folder);
    play::PlayOptions sessionOptions{options.seed, options.lang, std::nullopt};
    // An empty directory is left unset, so the session can tell "none given" from a path.
    if (!options.saveDir.empty()) sessionOptions.saveDir = options.saveDir;
    // Unseeded and unrecorded, the run's play time is the real one.
    if (!options.seed && playOptions.record.empty()) {
        // The steady clock's starting point is arbitrary, so only differences between two readings
        // mean anything.
        sessionOptions.realSeconds = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
    }
    play::PlaySession session(data, sessionOptions);

    std::ofstream record;
    if (!playOptions.record.empty()) {
        record.open(playOptions.record, std::ios::binary | std::ios::trunc);
        if (!record) throw std::runtime_error("cannot write the record file " + playOptions.record);
        // The seed is taken from the session, not from the options, so that a run started without
        // --seed can be replayed too.
        record << play::RunRecord::HeaderLine(session.Seed(), options.lang) << '\n' << std::flush;
    }

    // Appends one step and flushes it, so that a session cut short keeps the steps it finished. A
    // line that did not parse leaves the request null and is not recorded. A refused request is
    // recorded with an empty digest, as the state is digested only after success.
    const auto writeStep = [&](const nlohmann::json& request, const nlohmann::json& answer) {
        if (!record.is_open() || request.is_null()) return;
        const bool ok = answer.value("ok", false);
        play::RunRecord::Step step{request, ok, ok ? play::PlaySession::DigestOf(answer.at("state")) : std::string()};
        record << play::RunRecord::StepLine(step) << '\n' << std::flush;
    };
    std::string line;
    if (playOptions.text) {
        play::PlayTextDriver driver(session);
        std::cout << driver.Start() << std::flush;
        while (!driver.IsQuit() && std::getline(std::cin, line)) {
            const play::PlayTextDriver::Reply reply = driver.Line(line);
            // Not every typed line has to become a request; one without both parts leaves no trace
            // in the record.
            if (reply.request && reply.answer) writeStep(*reply.request, *reply.answer);
            std::cout << reply.text << std::flush;
        }
        return;
    }
    while (!session.IsQuit() && std::getline(std::cin, line)) {
        // std::getline leaves the carriage return of a Windows line ending in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        nlohmann::json request;
        nlohmann::json answer;
        try {
            request = nlohmann::json::parse(line);
            answer = session.Handle(request);
        } catch (const nlohmann::json::parse_error& e) {
            answer = {{"ok", false}, {"error", "not a JSON request: syntax error at byte " + std::to_string(e.byte)}};
        } catch (const std::exception& e) {
            answer = {{"ok", false}, {"error", std::string("not a JSON request: ") + e.what()}};
        }
        writeStep(request, answer);
        // An indent of -1 keeps the answer on one line, as the protocol needs. The replace handler
        // substitutes invalid UTF-8, where the default would throw.
        std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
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
