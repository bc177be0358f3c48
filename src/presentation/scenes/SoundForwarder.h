#pragma once

#include "flow/ISoundComponent.h"
#include "flow/ISoundEffectComponent.h"
#include "presentation/sound/SoundManager.h"

namespace qb::presentation {

// The game's sound as the rules are given it before the sound manager exists: the manager needs the
// options of the session that the rules belong to. Until it is attached the effects are dropped and
// the last piece of music asked for (the title's) is kept, then started when the manager comes.
class SoundForwarder final : public ISoundComponent, public ISoundEffectComponent {
public:
    void Attach(SoundManager* manager) {
        target = manager;
        if (target && waiting != BGM::none) target->PlayBGM(waiting);
        waiting = BGM::none;
    }
    SoundManager* Target() const { return target; }

    void PlayBGM(BGM bgm) override {
        if (target) target->PlayBGM(bgm);
        else waiting = bgm;
    }
    void PlaySE(SE se) override {
        if (target) target->PlaySE(se);
    }
    void PlaySE(Defs::BATTLE_MOTION motion) override {
        if (target) target->PlaySE(motion);
    }

private:
    SoundManager* target = nullptr;
    BGM waiting = BGM::none;
};

}  // namespace qb::presentation
