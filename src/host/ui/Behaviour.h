#pragma once

#include <string>

namespace qb::ui {

// A piece of code with a name that lives in a scene (or across scenes) and is called every frame and
// on every fixed-rate step.
class Behaviour {
public:
    explicit Behaviour(std::string behaviourName = {}) : name(std::move(behaviourName)) {}
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    std::string name;
    bool enabled = true;

    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void FixedUpdate() {}
    // True while it changes what is on screen by itself, so the frame loop must keep drawing.
    virtual bool IsAnimating() const { return false; }

    bool started = false;
};

}  // namespace qb::ui
