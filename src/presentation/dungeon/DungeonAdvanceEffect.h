#pragma once

#include <functional>
#include <vector>

#include "dungeon/IDungeonAdvanceEffect.h"
#include "flow/ISoundEffectComponent.h"
#include "host/ui/Node.h"
#include "presentation/dungeon/CorridorView.h"

namespace qb::presentation {

// The walking animation of a move: the corridor's texture slides towards the viewer, slowing to a
// stop over the last fifth, and the view bobs twice per step. A move during the walk lengthens it,
// so quick moves keep the corridor sliding. With the option enableCameraMove at 0 nothing moves and
// no footsteps sound (the plates still advance: that is the rules').
class DungeonAdvanceEffect final : public IDungeonAdvanceEffect {
public:
    float scrollSpeed;
    float animeTimeMax;
    float cameraUpDownMax;
    float cameraBaseY;
    // The corridor surfaces whose texture scrolls, and the view that bobs.
    std::vector<CorridorSurface*> renderers;
    ui::Node* cameraObject = nullptr;

    struct Hooks {
        std::function<bool()> cameraMove;  // the option enableCameraMove is not 0
        ISoundEffectComponent* sound = nullptr;
    };
    explicit DungeonAdvanceEffect(Hooks hooks);

    void SetAnime() override;
    // The long walk into a new level: two steps.
    void SetAnimeLong();
    // One fixed-rate step of dt seconds.
    void FixedStep(float dt);

    bool IsWalking() const { return animeRemainTime > 0.0f; }
    float AnimeRemainTime() const { return animeRemainTime; }
    float AnimatingTime() const { return animatingTime; }
    // The view's height now (cameraBaseY at rest).
    float CameraY() const { return cameraY; }
    int32_t Footsteps() const { return footsteps; }

private:
    void PlayFootsteps();

    Hooks hooks;
    float animeRemainTime = 0.0f;
    float animatingTime = 0.0f;
    float cameraY;
    float cameraRestY = 0.0f;
    bool cameraRestKnown = false;
    int32_t footsteps = 0;
};

}  // namespace qb::presentation
