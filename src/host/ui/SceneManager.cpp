/*
 * Builds scenes from registered factories and swaps them in. LoadSceneAsync queues an operation,
 * and each Advance works on the front one: it runs a build step, or activates the scene once it is
 * built and allowed. The caller shares the operation, so it can hold activation back or watch
 * progress. A held scene at the front keeps later loads waiting until it is allowed or given up.
 */
#include "host/ui/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "host/ui/Application.h"

namespace qb::ui {

namespace {
constexpr float READY_PROGRESS = 0.9f;
}

float LoadOperation::Progress() const {
    if (done) return 1.0f;
    if (built) return READY_PROGRESS;
    // With 3 of 4 steps done this gives 0.675.
    return READY_PROGRESS * static_cast<float>(stepsDone) / static_cast<float>(std::max(1, stepCount));
}

SceneManager::~SceneManager() {
    loads.clear();
    current.reset();
}

void SceneManager::Register(std::string name, SceneFactory factory) { factories[std::move(name)] = std::move(factory); }

std::shared_ptr<LoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!factories.contains(name)) throw std::invalid_argument("LoadSceneAsync: no scene named \"" + name + "\"");
    auto op = std::make_shared<LoadOperation>(name);
    loads.push_back(op);
    return op;
}

std::shared_ptr<LoadOperation> SceneManager::LoadScene(const std::string& name) {
    auto op = LoadSceneAsync(name);
    op->allowSceneActivation = true;
    return op;
}

void SceneManager::GiveUp(const std::shared_ptr<LoadOperation>& op) {
    if (!op || op->done) return;
    op->failed = true;
    op->scene.reset();
    std::erase(loads, op);
}

bool SceneManager::IsLoadingActively() const {
    // Looks at the front load alone, as the ones behind it cannot move before it.
    return !loads.empty() && !loads.front()->failed && (!loads.front()->built || loads.front()->allowSceneActivation);
}

void SceneManager::Advance() {
    while (!loads.empty() && loads.front()->failed) loads.pop_front();
    if (loads.empty()) return;
    LoadOperation& op = *loads.front();
    if (op.built) {
        if (op.allowSceneActivation) {
            Activate(op);
            loads.pop_front();
        }
        return;
    }
    const bool ok = app.Boundary().Run("loading of scene \"" + op.sceneName + "\"", [&] {
        // The first call makes the scene and also runs step 0.
        if (!op.scene) {
            op.scene = factories.at(op.sceneName)(app);
            if (!op.scene) throw std::runtime_error("the scene factory made nothing");
            op.stepCount = std::max(1, op.scene->LoadStepCount());
        }
        op.scene->LoadStep(op.stepsDone);
        ++op.stepsDone;
        // Activation waits for a later Advance, so even a scene of one step needs two calls.
        if (op.stepsDone >= op.stepCount) op.built = true;
    });
    if (!ok) {
        // The half-built scene is dropped and the current one stays.
        op.failed = true;
        op.scene.reset();
        loads.pop_front();
    }
}

void SceneManager::Activate(LoadOperation& op) {
    // The old scene goes first, so that nothing of it runs beside the new one.
    if (onChanging) onChanging();
    current.reset();
    current = std::move(op.scene);
    // Set before Start runs, so trouble in Start leaves the scene current and the load done, not
    // failed.
    op.done = true;
    Scene& scene = *current;
    app.Boundary().Run("start of scene \"" + scene.Name() + "\"", [&] { scene.Start(); });
}

}  // namespace qb::ui
