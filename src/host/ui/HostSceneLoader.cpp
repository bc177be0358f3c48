/*
 * Passes the game's scene requests on to the application's scenes and its fader. Loads are handed
 * out as ISceneLoad and cast back to LoadOperation when they return.
 */
#include "host/ui/HostSceneLoader.h"

#include <stdexcept>

#include "host/ui/Application.h"
#include "host/ui/SceneFader.h"

namespace qb::ui {
namespace {

Color CoverColor(FadeColor c) { return Color::FromFloats(c.r, c.g, c.b, 1.0f); }

}  // namespace

std::shared_ptr<ISceneLoad> HostSceneLoader::LoadSceneHeld(const std::string& name) {
    auto op = app.Scenes().LoadSceneAsync(name);
    // The caller gets the operation with activation already held back.
    op->allowSceneActivation = false;
    return op;
}

void HostSceneLoader::LoadSceneImmediate(const std::string& name) { app.Scenes().LoadScene(name); }

void HostSceneLoader::GiveUp(const std::shared_ptr<ISceneLoad>& load) {
    // A load of another type turns into a null pointer in this cast and is passed on as one,
    // whereas FadeToLoaded throws.
    app.Scenes().GiveUp(std::dynamic_pointer_cast<LoadOperation>(load));
}

bool HostSceneLoader::FadeToLoaded(std::shared_ptr<ISceneLoad> load, float rate, FadeColor color) {
    auto op = std::dynamic_pointer_cast<LoadOperation>(load);
    if (!op) throw std::invalid_argument("FadeToLoaded: the load was not made by this scene loader");
    return app.Fader().FadeToLoaded(std::move(op), rate, CoverColor(color));
}

bool HostSceneLoader::FadeWithCallback(std::function<void()> atFullCover, float rate, FadeColor color) {
    return app.Fader().FadeWithCallback(std::move(atFullCover), rate, CoverColor(color));
}

bool HostSceneLoader::IsFading() const { return app.Fader().IsFading(); }

std::string HostSceneLoader::CurrentSceneName() const {
    // Without a current scene the name is empty.
    const Scene* scene = app.CurrentScene();
    return scene ? scene->Name() : std::string();
}

}  // namespace qb::ui
