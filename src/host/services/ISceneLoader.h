#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qb {

// The colour of the cover that hides a change of scene. It is always drawn opaque at full cover.
struct FadeColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    static constexpr FadeColor Black() { return {}; }
    friend constexpr bool operator==(const FadeColor&, const FadeColor&) = default;
};

// A scene loading in the background with its activation held. Its progress runs from 0 towards 0.9
// while it is built, waits there once it is ready, and reaches 1 when it has replaced the scene that
// was showing.
class ISceneLoad {
public:
    virtual ~ISceneLoad() = default;
    virtual const std::string& SceneName() const = 0;
    virtual float Progress() const = 0;
    // The scene could not be built; it never becomes ready.
    virtual bool Failed() const = 0;
    // The scene has become the current one.
    virtual bool IsDone() const = 0;
};

// Loading scenes by name, and the cover that hides a change of scene. The change itself always happens
// between two frames, never inside a caller's handler.
class ISceneLoader {
public:
    // A held scene is ready to be activated once its progress has passed this.
    static constexpr float READY_PROGRESS = 0.89f;
    // The cover's opacity from which the screen counts as hidden.
    static constexpr float COVERED_OPACITY = 0.99f;

    virtual ~ISceneLoader() = default;

    // Starts loading the scene in the background with its activation held. A load that is never faded
    // into stays held and keeps later loads waiting behind it, so ask for one only when it will be used.
    // An unknown name is a std::invalid_argument.
    virtual std::shared_ptr<ISceneLoad> LoadSceneHeld(const std::string& name) = 0;
    // Changes to the scene at the next frame boundary, with no cover.
    virtual void LoadSceneImmediate(const std::string& name) = 0;
    // A held load that will not be used after all: it is dropped (it reports Failed) and the loads
    // behind it go on. One already activated is left alone.
    virtual void GiveUp(const std::shared_ptr<ISceneLoad>& load) = 0;

    // Fades the cover in, its opacity growing by `rate` per second (full cover after 1 / rate seconds);
    // once it has reached COVERED_OPACITY and the load has passed READY_PROGRESS, the held scene replaces
    // the current one behind the cover, which then fades out at the same rate. A load that fails leaves
    // the current scene, and the cover fades out. False, with nothing started, while another fade is
    // under way (also while the last one is still fading out).
    virtual bool FadeToLoaded(std::shared_ptr<ISceneLoad> load, float rate, FadeColor color) = 0;
    // The same with no scene: `atFullCover` runs once the cover has reached COVERED_OPACITY.
    virtual bool FadeWithCallback(std::function<void()> atFullCover, float rate, FadeColor color) = 0;
    virtual bool IsFading() const = 0;

    // The scene showing now; empty before the first one.
    virtual std::string CurrentSceneName() const = 0;
};

}  // namespace qb
