#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/Behaviour.h"
#include "host/ui/Node.h"
#include "host/ui/Scheduler.h"

namespace qb::ui {

class Application;

// One screen of the game, built by code. It is made and built while it loads in the background (in
// LoadStepCount() steps, one per frame, so a large screen does not freeze the one showing), and it
// starts when it is activated. Its nodes, behaviours and sequences go with it when it is left.
class Scene {
public:
    Scene(std::string name, Application& app);
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    Application& App() const { return app; }
    Node& Root() { return *root; }
    const Node& Root() const { return *root; }
    Scheduler& Sequences() { return scheduler; }
    const Scheduler& Sequences() const { return scheduler; }

    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        auto b = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *b;
        behaviours.push_back(std::move(b));
        return ref;
    }
    Behaviour* FindBehaviour(std::string_view behaviourName) const;
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }

    virtual int32_t LoadStepCount() const { return 1; }
    virtual void LoadStep(int32_t /*index*/) { Build(); }
    virtual void Build() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void FixedUpdate() {}
    // The Back key or Escape; true when the scene used it.
    virtual bool OnBack() { return false; }
    virtual bool IsAnimating() const { return false; }

private:
    std::string name;
    Application& app;
    std::unique_ptr<Node> root;
    Scheduler scheduler;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
};

}  // namespace qb::ui
