#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/services/ISceneLoader.h"
#include "host/ui/Behaviour.h"
#include "host/ui/Color.h"
#include "host/ui/Node.h"

namespace qb::ui {

class Application;
class LoadOperation;

// The cover that hides a change of scene: it fades in over the screen, its opacity growing by `rate`
// per second; once it is at 0.99 and the held scene has passed 0.89 of its load, that scene is
// activated behind it (or, without a scene, the callback runs); then it fades out at the same rate.
// While it shows, it keeps the pointer from the screen below.
class SceneFader : public Behaviour {
public:
    static constexpr float COVERED = ISceneLoader::COVERED_OPACITY;
    static constexpr float READY = ISceneLoader::READY_PROGRESS;
    static constexpr float UNCOVERED = 1e-4f;  // below this the cover counts as gone (float steps)
    enum class Phase { Idle, FadingIn, Activating, FadingOut };

    SceneFader(Application& app, Node& overlay);

    // Start loading the scene with activation held and fade into it. False (and nothing happens) while
    // another fade is under way.
    bool FadeToScene(const std::string& scene, float rate, Color color = Color::Black());
    bool FadeToLoaded(std::shared_ptr<LoadOperation> load, float rate, Color color = Color::Black());
    bool FadeWithCallback(std::function<void()> atFullCover, float rate, Color color = Color::Black());

    Phase CurrentPhase() const { return phase; }
    bool IsFading() const { return phase != Phase::Idle; }
    float CoverOpacity() const { return alpha; }

    void Update(float dt) override;
    bool IsAnimating() const override { return IsFading(); }

private:
    bool Begin(float rate, Color color);
    void ShowCover();

    Application& app;
    Panel& cover;
    Phase phase = Phase::Idle;
    float alpha = 0.0f;
    float rate = 1.0f;
    Color coverColor = Color::Black();
    std::shared_ptr<LoadOperation> load;
    std::function<void()> callback;
};

}  // namespace qb::ui
