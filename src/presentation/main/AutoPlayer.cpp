#include "presentation/main/AutoPlayer.h"

#include <algorithm>
#include <cstdio>

#include "flow/SceneNames.h"
#include "host/ui/Button.h"
#include "host/ui/PointerEvent.h"
#include "play/RunRecord.h"

namespace qb::presentation {

namespace {
constexpr int64_t FINGER = 41;

ui::Vec2 CentreOf(const ui::Node& node) {
    const ui::Rect r = node.LocalRect();
    return node.WorldTransform().Apply({r.w * 0.5f, r.h * 0.5f});
}

// "within … s", from the limit itself.
std::string WithinTheLimit() {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", AutoPlayer::PRESS_TIMEOUT);
    return std::string("within ") + seconds + " s";
}
}  // namespace

AutoPlayer::AutoPlayer(ui::Application& application, MainScreen& mainScreen, Options playOptions)
    : Behaviour("AutoPlayer"),
      app(application),
      screen(mainScreen),
      options(std::move(playOptions)),
      policy(play::SimPolicy::Make(options.policy, options.seed)) {
    errorsAtStart = app.Boundary().AbandonedCount();
    screen.onActionDone = [this](const std::string& id) { OnDone(id); };
}

void AutoPlayer::Fail(const std::string& message) {
    if (finished) return;
    error = message;
    finished = true;
}

bool AutoPlayer::IsRunOver() {
    play::PlaySession& session = screen.Session();
    if (session.Game().CurrentScene() == SceneNames::ENDING) {
        won = true;
        return true;
    }
    const HeadlessGame::MainScene* main = session.Game().Main();
    return main && main->gameOverResult.IsShown();
}

void AutoPlayer::OnDone(const std::string& id) {
    ++actions;
    if (options.record) {
        play::RunRecord::Step step{nlohmann::json{{"cmd", "act"}, {"action", id}}, true, screen.Session().Digest()};
        *options.record << play::RunRecord::StepLine(step) << '\n' << std::flush;
    }
    if (options.afterAction) options.afterAction(actions, id);
    awaitingDone = false;
    target.reset();
}

void AutoPlayer::Choose() {
    screen.Session().BotChoices(choices);
    // Only what the screen offers: the legal actions whose buttons are shown and can be pressed.
    const std::vector<std::string> offered = screen.OfferedActions();
    std::erase_if(choices, [&](const play::PlayAction& a) { return std::ranges::find(offered, a.id) == offered.end(); });
    if (choices.empty()) {
        // The screen may still be bringing its buttons up; wait, within the limit.
        return;
    }
    target = choices[policy->Choose(screen.Session(), choices)].id;
    searching = 0.0;
}

void AutoPlayer::Update(float dt) {
    if (finished) return;
    if (app.Boundary().AbandonedCount() != errorsAtStart) {
        Fail("the error boundary caught an error" + (target ? " during " + *target : std::string()));
        return;
    }
    if (awaitingDone || screen.IsBusy()) return;
    if (!target && options.hold && options.hold()) return;
    if (!target) {
        if (IsRunOver()) {
            finished = true;
            return;
        }
        if (options.maxActions && actions >= *options.maxActions) {
            finished = true;
            return;
        }
        Choose();
        if (!target) {
            searching += dt;
            if (searching > PRESS_TIMEOUT) Fail("no action can be pressed on the screen");
            return;
        }
    }
    if (pressing) {
        held += dt;
        if (held < PRESS_HOLD) return;
        ActionButton* button = screen.FindButton(*target);
        const ui::Vec2 at = button ? CentreOf(*button) : ui::Vec2{};
        pressing = false;
        awaitingDone = true;
        app.Pointer(ui::PointerEvent{FINGER, ui::PointerPhase::Up, at});
        // The click runs inside Pointer: the action has either ended (OnDone was heard) or is playing.
        // Neither means the press did not reach it, and it is tried again within the limit.
        if (awaitingDone && !screen.IsBusy()) awaitingDone = false;
        return;
    }
    ActionButton* button = screen.FindButton(*target);
    if (!button || !button->enabled || !button->IsInputEnabledInTree()) {
        searching += dt;
        if (searching > PRESS_TIMEOUT) Fail("the button of " + *target + " cannot be found or pressed " + WithinTheLimit());
        return;
    }
    // The button must be the one the pointer reaches at its centre (nothing covers it).
    const ui::Vec2 at = CentreOf(*button);
    ui::Node* hit = ui::HitTest(app.CurrentScene()->Root(), at);
    if (hit != button) {
        // A window that is no action of the rules (the enemy information the informant gave) is put
        // away as a person would, by the button the screen names for it.
        if (ui::Button* close = screen.CloseButtonOfCoveringWindow();
            close && close->IsVisibleInTree() && close->IsInputEnabledInTree()) {
            const ui::Vec2 ok = CentreOf(*close);
            if (ui::HitTest(app.CurrentScene()->Root(), ok) == close) {
                app.Pointer(ui::PointerEvent{FINGER, ui::PointerPhase::Down, ok});
                app.Pointer(ui::PointerEvent{FINGER, ui::PointerPhase::Up, ok});
                return;
            }
        }
        searching += dt;
        if (searching > PRESS_TIMEOUT)
            Fail("the button of " + *target + " is covered by " + (hit ? hit->name : std::string("nothing")) +
                 " and cannot be pressed " + WithinTheLimit());
        return;
    }
    app.Pointer(ui::PointerEvent{FINGER, ui::PointerPhase::Down, at});
    pressing = true;
    held = 0.0;
}

}  // namespace qb::presentation
