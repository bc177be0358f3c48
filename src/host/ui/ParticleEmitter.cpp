/*
 * Keeps a list of particles, moves them under gravity and draws each as a square or a sprite.
 * Burst and the rate in Tick both give birth through Emit, which draws the starting values from
 * the random source. Tick changes the list; DrawSelf works out colour, size and opacity from age
 * over life, so none of these is stored.
 */
#include "host/ui/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qb::ui {
namespace {

// A float holds every whole number up to 2^24 exactly, so the conversion in UniformFloat rounds
// nothing.
constexpr int32_t RESOLUTION = 1 << 24;

uint8_t Mix(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

}  // namespace

float UniformFloat(IRandomSource& source) {
    return static_cast<float>(source.Range(0, RESOLUTION)) / static_cast<float>(RESOLUTION);
}

float ParticleEmitter::Draw(FloatRange range) {
    // An empty or reversed range gives its min and takes nothing from the random source.
    if (range.max <= range.min) return range.min;
    return range.min + (range.max - range.min) * UniformFloat(random);
}

void ParticleEmitter::Emit() {
    if (static_cast<int32_t>(particles.size()) >= look.maxParticles) return;
    Particle p;
    // A direction of -90 with a spread of 30 gives angles from -120 to -60 degrees.
    const float angle = (look.direction + (UniformFloat(random) * 2.0f - 1.0f) * look.spread) * std::numbers::pi_v<float> / 180.0f;
    const float speed = Draw(look.speed);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    const float offset = Draw(look.startOffset);
    if (offset > 0.0f) {
        const float around = UniformFloat(random) * 2.0f * std::numbers::pi_v<float>;
        p.position = {std::cos(around) * offset, std::sin(around) * offset};
    }
    // Keeps the life above zero, as DrawSelf divides by it.
    p.life = std::max(Draw(look.life), 1e-3f);
    p.size = Draw(look.startSize);
    particles.push_back(p);
}

void ParticleEmitter::Burst(int32_t count) {
    for (int32_t i = 0; i < count; ++i) Emit();
}

void ParticleEmitter::Tick(float dt, const ErrorBoundary& /*boundary*/) {
    if (dt <= 0.0f) return;
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity = p.velocity + look.gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    // The dead go before the births below, so their places under maxParticles are free again in
    // the same tick.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
    if (emitting && look.rate > 0.0f) {
        // Fractions carry over: a rate of 16 with a dt of 1/32 adds 0.5, one birth every second
        // tick.
        owed += look.rate * dt;
        while (owed >= 1.0f) {
            owed -= 1.0f;
            Emit();
        }
    } else {
        owed = 0.0f;
    }
}

void ParticleEmitter::DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const {
    if (particles.empty()) return;
    const BlendScope scope(canvas, look.blend);
    const Vec2 centre = Size() * 0.5f;
    for (const Particle& p : particles) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        // With a factor of 0.2, a particle of size 10 is 6 wide at half its life.
        const float side = p.size * (1.0f + (look.endSizeFactor - 1.0f) * t);
        const float fade = look.startOpacity + (look.endOpacity - look.startOpacity) * t;
        Color c{Mix(look.startColor.r, look.endColor.r, t), Mix(look.startColor.g, look.endColor.g, t),
                Mix(look.startColor.b, look.endColor.b, t), Mix(look.startColor.a, look.endColor.a, t)};
        c = c.Modulated(color).MultipliedAlpha(alpha * std::clamp(fade, 0.0f, 1.0f));
        if (c.a == 0 || side <= 0.0f) continue;
        const Vec2 at = centre + p.position;
        const Quad quad = world.MapRect({at.x - side * 0.5f, at.y - side * 0.5f, side, side});
        if (look.sprite.empty()) {
            canvas.FillQuad(quad, c);
        } else {
            canvas.DrawSprite(look.sprite, quad, c);
        }
    }
}

}  // namespace qb::ui
