#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/services/IRandomSource.h"
#include "host/ui/Color.h"
#include "host/ui/ICanvas.h"
#include "host/ui/Node.h"

namespace qb::ui {

// A range a value is drawn from, evenly.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

// What an emitter's particles are like. Angles in degrees, clockwise on screen from the right
// (-90 is up); speeds in layout units a second; gravity in layout units a second squared. Colour,
// size and opacity go linearly from their start to their end over each particle's life.
struct ParticleLook {
    float rate = 0.0f;            // particles a second while emitting
    FloatRange life{0.6f, 1.0f};  // seconds
    FloatRange speed{80.0f, 160.0f};
    float direction = -90.0f;
    float spread = 30.0f;         // the direction varies this much either way
    Vec2 gravity{0.0f, 300.0f};
    FloatRange startSize{12.0f, 18.0f};
    float endSizeFactor = 0.2f;   // the size at the end of life, as a part of the start size
    Color startColor = Color::White();
    Color endColor = Color::White();
    float startOpacity = 1.0f;
    float endOpacity = 0.0f;
    FloatRange startOffset{0.0f, 0.0f};  // how far from the emitter's centre a particle is born
    std::string sprite;           // a picture for each particle; empty draws squares
    BlendMode blend = BlendMode::Additive;
    int32_t maxParticles = 400;
};

// Sparks, dust and glows: particles born at the node's centre (a rate a second while `emitting`, or a
// burst at once) that fly, fall and fade, kept in the node's own units (they move with it). Every random draw comes
// from the cosmetic source it is given (the application's, `Application::Cosmetic()`), never from the
// rules' source, so that what the screens draw cannot change the course of a run.
class ParticleEmitter : public Node {
public:
    ParticleEmitter(std::string nodeName, IRandomSource& cosmeticSource, ParticleLook particleLook = {})
        : Node(std::move(nodeName)), look(std::move(particleLook)), random(cosmeticSource) {
        ticks = true;
    }

    ParticleLook look;
    bool emitting = false;

    void Burst(int32_t count);
    void Clear() { particles.clear(); }
    size_t ParticleCount() const { return particles.size(); }

    struct Particle {
        Vec2 position;  // node units, from the node's centre
        Vec2 velocity;
        float age = 0.0f;
        float life = 1.0f;
        float size = 1.0f;
    };
    const std::vector<Particle>& Particles() const { return particles; }

    void Tick(float dt, const ErrorBoundary& boundary) override;
    bool IsMoving() const override { return emitting || !particles.empty(); }
    void DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const override;

private:
    float Draw(FloatRange range);
    void Emit();

    IRandomSource& random;
    std::vector<Particle> particles;
    float owed = 0.0f;  // the part of a particle the rate has built up
};

// A float in [0, 1) from a source of whole numbers.
float UniformFloat(IRandomSource& source);

}  // namespace qb::ui
