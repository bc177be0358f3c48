/*
 * Simulates held loads, immediate scene changes and a fading cover as a small state machine.
 * Requests only queue work: held loads go to `pending`, immediate changes to `immediate`, and
 * BeginFade moves the phase from Idle to FadingIn. Frame or Settle then moves things on, and at
 * full cover AtFullCover activates the held scene or runs the callback and turns the fade around.
 * A Load is shared between the caller, `pending` and `fadeLoad`, and asks its loader whether its
 * turn has come.
 */
#include "host/null/NullSceneLoader.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qb {

namespace {
// Where a held scene waits once it is built; it passes READY_PROGRESS there.
constexpr float BUILT_PROGRESS = 0.9f;
// More steps than any real chain of changes takes; reaching it means a scene keeps asking for more.
constexpr int32_t SETTLE_STEP_LIMIT = 1000;
}  // namespace

// One held load. Its progress reads 0 until it is at the front of `pending`: of two loads ready at
// once, the first shows 0.9 and the second 0 until the first is activated or fails. `owner` does
// not keep the loader alive and is null once the loader is gone.
class NullSceneLoader::Load final : public ISceneLoad {
public:
    Load(std::string name, const NullSceneLoader& loader, float startProgress)
        : sceneName(std::move(name)), owner(&loader), progress(startProgress) {}

    const std::string& SceneName() const override { return sceneName; }
    float Progress() const override {
        // Tested first because a finished load has left `pending` and would otherwise read 0.
        if (done) return 1.0f;
        if (failed || owner == nullptr || !owner->IsFirstInLine(*this)) return 0.0f;
        return progress;
    }
    bool Failed() const override { return failed; }
    bool IsDone() const override { return done; }

    std::string sceneName;
    const NullSceneLoader* owner;
    float progress;
    bool failed = false;
    bool done = false;
};

NullSceneLoader::NullSceneLoader(std::vector<std::string> sceneNames) : known(std::move(sceneNames)) {}

NullSceneLoader::~NullSceneLoader() {
    // Callers may hold these loads longer than the loader lives, and Progress would then follow a
    // dangling pointer. Loads dropped earlier are failed or done, which Progress answers without
    // touching `owner`.
    for (const auto& load : pending) load->owner = nullptr;
    if (fadeLoad) fadeLoad->owner = nullptr;
}

void NullSceneLoader::CheckKnown(const std::string& name) const {
    if (!known.empty() && std::ranges::find(known, name) == known.end()) {
        throw std::invalid_argument("NullSceneLoader: no scene named \"" + name + "\"");
    }
}

std::shared_ptr<ISceneLoad> NullSceneLoader::LoadSceneHeld(const std::string& name) {
    CheckKnown(name);
    auto load = std::make_shared<Load>(name, *this, readyAtOnce ? BUILT_PROGRESS : 0.0f);
    pending.push_back(load);
    loadRequests.push_back(name);
    return load;
}

void NullSceneLoader::LoadSceneImmediate(const std::string& name) {
    CheckKnown(name);
    immediate.push_back(name);
}

bool NullSceneLoader::BeginFade(float rate, FadeColor color, std::string scene) {
    if (phase != Phase::Idle) {
        ++refusedFades;
        return false;
    }
    // The floor keeps a zero or negative rate from stalling the cover: at 0.01 it still closes
    // within 100 seconds. The recorded request keeps the rate as asked for.
    fadeRate = std::max(rate, 0.01f);
    alpha = 0.0f;
    phase = Phase::FadingIn;
    fades.push_back({std::move(scene), rate, color});
    return true;
}

bool NullSceneLoader::FadeToLoaded(std::shared_ptr<ISceneLoad> load, float rate, FadeColor color) {
    auto own = std::dynamic_pointer_cast<Load>(load);
    // The cast yields null for a null load or one of another type; the owner test catches a load
    // that belongs to a second NullSceneLoader.
    if (!own || own->owner != this) throw std::invalid_argument("NullSceneLoader: a load this loader did not start");
    if (!BeginFade(rate, color, own->sceneName)) return false;
    // Set only once the fade is accepted, so a refused request leaves the load and callback of the
    // running fade alone.
    fadeLoad = std::move(own);
    fadeCallback = {};
    return true;
}

bool NullSceneLoader::FadeWithCallback(std::function<void()> atFullCover, float rate, FadeColor color) {
    if (!BeginFade(rate, color, "")) return false;
    fadeLoad.reset();
    fadeCallback = std::move(atFullCover);
    return true;
}

void NullSceneLoader::SetProgress(const std::string& scene, float progress) {
    for (const auto& load : pending) {
        // Capped at 0.9 because 1 is kept for an activated scene. Loads further back store the
        // value too, and it shows when they reach the front.
        if (load->sceneName == scene) load->progress = std::clamp(progress, 0.0f, BUILT_PROGRESS);
    }
}

void NullSceneLoader::FailLoad(const std::string& scene) {
    for (const auto& load : pending) {
        if (load->sceneName == scene) load->failed = true;
    }
    DropFinishedLoads();
}

void NullSceneLoader::GiveUp(const std::shared_ptr<ISceneLoad>& load) {
    for (const auto& own : pending) {
        // Compared by identity, so other loads of the same scene go on, unlike in FailLoad, which
        // goes by name.
        if (own == load && !own->done) own->failed = true;
    }
    DropFinishedLoads();
}

bool NullSceneLoader::IsFirstInLine(const Load& load) const { return !pending.empty() && pending.front().get() == &load; }

void NullSceneLoader::DropFinishedLoads() {
    std::erase_if(pending, [](const std::shared_ptr<Load>& load) { return load->failed || load->done; });
}

std::vector<std::string> NullSceneLoader::PendingLoads() const {
    std::vector<std::string> names;
    for (const auto& load : pending) names.push_back(load->sceneName);
    return names;
}

void NullSceneLoader::Activate(const std::string& name) {
    current = name;
    activations.push_back(name);
    // The scene's start may ask for new loads and fades, so nothing of this call is used after it.
    if (onActivated) onActivated(name);
}

// Only the changes asked for before this step; one that a starting scene asks for waits for the next.
void NullSceneLoader::RunImmediateChanges() {
    // Emptying the list first keeps the loop valid when a starting scene calls LoadSceneImmediate,
    // which appends to `immediate`.
    const std::vector<std::string> due = std::exchange(immediate, {});
    for (const std::string& name : due) Activate(name);
}

void NullSceneLoader::AtFullCover() {
    if (fadeLoad) {
        // A failed load keeps the current scene; one already activated is not started a second time.
        if (fadeLoad->failed || fadeLoad->done) {
            fadeLoad.reset();
            phase = Phase::FadingOut;
        } else if (fadeLoad->Progress() > READY_PROGRESS) {
            // The state is brought up to date before Activate because onActivated may call back
            // into the loader. The phase is FadingOut by then, so a fade asked for there is
            // refused. The local pointer keeps the name alive during the call.
            const std::shared_ptr<Load> load = std::exchange(fadeLoad, nullptr);
            load->done = true;
            DropFinishedLoads();
            phase = Phase::FadingOut;
            Activate(load->sceneName);
        }
        // A load that is not ready leaves the phase at FadingIn, so the next Frame tries again
        // with the cover up.
        return;
    }
    phase = Phase::FadingOut;
    // Moved out before the call, so the action runs once and is no longer held by the loader while
    // it runs.
    auto action = std::exchange(fadeCallback, nullptr);
    if (action) action();
}

void NullSceneLoader::Frame(float seconds) {
    RunImmediateChanges();
    // Read after the immediate changes, so a fade begun by a starting scene already moves in this
    // frame. At rate 3, a frame of 0.1 seconds moves the cover by 0.3.
    switch (phase) {
        case Phase::Idle: return;
        case Phase::FadingIn:
            alpha = std::min(1.0f, alpha + fadeRate * seconds);
            if (alpha >= COVERED_OPACITY) AtFullCover();
            return;
        case Phase::FadingOut:
            alpha = std::max(0.0f, alpha - fadeRate * seconds);
            if (alpha <= 0.0f) phase = Phase::Idle;
            return;
    }
}

void NullSceneLoader::Settle() {
    // Each pass takes one phase step. A plain fade needs three: the cover closes, the cover opens,
    // and an Idle pass finds nothing queued and returns. Scenes that keep asking for another
    // change use up the limit and end in the exception.
    for (int32_t step = 0; step < SETTLE_STEP_LIMIT; ++step) {
        RunImmediateChanges();
        switch (phase) {
            case Phase::Idle:
                if (immediate.empty()) return;
                break;
            case Phase::FadingIn:
                alpha = 1.0f;
                AtFullCover();
                if (phase == Phase::FadingIn) return;  // waiting for the load
                break;
            case Phase::FadingOut:
                alpha = 0.0f;
                phase = Phase::Idle;
                break;
        }
    }
    throw std::logic_error("NullSceneLoader::Settle: the scenes keep changing without end");
}

}  // namespace qb
