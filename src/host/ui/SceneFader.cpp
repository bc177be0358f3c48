/*
 * Runs a fade as a small state machine that Update steps once per call. Both kinds of fade start
 * through Begin, which refuses while another is under way; then either `load` or `callback` is set
 * and the other cleared. At full cover Update lets the held load activate and waits for it, or
 * runs the callback, and then fades out. ShowCover copies the state onto the panel.
 */
#include "host/ui/SceneFader.h"

#include <algorithm>

#include "host/ui/Application.h"

namespace qb::ui {

SceneFader::SceneFader(Application& application, Node& overlay)
    : Behaviour("SceneFader"), app(application), cover(overlay.Create<Panel>("SceneFadeCover")) {
    cover.fillParent = true;
    cover.drawOrder = 1000000;  // above everything else of the overlay
    cover.visible = false;
}

bool SceneFader::Begin(float fadeRate, Color color) {
    if (phase != Phase::Idle) {
        app.Log().Warning("[SceneFader] a fade is already under way; the new one is ignored");
        return false;
    }
    // A zero or negative rate would never reach full cover.
    rate = std::max(fadeRate, 0.01f);
    coverColor = color;
    alpha = 0.0f;
    phase = Phase::FadingIn;
    app.Input().CancelAll();
    ShowCover();
    return true;
}

bool SceneFader::FadeToScene(const std::string& scene, float fadeRate, Color color) {
    // Checked before the load is started, so a refused fade leaves no held load in the queue;
    // Begin just logs and returns false.
    if (phase != Phase::Idle) return Begin(fadeRate, color);
    auto op = app.Scenes().LoadSceneAsync(scene);
    op->allowSceneActivation = false;
    return FadeToLoaded(std::move(op), fadeRate, color);
}

bool SceneFader::FadeToLoaded(std::shared_ptr<LoadOperation> op, float fadeRate, Color color) {
    if (!Begin(fadeRate, color)) return false;
    load = std::move(op);
    callback = {};
    return true;
}

bool SceneFader::FadeWithCallback(std::function<void()> atFullCover, float fadeRate, Color color) {
    if (!Begin(fadeRate, color)) return false;
    load.reset();
    callback = std::move(atFullCover);
    return true;
}

void SceneFader::ShowCover() {
    cover.color = coverColor.WithAlpha(alpha);
    cover.visible = alpha > 0.0f || phase != Phase::Idle;
    cover.blocksPointer = phase != Phase::Idle;
}

void SceneFader::Update(float dt) {
    switch (phase) {
        case Phase::Idle: return;
        case Phase::FadingIn:
            alpha = std::min(1.0f, alpha + rate * dt);
            // Adding up float steps can stop just short of 1, so the last 0.0001 is rounded up.
            if (alpha >= 1.0f - UNCOVERED) alpha = 1.0f;
            if (alpha >= COVERED) {
                if (load) {
                    if (load->Failed()) {
                        app.Log().Error("[SceneFader] scene \"" + load->SceneName() + "\" failed to load; staying");
                        load.reset();
                        phase = Phase::FadingOut;
                    } else if (load->Progress() > READY) {
                        load->allowSceneActivation = true;
                        phase = Phase::Activating;
                    }
                } else {
                    phase = Phase::FadingOut;
                    // The phase is already FadingOut and the member is emptied before the call, so
                    // a fade begun inside the callback is refused and cannot have its own callback
                    // overwritten.
                    auto action = std::move(callback);
                    callback = {};
                    if (action) app.Boundary().Run("callback of a scene fade", action);
                }
            }
            break;
        case Phase::Activating:
            // A load given up while waiting here reports Failed, which also lets the cover go.
            if (load->IsDone() || load->Failed()) {
                load.reset();
                phase = Phase::FadingOut;
            }
            break;
        case Phase::FadingOut:
            alpha = std::max(0.0f, alpha - rate * dt);
            if (alpha <= UNCOVERED) {
                alpha = 0.0f;
                phase = Phase::Idle;
            }
            break;
    }
    ShowCover();
}

}  // namespace qb::ui
