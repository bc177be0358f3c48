#pragma once

#include <memory>
#include <string>

#include "host/services/ISceneLoader.h"

namespace qb::ui {

class Application;

// The scene loading that the game's flow asks for, served by the host's scenes and its fade cover.
class HostSceneLoader final : public ISceneLoader {
public:
    explicit HostSceneLoader(Application& application) : app(application) {}

    std::shared_ptr<ISceneLoad> LoadSceneHeld(const std::string& name) override;
    void LoadSceneImmediate(const std::string& name) override;
    void GiveUp(const std::shared_ptr<ISceneLoad>& load) override;
    // A load that this loader did not make is an error (std::invalid_argument).
    bool FadeToLoaded(std::shared_ptr<ISceneLoad> load, float rate, FadeColor color) override;
    bool FadeWithCallback(std::function<void()> atFullCover, float rate, FadeColor color) override;
    bool IsFading() const override;
    std::string CurrentSceneName() const override;

private:
    Application& app;
};

}  // namespace qb::ui
