#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/services/ISceneLoader.h"

namespace qb {

// Scene loading and the scene cover without screens, for tests and tools. Nothing happens inside a
// request: loads and fades move on when the test calls Frame (time passes) or Settle (everything under
// way runs to its end). Like the engine's loader, loads are built one at a time in the order they were
// asked for, so a held load that is never used keeps every later one at progress 0.
class NullSceneLoader final : public ISceneLoader {
public:
    enum class Phase : int32_t { Idle = 0, FadingIn = 1, FadingOut = 2 };

    // One fade asked for and accepted. `scene` is empty for a fade with a callback.
    struct FadeRequest {
        std::string scene;
        float rate = 0.0f;
        FadeColor color;
    };

    // With an empty list every scene name is known.
    explicit NullSceneLoader(std::vector<std::string> sceneNames = {});
    ~NullSceneLoader() override;

    std::shared_ptr<ISceneLoad> LoadSceneHeld(const std::string& name) override;
    void LoadSceneImmediate(const std::string& name) override;
    bool FadeToLoaded(std::shared_ptr<ISceneLoad> load, float rate, FadeColor color) override;
    bool FadeWithCallback(std::function<void()> atFullCover, float rate, FadeColor color) override;
    bool IsFading() const override { return phase != Phase::Idle; }
    std::string CurrentSceneName() const override { return current; }

    // --- under the test's control ---
    // Whether a load is ready (progress 0.9) as soon as it is first in line, or stays at 0 until
    // SetProgress moves it. Ready at once unless told otherwise.
    void SetLoadsReadyAtOnce(bool atOnce) { readyAtOnce = atOnce; }
    // The build progress (0 to 0.9) of the pending loads of that scene.
    void SetProgress(const std::string& scene, float progress);
    void FailLoad(const std::string& scene);
    void GiveUp(const std::shared_ptr<ISceneLoad>& load) override;
    // One frame of `seconds`: a change without a cover happens first, then the cover moves by
    // rate × seconds, and the held scene is activated once the cover and the load allow it.
    void Frame(float seconds);
    // Runs every change under way to its end. Stops early, with the cover up, while a fade waits for a
    // load that is not ready.
    void Settle();

    // Runs when a scene has become the current one, with its name; the scene's own start goes here.
    std::function<void(const std::string&)> onActivated;

    Phase CurrentPhase() const { return phase; }
    float CoverOpacity() const { return alpha; }
    const std::vector<FadeRequest>& FadeRequests() const { return fades; }
    // Fades asked for while another was under way.
    int32_t RefusedFades() const { return refusedFades; }
    // Every held load asked for, by scene name.
    const std::vector<std::string>& LoadRequests() const { return loadRequests; }
    // Every scene that became current, in order.
    const std::vector<std::string>& Activations() const { return activations; }
    // The held loads neither activated nor failed, first in line first.
    std::vector<std::string> PendingLoads() const;

private:
    class Load;

    void CheckKnown(const std::string& name) const;
    bool BeginFade(float rate, FadeColor color, std::string scene);
    void RunImmediateChanges();
    // The step taken once the cover is up: activate, run the callback, or keep waiting.
    void AtFullCover();
    void Activate(const std::string& name);
    void DropFinishedLoads();
    bool IsFirstInLine(const Load& load) const;

    std::vector<std::string> known;
    std::vector<std::shared_ptr<Load>> pending;
    std::vector<std::string> immediate;
    std::string current;
    Phase phase = Phase::Idle;
    float alpha = 0.0f;
    float fadeRate = 1.0f;
    std::shared_ptr<Load> fadeLoad;
    std::function<void()> fadeCallback;
    bool readyAtOnce = true;
    std::vector<FadeRequest> fades;
    int32_t refusedFades = 0;
    std::vector<std::string> loadRequests;
    std::vector<std::string> activations;
};

}  // namespace qb
