#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "host/ui/Application.h"
#include "host/ui/Behaviour.h"
#include "play/SimPolicy.h"
#include "presentation/main/MainScreen.h"

namespace qb::presentation {

// The game playing itself through its screens: a policy of the bots chooses among the actions the
// screen offers, and the player's hand presses the button of that action with pointer events at its
// centre, then waits until the action's steps have played, like a person. After every action it can
// write the record line, a picture and the node tree. It stops at the end of the run, after a number
// of actions, or with an error naming the action whose button it could not find or press within
// PRESS_TIMEOUT seconds of game time.
class AutoPlayer final : public ui::Behaviour {
public:
    static constexpr double PRESS_TIMEOUT = 10.0;
    static constexpr double PRESS_HOLD = 0.08;

    struct Options {
        std::string policy = "random";
        uint64_t seed = 1;
        std::optional<int32_t> maxActions;  // --until actions:N
        std::ostream* record = nullptr;
        std::function<void(int32_t step, const std::string& id)> afterAction;  // pictures and node trees
        std::function<bool()> hold;  // while true the hand waits (a picture is still to be taken)
    };

    AutoPlayer(ui::Application& app, MainScreen& screen, Options options);

    void Update(float dt) override;
    bool IsAnimating() const override { return !finished; }

    bool IsFinished() const { return finished; }
    // Empty when the run ended well.
    const std::string& Error() const { return error; }
    int32_t Actions() const { return actions; }
    bool Won() const { return won; }
    // A finger is down on a button.
    bool IsPressing() const { return pressing; }

private:
    void Choose();
    void OnDone(const std::string& id);
    void Fail(const std::string& message);
    bool IsRunOver();

    ui::Application& app;
    MainScreen& screen;
    Options options;
    std::unique_ptr<play::SimPolicy> policy;
    std::vector<play::PlayAction> choices;
    std::optional<std::string> target;
    double searching = 0.0;
    double held = 0.0;
    bool pressing = false;
    bool awaitingDone = false;
    bool finished = false;
    bool won = false;
    int32_t actions = 0;
    int32_t errorsAtStart = 0;
    std::string error;
};

}  // namespace qb::presentation
