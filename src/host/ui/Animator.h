#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/Animation.h"
#include "host/ui/Signal.h"

namespace qb::ui {

class Node;

// Plays the named animations of one node, one at a time, at a speed factor. The normalized time is
// the part of the current animation played so far (1 at its end; a looping one keeps counting, 2.5
// meaning halfway through its third round).
class Animator {
public:
    explicit Animator(Node& owner) : node(owner) {}

    void Add(Animation animation);
    bool Has(std::string_view name) const;
    // Starts the animation from its beginning; onEnd runs once when a non-looping one has played out.
    // An unknown name is an error (std::invalid_argument).
    void Play(std::string_view name, std::function<void()> onEnd = {});
    void Stop();

    void SetSpeed(float factor) { speed = factor; }
    float Speed() const { return speed; }
    bool IsPlaying() const { return playing; }
    bool IsPlaying(std::string_view name) const { return playing && current == name; }
    // The animation last started (it stays the current one after it has ended).
    const std::string& CurrentName() const { return current; }
    float NormalizedTime() const;

    // Heard when a non-looping animation reaches its end, with its name.
    Signal<const std::string&> ended;

    void Advance(float dt, const ErrorBoundary& boundary);

private:
    const Animation* Find(std::string_view name) const;
    void Apply(const Animation& animation, float time);

    Node& node;
    std::vector<Animation> animations;
    std::string current;
    std::function<void()> onEnd;
    float elapsed = 0.0f;
    float speed = 1.0f;
    bool playing = false;
};

// Advances every animator in the tree by one frame.
void AdvanceAnimations(Node& root, float dt, const ErrorBoundary& boundary);
bool AnyAnimationPlaying(const Node& root);

}  // namespace qb::ui
