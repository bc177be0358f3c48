#include "presentation/dungeon/DungeonAdvanceEffect.h"

#include <cmath>
#include <numbers>

#include "presentation/dungeon/DungeonLayout.h"

namespace qb::presentation {

namespace L = dungeon_layout;

DungeonAdvanceEffect::DungeonAdvanceEffect(Hooks effectHooks)
    : scrollSpeed(L::SCROLL_SPEED),
      animeTimeMax(L::ANIME_TIME_MAX),
      cameraUpDownMax(L::CAMERA_UP_DOWN_MAX),
      cameraBaseY(L::CAMERA_BASE_Y),
      hooks(std::move(effectHooks)),
      cameraY(L::CAMERA_BASE_Y) {}

void DungeonAdvanceEffect::PlayFootsteps() {
    ++footsteps;
    if (hooks.sound) hooks.sound->PlaySE(ISoundEffectComponent::SE::footsteps);
}

void DungeonAdvanceEffect::SetAnime() {
    if (hooks.cameraMove && !hooks.cameraMove()) return;
    if (animeRemainTime <= 0.01f)
        animeRemainTime = animeTimeMax;
    else if (animeRemainTime < 1.0f)
        animeRemainTime += animeTimeMax;
    PlayFootsteps();
}

void DungeonAdvanceEffect::SetAnimeLong() {
    if (hooks.cameraMove && !hooks.cameraMove()) return;
    animeRemainTime = 2.0f * animeTimeMax;
    PlayFootsteps();
}

void DungeonAdvanceEffect::FixedStep(float dt) {
    if (cameraObject && !cameraRestKnown) {
        cameraRestY = cameraObject->position.y;
        cameraRestKnown = true;
    }
    if (animeRemainTime <= 0.0f) return;
    const float lastFifth = animeTimeMax / 5.0f;
    const float speed = animeRemainTime < lastFifth ? animeRemainTime * scrollSpeed / lastFifth : scrollSpeed;
    if (!renderers.empty()) {
        // Every surface takes the first one's offset, moved on: the corridor slides towards the viewer.
        const float offset = renderers.front()->scroll + speed * dt;
        for (CorridorSurface* plane : renderers) plane->scroll = std::fmod(offset, 64.0f);
    }
    cameraY = cameraBaseY + cameraUpDownMax * std::sin(animatingTime / animeTimeMax * 4.0f * std::numbers::pi_v<float>);
    animeRemainTime -= dt;
    animatingTime += dt;
    if (animeRemainTime <= 0.0f) {
        animeRemainTime = 0.0f;
        cameraY = cameraBaseY;
        animatingTime = 0.0f;
    }
    // The view rises as its height grows: up the screen, by whole units, so what moves with it is
    // the same picture a few units away (kept pictures are copied, not drawn again).
    if (cameraObject) cameraObject->position.y = cameraRestY - std::round((cameraY - cameraBaseY) * L::CAMERA_UNITS);
}

}  // namespace qb::presentation
