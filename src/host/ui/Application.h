#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/services/IClock.h"
#include "host/services/ILog.h"
#include "host/services/IRandomSource.h"
#include "host/services/RandomSource.h"
#include "host/services/ISceneLoader.h"
#include "host/services/ISystemInfo.h"
#include "host/ui/Behaviour.h"
#include "host/ui/ErrorBoundary.h"
#include "host/ui/IAudio.h"
#include "host/ui/IPlatform.h"
#include "host/ui/InputRouter.h"
#include "host/ui/Node.h"
#include "host/ui/PointerEvent.h"
#include "host/ui/SceneManager.h"
#include "host/ui/Scheduler.h"
#include "host/ui/WindowStack.h"

namespace qb::ui {

class HostSceneLoader;
class ICanvas;
class NoticeBanner;
class SceneFader;

// The machine's services that the screens may use; any of them may be missing (null) in a test.
struct PlatformServices {
    IScreenCapture* capture = nullptr;
    IUrlOpener* browser = nullptr;
    IShareService* share = nullptr;
    const IClock* clock = nullptr;
    const ISystemInfo* systemInfo = nullptr;
};

// The game as the back end drives it, on one thread: pointer and Back events as they come, then one
// Frame() per drawn frame (scene loading, fixed-rate steps at 50 a second, the per-frame update,
// timed sequences, animations) and Draw(). Every callback runs inside the error boundary.
//
// The time scale makes the game's whole clock run faster or slower than the machine's: a frame of
// `seconds` real seconds advances updates, fixed steps, timers, sequences and animations by
// `seconds * TimeScale()`, so tests and autoplay run the real animations faster.
class Application {
public:
    static constexpr double FIXED_STEP = 0.02;
    static constexpr double MAX_FRAME_DELTA = 0.1;  // a longer pause does not make things jump
    static constexpr int32_t MAX_FIXED_STEPS_PER_FRAME = 8;

    Application(ILog& log, IAudio& audio, PlatformServices platform = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    ILog& Log() const { return log; }
    IAudio& Audio() const { return audio; }
    const ErrorBoundary& Boundary() const { return boundary; }
    PlatformServices& Platform() { return platform; }
    SceneManager& Scenes() { return scenes; }
    Scene* CurrentScene() const { return scenes.Current(); }
    SceneFader& Fader() { return *fader; }
    // The scenes and the fade as the game's flow reaches them (host/services).
    ISceneLoader& SceneLoader();
    InputRouter& Input() { return input; }
    Scheduler& Sequences() { return scheduler; }  // sequences that live across scenes
    Node& Overlay() { return *overlay; }          // nodes that live across scenes, drawn above them
    // Windows open over the screens; the Back key goes to the top-most first.
    WindowStack& Windows() { return windows; }

    // Behaviours that live across scene changes, found by name.
    template <class T, class... Args>
    T& AddPersistent(Args&&... args) {
        auto b = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *b;
        persistent.push_back(std::move(b));
        return ref;
    }
    Behaviour* FindPersistent(std::string_view name) const;
    // The current scene's behaviour of that name, else the persistent one.
    Behaviour* Find(std::string_view name) const;

    // The source of every cosmetic random draw (shake, particles, flicker), never the rules' source, so
    // that a seeded run takes the same course whatever the screens draw. Unpredictable unless a test
    // gives its own (seeded or scripted); the one given must outlive the application's nodes.
    IRandomSource& Cosmetic() const { return cosmetic ? *cosmetic : ownCosmetic; }
    void SetCosmeticRandom(IRandomSource& source) { cosmetic = &source; }

    void ShowNotice(const std::string& text, double seconds = 3.0);
    NoticeBanner& Notices() { return *notice; }

    // --- driven by the back end ---
    void Pointer(const PointerEvent& e);
    // A mouse wheel turned by `notches` (positive: away from the user) with the pointer at `position`.
    void Wheel(Vec2 position, float notches);
    void Back();
    void Frame(double seconds);
    void Draw(ICanvas& canvas) const;

    bool IsAnimating() const;
    std::optional<double> NextTimeout() const;
    void KeepAwakeFor(double seconds);
    int64_t FrameCount() const { return frameCount; }
    // Game time: the scaled seconds that have passed.
    double Time() const { return time; }

    static constexpr double MIN_TIME_SCALE = 0.01;
    static constexpr double MAX_TIME_SCALE = 100.0;
    // A factor outside MIN_TIME_SCALE..MAX_TIME_SCALE (or not a number) is refused with an error in the
    // log, and the scale stays as it was; false then.
    bool SetTimeScale(double factor);
    double TimeScale() const { return timeScale; }

    void Quit() { quit = true; }
    bool QuitRequested() const { return quit; }
    // What the Back key does when the scene does not use it; by default the game ends.
    std::function<void()> onBackUnhandled;

private:
    void FixedStep();
    void StartBehaviours();
    void UpdateBehaviours(float dt);

    ILog& log;
    IAudio& audio;
    ErrorBoundary boundary;
    PlatformServices platform;
    std::unique_ptr<Node> overlay;
    InputRouter input;
    Scheduler scheduler;
    WindowStack windows;
    std::vector<std::unique_ptr<Behaviour>> persistent;
    SceneManager scenes;
    SceneFader* fader = nullptr;
    NoticeBanner* notice = nullptr;
    std::unique_ptr<HostSceneLoader> sceneLoader;
    mutable RandomSource ownCosmetic;
    IRandomSource* cosmetic = nullptr;
    double fixedAccumulator = 0.0;
    double keepAwake = 0.0;
    double time = 0.0;
    double timeScale = 1.0;
    int64_t frameCount = 0;
    bool quit = false;
};

}  // namespace qb::ui
