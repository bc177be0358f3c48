// Easing curves and the particle emitter on the cosmetic random source.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/null/MemoryLog.h"
#include "host/null/ScriptedRandomSource.h"
#include "host/services/RandomSource.h"
#include "host/ui/Animation.h"
#include "host/ui/Animator.h"
#include "host/ui/ErrorBoundary.h"
#include "host/ui/ParticleEmitter.h"
#include "host/ui/RecordingCanvas.h"
#include "host/ui/UiTestSupport.h"

namespace qb::ui {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it covers the eases up to OutBounce; one placed after that is
    // not reached.
    for (int32_t e = 0; e <= static_cast<int32_t>(Ease::OutBounce); ++e) {
        EXPECT_NEAR(ApplyEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(ApplyEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << e;
    }
}

// The cubic curves get narrow bands around exact values, such as 0.5 cubed = 0.125. The others get
// wide ones that only pin down the shape: below 0 for a pull back, above 1 for an overshoot.
TEST(EaseTest, TheCurvesHaveTheirShapes) {
    struct Case {
        Ease ease;
        float t;
        float low, high;  // where the value must lie
    };
    for (const Case& c : {
             Case{Ease::InCubic, 0.5f, 0.124f, 0.126f},
             Case{Ease::OutCubic, 0.5f, 0.874f, 0.876f},
             Case{Ease::InOutCubic, 0.5f, 0.499f, 0.501f},
             Case{Ease::InBack, 0.2f, -0.2f, -0.01f},      // pulls back below the start first
             Case{Ease::OutBack, 0.8f, 1.01f, 1.2f},       // overshoots the end
             Case{Ease::InOutBack, 0.1f, -0.2f, -0.01f},
             Case{Ease::InOutBack, 0.9f, 1.01f, 1.2f},
             Case{Ease::OutElastic, 0.1f, 1.01f, 1.5f},    // springs past the end early
             Case{Ease::InElastic, 0.9f, -0.5f, -0.01f},
             Case{Ease::InOutElastic, 0.5f, 0.49f, 0.51f},
             Case{Ease::OutBounce, 0.5f, 0.7f, 0.8f},
         }) {
        const float v = ApplyEase(c.ease, c.t);
        EXPECT_GE(v, c.low) << static_cast<int>(c.ease) << " at " << c.t;
        EXPECT_LE(v, c.high) << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, NamesForScreenData) {
    EXPECT_EQ(EaseFromName("OutElastic"), Ease::OutElastic);
    EXPECT_EQ(EaseFromName("InOutBack"), Ease::InOutBack);
    // Names must match in case too; an unknown one gives an empty optional and does not throw.
    EXPECT_FALSE(EaseFromName("outelastic").has_value());
}

TEST(EaseTest, TheAnimatorPlaysTheNewCurves) {
    test::AppFixture f;
    Node node("N");
    node.Animation().Add({"pop", {Tween::Scaling({0, 0}, {1, 1}, 0.0f, 1.0f, Ease::OutBack)}, false});
    node.Animation().Play("pop");
    node.Animation().Advance(0.8f, f.app.Boundary());
    // 0.8 of the way through OutBack is already past the target, where a linear tween would show
    // 0.8.
    EXPECT_GT(node.scale.x, 1.0f);
}

// Ticks an emitter without an application. The log lasts for this one call, so the tests judge by
// the particles and not by logged errors.
void Step(ParticleEmitter& emitter, float dt) {
    MemoryLog log;
    const ErrorBoundary boundary(log);
    emitter.Tick(dt, boundary);
}

// Ranges with equal ends and no spread leave nothing to chance, so positions and sizes can be
// worked out exactly. Direction 0 points along +x, and gravity is positive because y grows
// downwards. Tests that need randomness widen one range at a time.
ParticleLook Sparks() {
    ParticleLook look;
    look.rate = 10.0f;
    look.life = {1.0f, 1.0f};
    look.speed = {100.0f, 100.0f};
    look.direction = 0.0f;
    look.spread = 0.0f;
    look.gravity = {0.0f, 50.0f};
    look.startSize = {10.0f, 10.0f};
    look.endSizeFactor = 0.5f;
    look.startColor = {255, 200, 0, 255};
    look.endColor = {255, 0, 0, 255};
    return look;
}

TEST(ParticleEmitterTest, ParticlesFlyFallFadeAndGo) {
    RandomSource cosmetic(1);
    ParticleEmitter emitter("Sparks", cosmetic, Sparks());
    // With no area to be born in, all three particles start at the same point.
    emitter.size = {0, 0};
    emitter.Burst(3);
    EXPECT_EQ(emitter.ParticleCount(), 3u);
    Step(emitter, 0.5f);
    const auto& p = emitter.Particles()[0];
    EXPECT_NEAR(p.position.x, 50.0f, 1e-3f);
    // The speed is updated before the position: 50 x 0.5 = 25, then 25 x 0.5 = 12.5. Moving first
    // would give 0, so the order of the two is fixed by this value.
    EXPECT_NEAR(p.position.y, 12.5f, 1e-3f);  // 50 a second squared for half a second, stepped once
    test::RecordingCanvas canvas;
    emitter.DrawSelf(canvas, Affine{}, 1.0f);
    ASSERT_EQ(canvas.shapes.size(), 3u);
    EXPECT_EQ(canvas.shapes[0].blend, BlendMode::Additive);
    EXPECT_EQ(canvas.shapes[0].color, (Color{255, 100, 0, 128}));  // halfway from yellow to red, half faded
    // Halfway through its life the size factor lies between 1 and 0.5: 10 x 0.75 = 7.5.
    EXPECT_NEAR(canvas.shapes[0].quad.Bounds().w, 7.5f, 1e-3f);
    Step(emitter, 0.5f);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    // Nothing alive and nothing being emitted, so the emitter no longer asks for frames.
    EXPECT_FALSE(emitter.IsMoving());
}

// Ten a second is a sixth of a particle per frame. The fraction has to be carried over, or no
// frame would ever emit one. The life of 10 s outlasts the test, so the count shows births alone.
TEST(ParticleEmitterTest, ARateEmitsWholeParticlesOverTheFramesAndStopsWhenAsked) {
    RandomSource cosmetic(2);
    ParticleLook look = Sparks();
    look.life = {10.0f, 10.0f};
    ParticleEmitter emitter("Dust", cosmetic, look);
    emitter.emitting = true;
    for (int i = 0; i < 60; ++i) Step(emitter, 1.0f / 60.0f);
    EXPECT_EQ(emitter.ParticleCount(), 10u);
    emitter.emitting = false;
    for (int i = 0; i < 60; ++i) Step(emitter, 1.0f / 60.0f);
    EXPECT_EQ(emitter.ParticleCount(), 10u);
    look.maxParticles = 4;
    ParticleEmitter capped("Capped", cosmetic, look);
    // A burst is cut off at the limit: 16 of the 20 are not made.
    capped.Burst(20);
    EXPECT_EQ(capped.ParticleCount(), 4u);
}

TEST(ParticleEmitterTest, SpreadAndLifeComeFromTheScriptedCosmeticDraws) {
    ScriptedRandomSource cosmetic;
    ParticleLook look = Sparks();
    look.direction = -90.0f;
    look.spread = 90.0f;
    look.life = {1.0f, 3.0f};
    ParticleEmitter emitter("Scripted", cosmetic, look);
    // Direction, then life (speed and size have no range to draw from).
    cosmetic.Push({1 << 23, 1 << 23});  // the middle of the spread (straight up), the middle of the life
    emitter.Burst(1);
    EXPECT_EQ(cosmetic.Remaining(), 0u);
    EXPECT_NEAR(emitter.Particles()[0].velocity.x, 0.0f, 1e-3f);
    EXPECT_NEAR(emitter.Particles()[0].velocity.y, -100.0f, 1e-3f);
    EXPECT_NEAR(emitter.Particles()[0].life, 2.0f, 1e-3f);
}

// What a rules' source would hand out: a seeded run's draws, written down.
struct CountingSource final : IRandomSource {
    explicit CountingSource(uint64_t seed) : inner(seed) {}
    RandomSource inner;
    int draws = 0;
    // Counts and passes the call on, so the numbers are those a plain source with the same seed
    // would give.
    int32_t Range(int32_t a, int32_t b) override {
        ++draws;
        return inner.Range(a, b);
    }
};

// Plays 120 frames with a particle emitter in the tree and takes a rule draw every tenth frame,
// twelve in all. Rules and particles have separate sources, and the flag only switches emission
// on, so two calls with one seed differ in nothing but the particles.
std::vector<int32_t> RuleDraws(uint64_t seed, bool withParticles) {
    test::AppFixture f;
    CountingSource cosmetic(99);
    f.app.SetCosmeticRandom(cosmetic);
    CountingSource rules(seed);
    Node root("root");
    auto& emitter = root.Create<ParticleEmitter>("Sparks", f.app.Cosmetic(), Sparks());
    emitter.emitting = withParticles;
    std::vector<int32_t> out;
    for (int frame = 0; frame < 120; ++frame) {
        AdvanceAnimations(root, 1.0f / 60.0f, f.app.Boundary());
        test::RecordingCanvas canvas;
        DrawTree(root, canvas);
        if (frame % 10 == 0) out.push_back(rules.Range(0, 1000));  // a rule draw between frames
    }
    EXPECT_EQ(rules.draws, static_cast<int>(out.size()));
    if (withParticles) {
        // Two seconds at ten a second make about twenty particles; each lives one second, so about
        // ten are left.
        EXPECT_GT(emitter.ParticleCount(), 5u);
        EXPECT_GE(cosmetic.draws, 20);  // the particles drew, from the cosmetic source alone
    }
    return out;
}

// A single particle draw taken from the rule source would shift all later rule values, and the two
// lists would differ.
TEST(ParticleEmitterTest, ParticlesDrawOnlyFromTheCosmeticSourceSoASeededRunsRuleDrawsAreUnchanged) {
    EXPECT_EQ(RuleDraws(7, true), RuleDraws(7, false));
}

TEST(ParticleEmitterTest, TheSameCosmeticSeedGivesTheSameParticles) {
    const auto run = [] {
        RandomSource cosmetic(5);
        ParticleLook look = Sparks();
        look.spread = 45.0f;
        look.speed = {50.0f, 150.0f};
        ParticleEmitter emitter("Sparks", cosmetic, look);
        emitter.Burst(8);
        Step(emitter, 0.1f);
        std::vector<float> xs;
        for (const auto& p : emitter.Particles()) xs.push_back(p.position.x);
        return xs;
    };
    // Compared exactly, not within a tolerance: the same seed and the same steps must repeat to
    // the last bit.
    EXPECT_EQ(run(), run());
}

TEST(ParticleEmitterTest, TheApplicationKeepsDrawingWhileParticlesLiveAndTicksThemWithItsFrames) {
    test::AppFixture f;
    RandomSource cosmetic(3);
    f.app.SetCosmeticRandom(cosmetic);
    auto& emitter = f.app.Overlay().Create<ParticleEmitter>("Flash", f.app.Cosmetic(), Sparks());
    f.Frames(1);
    // An emitter with no particles and emission off does not keep the application awake.
    EXPECT_FALSE(f.app.IsAnimating());
    emitter.Burst(5);
    EXPECT_TRUE(f.app.IsAnimating());
    // Half a second, short of the particles' one-second life; the 40 frames after it bring the
    // total to about 1.17 s.
    f.Frames(30);
    EXPECT_EQ(emitter.ParticleCount(), 5u);
    f.Frames(40);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    EXPECT_FALSE(f.app.IsAnimating());
}

}  // namespace
}  // namespace qb::ui
