#include "battle/HeadlessBattleAnimeView.h"

#include <cstdio>

namespace qb {

namespace {
std::string Seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}
}  // namespace

void HeadlessBattleAnimeView::ShowText(BattleText text, BattleSide over) {
    if (!keepLog) return;
    Note("text " + std::string(ToString(text)) + " over " + std::string(ToString(over)));
}

void HeadlessBattleAnimeView::PlayEffect(BattleSide actor, BattleSide on, Defs::BATTLE_MOTION motion) {
    if (!keepLog) return;
    Note("effect " + std::string(Defs::ToString(motion)) + " by " + std::string(ToString(actor)) + " on " +
         std::string(ToString(on)));
}

// The end of an effect's animation shows nothing new; no line is kept for it.
void HeadlessBattleAnimeView::RemoveEffect(BattleSide) {}

void HeadlessBattleAnimeView::PlayEnemyCue(EnemyCue cue) {
    if (keepLog) Note("enemy cue " + std::string(ToString(cue)));
}

void HeadlessBattleAnimeView::PlayMotionSound(Defs::BATTLE_MOTION motion) {
    if (soundEffects) soundEffects->PlaySE(motion);
    if (keepLog) Note("sound " + std::string(Defs::ToString(motion)));
}

void HeadlessBattleAnimeView::PlayDodgeSound() {
    if (soundEffects) soundEffects->PlaySE(ISoundEffectComponent::SE::dodge);
    Note("sound dodge");
}

void HeadlessBattleAnimeView::PlayDefeatSound() {
    if (soundEffects) soundEffects->PlaySE(ISoundEffectComponent::SE::defeat);
    Note("sound defeat");
}

void HeadlessBattleAnimeView::ShakeCamera(float duration, float magnitude) {
    if (!keepLog) return;
    Note("shake " + Seconds(duration) + " " + Seconds(magnitude));
}

void HeadlessBattleAnimeView::ClearComingDamageMarks() { Note("clear coming damage"); }

void HeadlessBattleAnimeView::Wait(float seconds) {
    if (keepLog) Note("wait " + Seconds(seconds));
}

void HeadlessBattleAnimeView::StartDefeatScene() {
    if (soundMusic) soundMusic->PlayBGM(ISoundComponent::BGM::lose);
    Note("defeat scene");
}

void HeadlessBattleAnimeView::ShowGameOverResult() { Note("game over result"); }

}  // namespace qb
