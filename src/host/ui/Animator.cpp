/*
 * Plays a node's animations by writing blended tween values straight into the node's fields. Play
 * picks an animation and shows its first moment; Advance then moves the clock, applies the tweens
 * and, at the end of a non-looping one, runs the end action and tells the listeners.
 * AdvanceAnimations does this for a whole tree and afterwards ticks the nodes that ask for it.
 */
#include "host/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/ui/Node.h"

namespace qb::ui {

void Animator::Add(Animation animation) {
    // A repeated name replaces the earlier animation, so Find has at most one match. Pointers from
    // Find do not survive this call.
    std::erase_if(animations, [&](const Animation& a) { return a.name == animation.name; });
    animations.push_back(std::move(animation));
}

bool Animator::Has(std::string_view name) const { return Find(name) != nullptr; }

const Animation* Animator::Find(std::string_view name) const {
    const auto it = std::ranges::find(animations, name, &Animation::name);
    return it == animations.end() ? nullptr : &*it;
}

void Animator::Play(std::string_view name, std::function<void()> endAction) {
    const Animation* animation = Find(name);
    if (!animation) {
        throw std::invalid_argument("Animator: node \"" + node.name + "\" has no animation \"" + std::string(name) + "\"");
    }
    current = animation->name;
    // Replaces the end action of an animation still playing, which is dropped without being run.
    onEnd = std::move(endAction);
    elapsed = 0.0f;
    playing = true;
    // Shows the starting values now rather than at the next Advance.
    Apply(*animation, 0.0f);
}

// The node keeps the values it has reached, and the end action is dropped unrun.
void Animator::Stop() {
    playing = false;
    onEnd = {};
}

float Animator::NormalizedTime() const {
    const Animation* animation = Find(current);
    if (!animation) return 0.0f;
    const float length = animation->Length();
    // An animation without length counts as already played out.
    if (length <= 0.0f) return 1.0f;
    const float t = elapsed / length;
    return animation->loop ? t : std::min(t, 1.0f);
}

void Animator::Advance(float dt, const ErrorBoundary& boundary) {
    if (!playing) return;
    const Animation* animation = Find(current);
    if (!animation) {
        playing = false;
        return;
    }
    elapsed += dt * speed;
    const float length = animation->Length();
    if (animation->loop) {
        // Only the applied time wraps: with length 1 and elapsed 2.5 it is 0.5, while elapsed
        // keeps growing for NormalizedTime.
        Apply(*animation, length > 0.0f ? elapsed - length * std::floor(elapsed / length) : 0.0f);
        return;
    }
    if (elapsed < length) {
        Apply(*animation, elapsed);
        return;
    }
    // Cuts off the overshoot of the last frame, so the end values are met exactly.
    elapsed = length;
    Apply(*animation, length);
    playing = false;
    // The state is cleared and the name copied before the action runs, because the action may call
    // Play: its new end action must not be wiped, and listeners must hear the name that ended.
    const std::string name = current;
    auto action = std::move(onEnd);
    onEnd = {};
    if (action) boundary.Run("end of animation \"" + name + "\" on \"" + node.name + "\"", action);
    ended.Emit(boundary, "listener of animation end", name);
}

void Animator::Apply(const Animation& animation, float time) {
    // A tween acts once its start has come; before that the earliest tween of its property holds the
    // node at its starting value, so a delayed move does not jump.
    std::array<bool, 5> seen{};
    for (const Tween& tw : animation.tweens) {
        const auto slot = static_cast<size_t>(tw.property);
        const bool first = !seen[slot];
        seen[slot] = true;
        // First means first in the list, not earliest in time, and a later entry overwrites an
        // earlier one. For moves over 0..1 and 2..3, time 1.5 skips the second and holds the first
        // at its end.
        if (time < tw.start && !first) continue;
        // A tween without duration jumps to its end value at its start time.
        const float raw = tw.duration > 0.0f ? (time - tw.start) / tw.duration : (time >= tw.start ? 1.0f : 0.0f);
        const float k = ApplyEase(tw.ease, raw);
        std::array<float, 4> v{};
        for (size_t i = 0; i < 4; ++i) v[i] = tw.from[i] + (tw.to[i] - tw.from[i]) * k;
        switch (tw.property) {
            case TweenProperty::Position: node.position = {v[0], v[1]}; break;
            case TweenProperty::Scale: node.scale = {v[0], v[1]}; break;
            case TweenProperty::Opacity: node.opacity = v[0]; break;
            case TweenProperty::Rotation: node.rotation = v[0]; break;
            case TweenProperty::Color: node.color = Color::FromFloats(v[0], v[1], v[2], v[3]); break;
        }
    }
}

namespace {
void Collect(Node& node, std::vector<Node*>& out) {
    if (node.IsDestroyed()) return;
    if (node.AnimationIfAny() || node.ticks) out.push_back(&node);
    for (const auto& c : node.Children()) Collect(*c, out);
}
}  // namespace

void AdvanceAnimations(Node& root, float dt, const ErrorBoundary& boundary) {
    // Collected first: an end action may create or destroy nodes.
    std::vector<Node*> nodes;
    Collect(root, nodes);
    std::vector<NodeRef> refs(nodes.begin(), nodes.end());
    // Each reference is looked up again just before use. All animators go before any Tick, so a
    // Tick sees this frame's animated values.
    for (const NodeRef& ref : refs) {
        if (Node* n = ref.Get(); n && n->AnimationIfAny()) n->AnimationIfAny()->Advance(dt, boundary);
    }
    for (const NodeRef& ref : refs) {
        Node* n = ref.Get();
        if (n && n->ticks) boundary.Run("frame of \"" + n->name + "\"", [&] { n->Tick(dt, boundary); });
    }
}

bool AnyAnimationPlaying(const Node& root) {
    if (root.IsDestroyed()) return false;
    if (const Animator* a = root.AnimationIfAny(); a && a->IsPlaying()) return true;
    if (root.ticks && root.IsMoving()) return true;
    return std::ranges::any_of(root.Children(), [](const auto& c) { return AnyAnimationPlaying(*c); });
}

}  // namespace qb::ui
