#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/ui/Application.h"
#include "presentation/main/AutoPlayer.h"
#include "presentation/scenes/AppFlow.h"

namespace qb::presentation {

// The game playing itself from the first start: it accepts the privacy notice, starts a run from the
// title with the settings shown (or resumes the run an earlier game left), plays it with a bot through the main scene's screens, continues after
// each death on normal (retries on hard and maniac) until a run is won, then sees the ending, the
// statistics, the title and the history, pressing every button with the pointer like a person.
class AppAutoPlayer final : public ui::Behaviour {
public:
    static constexpr double PRESS_TIMEOUT = 20.0;
    static constexpr int32_t MAX_RUNS = 40;
    // A policy of its own: the first run played by "random" (it dies), the continued ones by "greedy".
    static constexpr const char* TOUR = "tour";

    AppAutoPlayer(ui::Application& app, AppFlow& flow, AutoPlayer::Options runOptions);
    void Update(float dt) override;

    bool IsFinished() const { return finished; }
    const std::string& Error() const { return error; }
    int32_t Actions() const { return actions; }
    int32_t Runs() const { return runs; }
    bool Won() const { return won; }
    // The screens passed through, in order ("startup title gamesetting …").
    const std::string& Path() const { return path; }

private:
    std::optional<std::string> NextPress();
    void Fail(const std::string& message);

    ui::Application& app;
    AppFlow& flow;
    AutoPlayer::Options runOptions;
    std::unique_ptr<AutoPlayer> run;
    int32_t runOf = -1;
    std::string target;
    std::string lastScene;
    std::string path;
    double waited = 0.0;
    double held = 0.0;
    bool pressing = false;
    bool finished = false;
    bool won = false;
    bool statsSeen = false;
    bool historySeen = false;
    bool loaded = false;
    int32_t actions = 0;
    int32_t runs = 0;
    int32_t errorsAtStart = 0;
    std::string error;
};

}  // namespace qb::presentation
