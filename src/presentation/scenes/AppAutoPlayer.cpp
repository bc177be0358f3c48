/*
 * Plays the whole app with simulated pointer presses. Update notes the screen showing, gives a run
 * in the main scene to an AutoPlayer bot, and elsewhere asks NextPress for a button id and presses
 * that button in two steps, down and later up. NextPress also keeps state: won, statsSeen and
 * historySeen decide what the ending and the title are asked for next. The first error, or nothing
 * left to visit, finishes it.
 */
#include "presentation/scenes/AppAutoPlayer.h"

#include "flow/SceneNames.h"
#include "host/ui/SceneFader.h"
#include "host/ui/SceneManager.h"
#include "presentation/main/MainScreen.h"
#include "presentation/scenes/FlowScreen.h"

namespace qb::presentation {

namespace {
// Down and Up carry the same finger id, so the release belongs to the press that was begun.
constexpr int64_t FINGER = 43;
// Half the size is the centre in the node's own coordinates: a 200 by 80 button gives (100, 40)
// before the world transform places it.
ui::Vec2 CentreOf(const ui::Node& node) {
    const ui::Vec2 s = node.Size();
    return node.WorldTransform().Apply({s.x * 0.5f, s.y * 0.5f});
}
}  // namespace

AppAutoPlayer::AppAutoPlayer(ui::Application& application, AppFlow& appFlow, AutoPlayer::Options options)
    : Behaviour("AppAutoPlayer"), app(application), flow(appFlow), runOptions(std::move(options)) {
    errorsAtStart = app.Boundary().AbandonedCount();
}

// Keeps the first failure only; once finished is set, Update returns at once.
void AppAutoPlayer::Fail(const std::string& message) {
    if (finished) return;
    error = message + " (on the screen " + lastScene + ")";
    finished = true;
}

std::optional<std::string> AppAutoPlayer::NextPress() {
    const std::string scene = app.CurrentScene()->Name();
    play::PlaySession& session = flow.Session();
    if (scene == AppFlow::PRIVACY) return "privacy:accept";
    if (scene == SceneNames::TITLE) {
        // A run left unfinished by an earlier game (or the menu) is resumed first.
        if (const TitleUI* title = session.Game().Title(); title && title->IsLoadButtonShown() && !loaded) {
            loaded = true;
            return "title:load";
        }
        if (!won) return "title:start";
        if (!historySeen) return "title:history";
        finished = true;
        return std::nullopt;
    }
    if (scene == SceneNames::GAME_SETTING) return "setting:decide";
    if (scene == SceneNames::GAME_START) return "gamestart:start";
    if (scene == SceneNames::ENDING && !won) {
        // A bot that finished with a win has set won and had its actions added already, so this
        // adds only those of a run the ending cut short, once.
        won = true;
        if (run) actions += run->Actions();  // the run ended by the ending before its player saw it
    }
    if (scene == SceneNames::ENDING) return statsSeen ? "ending:return" : "ending:stats";
    if (scene == SceneNames::STAT) {
        // Marked on arrival, so that the ending, when it shows again, is left by ending:return
        // instead of opening the statistics again.
        statsSeen = true;
        return "stat:return";
    }
    if (scene == SceneNames::HISTORY) {
        historySeen = true;
        return "history:back";
    }
    if (scene == MainScreen::NAME) {
        const HeadlessGame::MainScene* main = session.Game().Main();
        if (main && main->gameOverResult.IsShown()) {
            if (runs >= MAX_RUNS) return "gameover:title";
            const bool normal = main->managers.GetPlayer().GetDifficulty() == Defs::DIFFICULTY_TYPE::normal;
            return normal ? "gameover:continue" : "gameover:retry";
        }
    }
    return std::nullopt;
}

void AppAutoPlayer::Update(float dt) {
    if (finished) return;
    if (app.Boundary().AbandonedCount() != errorsAtStart) {
        Fail("the error boundary caught an error");
        return;
    }
    ui::Scene* current = app.CurrentScene();
    // (A screen loaded ahead and held, the history's title, is no change under way.)
    if (!current || app.Fader().IsFading() || app.Scenes().IsLoadingActively()) return;
    if (current->Name() != lastScene) {
        lastScene = current->Name();
        path += (path.empty() ? "" : " ") + lastScene;
        waited = 0.0;
    }
    auto* mainScreen = dynamic_cast<MainScreen*>(current);
    play::PlaySession& session = flow.Session();
    // A run in the main scene: the bot plays it through the screen.
    if (mainScreen && session.Game().Main() && !session.Game().Main()->gameOverResult.IsShown() && !pressing) {
        const int32_t of = session.Game().MainSceneEntries();
        // A main scene entered again keeps its screen name, so the entry number is what tells that
        // a new bot is due.
        if (!run || runOf != of) {
            // Changed on a copy, so runOptions still says TOUR for the next run: with runs at 0
            // the policy is "random", and from 1 on "greedy".
            AutoPlayer::Options o = runOptions;
            // The tour: the first run careless until it dies, the continued ones careful.
            if (o.policy == TOUR) o.policy = runs == 0 ? "random" : "greedy";
            run = std::make_unique<AutoPlayer>(app, *mainScreen, o);
            runOf = of;
            ++runs;
        }
        if (!run->IsFinished()) {
            run->Update(dt);
            if (run->IsFinished()) {
                actions += run->Actions();
                if (!run->Error().empty()) Fail(run->Error());
                if (run->Won()) won = true;
                if (runOptions.maxActions && actions >= *runOptions.maxActions) finished = true;
            }
            return;
        }
    }
    if (!pressing) {
        const std::optional<std::string> next = NextPress();
        if (!next) {
            waited += dt;
            if (!finished && waited > PRESS_TIMEOUT) Fail("nothing to press");
            return;
        }
        target = *next;
        auto* flowScreen = dynamic_cast<FlowScreen*>(current);
        ActionButton* button = flow.FindOverlayButton(target);
        if (!button) button = flowScreen ? flowScreen->FindButton(target) : mainScreen ? mainScreen->FindButton(target) : nullptr;
        // The button must be what a pointer would hit: either the overlay's hit is the button, or
        // the overlay has no hit there and the screen's is. A covered button is waited for like a
        // disabled one.
        const bool onTop = button && (ui::HitTest(app.Overlay(), CentreOf(*button)) == button ||
                                      (!ui::HitTest(app.Overlay(), CentreOf(*button)) && ui::HitTest(current->Root(), CentreOf(*button)) == button));
        if (!button || !button->enabled || !button->IsInputEnabledInTree() || !onTop) {
            waited += dt;
            if (waited > PRESS_TIMEOUT) Fail("the button of " + target + " cannot be pressed");
            return;
        }
        app.Pointer(ui::PointerEvent{FINGER, ui::PointerPhase::Down, CentreOf(*button)});
        pressing = true;
        held = 0.0;
        return;
    }
    held += dt;
    if (held < AutoPlayer::PRESS_HOLD) return;
    auto* flowScreen = dynamic_cast<FlowScreen*>(current);
    ActionButton* button = flow.FindOverlayButton(target);
    if (!button) button = flowScreen ? flowScreen->FindButton(target) : mainScreen ? mainScreen->FindButton(target) : nullptr;
    pressing = false;
    waited = 0.0;
    // The button may have gone while it was held; the release is still sent, at (0, 0), so that
    // the finger does not stay down.
    app.Pointer(ui::PointerEvent{FINGER, ui::PointerPhase::Up, button ? CentreOf(*button) : ui::Vec2{}});
    ++actions;
    if (runOptions.afterAction) runOptions.afterAction(actions, target);
}

}  // namespace qb::presentation
