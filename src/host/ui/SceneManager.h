#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "host/services/ISceneLoader.h"
#include "host/ui/Scene.h"

namespace qb::ui {

class Application;

using SceneFactory = std::function<std::unique_ptr<Scene>(Application&)>;

// A scene loading in the background. Its progress runs from 0 to 0.9 while it is built; a scene held
// with allowSceneActivation = false waits at 0.9 (ready), and reaches 1 once it has become the current
// scene, between two frames.
class LoadOperation final : public ISceneLoad {
public:
    explicit LoadOperation(std::string name) : sceneName(std::move(name)) {}

    const std::string& SceneName() const override { return sceneName; }
    float Progress() const override;
    bool IsReady() const { return built && !failed; }
    bool IsDone() const override { return done; }
    bool Failed() const override { return failed; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string sceneName;
    std::unique_ptr<Scene> scene;
    int32_t stepsDone = 0;
    int32_t stepCount = 1;
    bool built = false;
    bool done = false;
    bool failed = false;
};

// The named scenes and the one showing. Loads run one at a time, one build step per frame; the change
// of scene itself always happens between frames.
class SceneManager {
public:
    explicit SceneManager(Application& application) : app(application) {}
    ~SceneManager();

    void Register(std::string name, SceneFactory factory);
    bool IsRegistered(const std::string& name) const { return factories.contains(name); }

    // An unknown name is an error (std::invalid_argument).
    std::shared_ptr<LoadOperation> LoadSceneAsync(const std::string& name);
    // Changes to the scene at the next frame boundary, without a fade.
    std::shared_ptr<LoadOperation> LoadScene(const std::string& name);
    // A load that will not be used (a held one whose way out was not taken): it is dropped, reporting
    // Failed, and the loads behind it go on. One already activated is left alone.
    void GiveUp(const std::shared_ptr<LoadOperation>& op);

    Scene* Current() const { return current.get(); }
    bool IsLoading() const { return !loads.empty(); }
    // True while a load can still make progress by itself (not merely held or failed).
    bool IsLoadingActively() const;

    // One frame: one build step of the first load, or its activation when it is built and allowed.
    void Advance();
    // Called just before the current scene is replaced (while it still exists).
    std::function<void()> onChanging;

private:
    void Activate(LoadOperation& op);

    Application& app;
    std::map<std::string, SceneFactory> factories;
    std::deque<std::shared_ptr<LoadOperation>> loads;
    std::unique_ptr<Scene> current;
};

}  // namespace qb::ui
