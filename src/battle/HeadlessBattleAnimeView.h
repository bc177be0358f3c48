#pragma once

#include <string>
#include <vector>

#include "battle/IBattleAnimeView.h"
#include "flow/ISoundComponent.h"
#include "flow/ISoundEffectComponent.h"

namespace qb {

// A battle view that shows nothing and keeps a line for every request, in order, so that tests, the
// command line and bots can read what a player would have seen. Given a sound component, it also
// plays the battle's sounds there.
class HeadlessBattleAnimeView final : public IBattleAnimeView {
public:
    // Where the sounds go; without them nothing sounds.
    void SetSound(ISoundEffectComponent* effects, ISoundComponent* music) {
        soundEffects = effects;
        soundMusic = music;
    }
    void ShowText(BattleText text, BattleSide over) override;
    void PlayEffect(BattleSide actor, BattleSide on, Defs::BATTLE_MOTION motion) override;
    void RemoveEffect(BattleSide actor) override;
    void PlayEnemyCue(EnemyCue cue) override;
    void PlayMotionSound(Defs::BATTLE_MOTION motion) override;
    void PlayDodgeSound() override;
    void PlayDefeatSound() override;
    void ShakeCamera(float duration, float magnitude) override;
    void ClearComingDamageMarks() override;
    void Wait(float seconds) override;
    void StartDefeatScene() override;
    void ShowGameOverResult() override;

    // The screens that show the battle for real hear every request as well, after it is logged.
    void SetMirror(IBattleAnimeView* screens) { mirror = screens; }

    // Also lets the owner add lines of its own (the controller's calls) so one log shows both.
    void Note(std::string line) {
        if (keepLog) log.push_back(std::move(line));
    }
    const std::vector<std::string>& GetLog() const { return log; }
    void ClearLog() { log.clear(); }
    // Effect removals are frequent and rarely of interest; they are logged only when asked.
    // A bot that never reads the lines turns them off, and the requests then cost nothing.
    void SetKeepLog(bool value) { keepLog = value; }
    bool IsKeepingLog() const { return keepLog; }

private:
    std::vector<std::string> log;
    IBattleAnimeView* mirror = nullptr;
    bool keepLog = true;
    ISoundEffectComponent* soundEffects = nullptr;
    ISoundComponent* soundMusic = nullptr;
};

}  // namespace qb
