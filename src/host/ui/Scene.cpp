/*
 * Gives a scene its root node, sized to the design canvas, stops its sequences on destruction and
 * finds its behaviours by name.
 */
#include "host/ui/Scene.h"

#include <algorithm>

#include "host/ui/Application.h"
#include "host/ui/DesignCanvas.h"

namespace qb::ui {

Scene::Scene(std::string sceneName, Application& application)
    : name(std::move(sceneName)), app(application), root(std::make_unique<Node>(name)), scheduler(application.Boundary()) {
    root->anchor = {0.0f, 0.0f};
    root->pivot = {0.0f, 0.0f};
    root->size = DESIGN_SIZE;
}

Scene::~Scene() {
    // Sequences may refer to the nodes and behaviours: they end first.
    scheduler.StopAll();
}

Behaviour* Scene::FindBehaviour(std::string_view behaviourName) const {
    // With duplicate names the one added first is found; no match gives null.
    const auto it = std::ranges::find_if(behaviours, [&](const auto& b) { return b->name == behaviourName; });
    return it == behaviours.end() ? nullptr : it->get();
}

}  // namespace qb::ui
