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
// centre, then waits until the action's steps have played, like a person. The touches reach the
// application at once, or through a hand of its own that carries them (the page's own touch events in
// the browser) and answers when each has arrived; the player waits for it. After every action it can
// write the record line, a picture and the node tree. It stops at the end of the run, after a number
// of actions, or with an error naming the action whose button it could not find or press within
// PRESS_TIMEOUT seconds of game time.
class AutoPlayer final : public ui::Behaviour {
public:
    static constexpr double PRESS_TIMEOUT = 10.0;
    static constexpr double PRESS_HOLD = 0.08;

    // What carries the player's touches when they do not go to the application at once: `touch` puts
    // the finger down at, moves it to or lifts it at a point of the design canvas, and `arrived`
    // answers whether the last touch has reached the application.
    struct Hand {
        std::function<void(ui::PointerPhase phase, ui::Vec2 at)> touch;
        std::function<bool()> arrived;
    };

    struct Options {
        std::string policy = "random";
        uint64_t seed = 1;
        std::optional<int32_t> maxActions;  // --until actions:N
        std::ostream* record = nullptr;
        std::function<void(int32_t step, const std::string& id)> afterAction;  // pictures and node trees
        std::function<bool()> hold;  // while true the hand waits (a picture is still to be taken)
        Hand hand;                   // none: the application's pointer at once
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

    // Touches through a hand, or the application's pointer at once; Touched() answers whether the last
    // one has reached the application. Shared with the player of the whole app.
    static void Touch(ui::Application& app, const Hand& hand, int64_t finger, ui::PointerPhase phase, ui::Vec2 at);
    static bool Touched(const Hand& hand) { return !hand.arrived || hand.arrived(); }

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
    bool releasing = false;  // the finger was lifted and the hand has not delivered it yet
    std::optional<ui::Vec2> dismissing;  // an information window's OK is down and is to be let go
    bool awaitingDone = false;
    bool finished = false;
    bool won = false;
    int32_t actions = 0;
    int32_t errorsAtStart = 0;
    std::string error;
};

}  // namespace qb::presentation
