/*
 * Runs the game's frame and hands input to whichever part should have it. The back end calls
 * Frame, which goes through scene changes, starts, fixed steps, updates, timed sequences,
 * animations and finally the removal of destroyed nodes. The current scene is fetched anew for
 * each stage, with its behaviours served before the persistent ones. Between frames, IsAnimating
 * and NextTimeout tell the back end whether to keep drawing and how long it may wait.
 */
#include "host/ui/Application.h"

#include <algorithm>
#include <cmath>

#include "host/ui/Animator.h"
#include "host/ui/DesignCanvas.h"
#include "host/ui/HostSceneLoader.h"
#include "host/ui/NoticeBanner.h"
#include "host/ui/SceneFader.h"

namespace qb::ui {

Application::Application(ILog& appLog, IAudio& appAudio, PlatformServices services)
    : log(appLog),
      audio(appAudio),
      boundary(appLog),
      platform(services),
      overlay(std::make_unique<Node>("Overlay")),
      input(boundary),
      scheduler(boundary),
      scenes(*this) {
    overlay->anchor = {0.0f, 0.0f};
    overlay->pivot = {0.0f, 0.0f};
    overlay->size = DESIGN_SIZE;
    fader = &AddPersistent<SceneFader>(*this, *overlay);
    notice = &AddPersistent<NoticeBanner>(*overlay);
    // Presses still held may refer to nodes of the scene being left.
    scenes.onChanging = [this] { input.CancelAll(); };
    onBackUnhandled = [this] { Quit(); };
    sceneLoader = std::make_unique<HostSceneLoader>(*this);
}

ISceneLoader& Application::SceneLoader() { return *sceneLoader; }

Application::~Application() {
    // Members are destroyed in reverse order, so the scheduler would outlive the scenes and
    // persistent behaviours its sequences may use. Stopping them here ends them first.
    scheduler.StopAll();
}

Behaviour* Application::FindPersistent(std::string_view name) const {
    const auto it = std::ranges::find_if(persistent, [&](const auto& b) { return b->name == name; });
    return it == persistent.end() ? nullptr : it->get();
}

Behaviour* Application::Find(std::string_view name) const {
    if (const Scene* scene = scenes.Current()) {
        if (Behaviour* b = scene->FindBehaviour(name)) return b;
    }
    return FindPersistent(name);
}

void Application::ShowNotice(const std::string& text, double seconds) {
    log.Info("[Notice] " + text);
    notice->Show(text, seconds);
}

void Application::Pointer(const PointerEvent& e) {
    // The overlay comes first because Draw paints it last, on top of the scene.
    std::vector<Node*> layers{overlay.get()};
    if (Scene* scene = scenes.Current()) layers.push_back(&scene->Root());
    input.Handle(e, layers);
}

void Application::Wheel(Vec2 position, float notches) {
    std::vector<Node*> layers{overlay.get()};
    if (Scene* scene = scenes.Current()) layers.push_back(&scene->Root());
    input.Wheel(position, notches, layers);
    // A wheel turn leaves nothing pressed, so this keeps IsAnimating true for a quarter of a
    // second.
    KeepAwakeFor(0.25);
}

// The key goes to one taker at most: it is swallowed during a fade, then offered to the windows,
// the scene and the fallback in turn.
void Application::Back() {
    if (fader->IsFading()) return;
    if (windows.Back(boundary)) return;
    bool used = false;
    if (Scene* scene = scenes.Current()) {
        // A scene whose handler fails has still had the key: the game does not end for it.
        if (!boundary.Run("Back key in scene \"" + scene->Name() + "\"", [&] { used = scene->OnBack(); })) used = true;
    }
    if (!used && onBackUnhandled) boundary.Run("Back key", onBackUnhandled);
}

bool Application::SetTimeScale(double factor) {
    // NaN compares false with both limits, so it needs the separate test. The lower limit also
    // keeps the scale above zero, which the division in NextTimeout relies on.
    if (!std::isfinite(factor) || factor < MIN_TIME_SCALE || factor > MAX_TIME_SCALE) {
        log.Error("[Host] time scale " + std::to_string(factor) + " refused: it must lie between " +
                  std::to_string(MIN_TIME_SCALE) + " and " + std::to_string(MAX_TIME_SCALE));
        return false;
    }
    timeScale = factor;
    return true;
}

void Application::FixedStep() {
    // By index: a fixed update (a long press, say) may add behaviours.
    const auto run = [&](const std::vector<std::unique_ptr<Behaviour>>& list) {
        // Growing the list may move the pointers but not the behaviours they own, so the reference
        // b stays good while new ones are added.
        for (size_t i = 0; i < list.size(); ++i) {
            Behaviour& b = *list[i];
            if (b.enabled && b.started) boundary.Run("fixed update of \"" + b.name + "\"", [&] { b.FixedUpdate(); });
        }
    };
    if (Scene* scene = scenes.Current()) {
        boundary.Run("fixed update of scene \"" + scene->Name() + "\"", [&] { scene->FixedUpdate(); });
        run(scene->Behaviours());
    }
    run(persistent);
}

void Application::StartBehaviours() {
    const auto start = [&](const std::vector<std::unique_ptr<Behaviour>>& list) {
        // By index: a start may add behaviours.
        for (size_t i = 0; i < list.size(); ++i) {
            Behaviour& b = *list[i];
            if (!b.enabled || b.started) continue;
            // Set before Start runs, so a behaviour whose start fails is not started again on the
            // next frame.
            b.started = true;
            boundary.Run("start of \"" + b.name + "\"", [&] { b.Start(); });
        }
    };
    if (Scene* scene = scenes.Current()) start(scene->Behaviours());
    start(persistent);
}

void Application::UpdateBehaviours(float dt) {
    const auto run = [&](const std::vector<std::unique_ptr<Behaviour>>& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            Behaviour& b = *list[i];
            if (b.enabled && b.started) boundary.Run("update of \"" + b.name + "\"", [&] { b.Update(dt); });
        }
    };
    if (Scene* scene = scenes.Current()) {
        boundary.Run("update of scene \"" + scene->Name() + "\"", [&] { scene->Update(dt); });
        run(scene->Behaviours());
    }
    run(persistent);
}

void Application::Frame(double realSeconds) {
    realSeconds = std::max(0.0, realSeconds);
    // Game time: the machine's seconds at the time scale.
    const double seconds = realSeconds * timeScale;
    // The cap applies before scaling, and only to dt: after a pause of 0.5 s at scale 2, dt is 0.2
    // while seconds is 1.0.
    const double dt = std::min(realSeconds, MAX_FRAME_DELTA) * timeScale;
    // The step limit grows with the scale. At 2.5 it is 8 * 3 = 24, and the longest dt of 0.25
    // needs about 12 steps.
    const int32_t maxSteps = MAX_FIXED_STEPS_PER_FRAME * static_cast<int32_t>(std::ceil(std::max(1.0, timeScale)));
    time += dt;
    ++frameCount;

    // Comes before the starts, so behaviours of a scene that becomes current here can start and
    // update in this same frame.
    scenes.Advance();
    StartBehaviours();

    fixedAccumulator += dt;
    int32_t steps = 0;
    // The small tolerance keeps rounding from delaying a step: repeated subtraction of 0.02 can
    // leave a hair less than a full step.
    while (fixedAccumulator + 1e-9 >= FIXED_STEP && steps < maxSteps) {
        fixedAccumulator -= FIXED_STEP;
        ++steps;
        FixedStep();
    }
    if (steps == maxSteps) fixedAccumulator = std::min(fixedAccumulator, FIXED_STEP);

    StartBehaviours();  // those added by a fixed step start before their first update
    UpdateBehaviours(static_cast<float>(dt));

    // Timed waits count all the (scaled) time, so a sequence due in two seconds is not stretched by a long
    // sleep.
    if (Scene* scene = scenes.Current()) scene->Sequences().Tick(seconds);
    scheduler.Tick(seconds);

    if (Scene* scene = scenes.Current()) AdvanceAnimations(scene->Root(), static_cast<float>(dt), boundary);
    AdvanceAnimations(*overlay, static_cast<float>(dt), boundary);

    // Destroyed nodes stay in the trees until the sweeps below, so the input router is brought up
    // to date while they still exist.
    input.Revalidate();
    if (Scene* scene = scenes.Current()) scene->Root().SweepDestroyed();
    overlay->SweepDestroyed();
    // Counts machine time, so the time scale does not shorten the wake period.
    keepAwake = std::max(0.0, keepAwake - realSeconds);
}

void Application::Draw(ICanvas& canvas) const {
    if (const Scene* scene = scenes.Current()) DrawTree(scene->Root(), canvas);
    DrawTree(*overlay, canvas);
}

bool Application::IsAnimating() const {
    if (keepAwake > 0.0 || input.AnyPressed() || scenes.IsLoadingActively()) return true;
    if (scheduler.NeedsFrames() || AnyAnimationPlaying(*overlay)) return true;
    const auto anyBehaviour = [](const std::vector<std::unique_ptr<Behaviour>>& list) {
        // An enabled behaviour not yet started counts as animating, since only a frame can start
        // it.
        return std::ranges::any_of(list, [](const auto& b) { return b->enabled && (!b->started || b->IsAnimating()); });
    };
    if (anyBehaviour(persistent)) return true;
    if (const Scene* scene = scenes.Current()) {
        if (scene->IsAnimating() || anyBehaviour(scene->Behaviours()) || AnyAnimationPlaying(scene->Root())) return true;
        if (scene->Sequences().NeedsFrames()) return true;
    }
    return false;
}

std::optional<double> Application::NextTimeout() const {
    std::optional<double> soonest = scheduler.NextTimeout();
    if (Scene* scene = scenes.Current()) {
        if (const auto t = scene->Sequences().NextTimeout(); t && (!soonest || *t < *soonest)) soonest = t;
    }
    // In the machine's seconds, for the frame loop's wait.
    if (soonest) *soonest /= timeScale;
    return soonest;
}

// The longer request wins; periods are not added up.
void Application::KeepAwakeFor(double seconds) { keepAwake = std::max(keepAwake, seconds); }

}  // namespace qb::ui
