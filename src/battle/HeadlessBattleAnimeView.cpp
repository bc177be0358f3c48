/*
 * Passes battle view requests to an optional mirror, plays the sounds that belong to them and
 * notes them as lines of text. The mirror comes first, then the sound, then the log. Mirror and
 * sound components may each be null, and that step is then skipped. Turning the log off stops only
 * the lines, not the mirror or the sounds.
 */
#include "battle/HeadlessBattleAnimeView.h"

#include <cstdio>

namespace qb {

namespace {
// Gives one decimal, so 2 reads 2.0 and 1.5 reads 1.5; snprintf cuts longer text to fit the
// buffer.
std::string Seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}
}  // namespace

void HeadlessBattleAnimeView::ShowText(BattleText text, BattleSide over) {
    if (mirror) mirror->ShowText(text, over);
    // Note checks keepLog itself; returning here also saves building the strings for a line that
    // would be dropped.
    if (!keepLog) return;
    Note("text " + std::string(ToString(text)) + " over " + std::string(ToString(over)));
}

void HeadlessBattleAnimeView::PlayEffect(BattleSide actor, BattleSide on, Defs::BATTLE_MOTION motion) {
    if (mirror) mirror->PlayEffect(actor, on, motion);
    if (!keepLog) return;
    Note("effect " + std::string(Defs::ToString(motion)) + " by " + std::string(ToString(actor)) + " on " +
         std::string(ToString(on)));
}

// The end of an effect's animation shows nothing new; no line is kept for it.
void HeadlessBattleAnimeView::RemoveEffect(BattleSide actor) {
    if (mirror) mirror->RemoveEffect(actor);
}

void HeadlessBattleAnimeView::PlayEnemyCue(EnemyCue cue) {
    if (mirror) mirror->PlayEnemyCue(cue);
    if (keepLog) Note("enemy cue " + std::string(ToString(cue)));
}

void HeadlessBattleAnimeView::PlayMotionSound(Defs::BATTLE_MOTION motion) {
    if (mirror) mirror->PlayMotionSound(motion);
    if (soundEffects) soundEffects->PlaySE(motion);
    if (keepLog) Note("sound " + std::string(Defs::ToString(motion)));
}

void HeadlessBattleAnimeView::PlayDodgeSound() {
    if (mirror) mirror->PlayDodgeSound();
    if (soundEffects) soundEffects->PlaySE(ISoundEffectComponent::SE::dodge);
    // A fixed text costs little to build, so the keepLog test is left to Note.
    Note("sound dodge");
}

void HeadlessBattleAnimeView::PlayDefeatSound() {
    if (mirror) mirror->PlayDefeatSound();
    if (soundEffects) soundEffects->PlaySE(ISoundEffectComponent::SE::defeat);
    Note("sound defeat");
}

void HeadlessBattleAnimeView::ShakeCamera(float duration, float magnitude) {
    if (mirror) mirror->ShakeCamera(duration, magnitude);
    if (!keepLog) return;
    Note("shake " + Seconds(duration) + " " + Seconds(magnitude));
}

void HeadlessBattleAnimeView::ClearComingDamageMarks() {
    if (mirror) mirror->ClearComingDamageMarks();
    Note("clear coming damage");
}

void HeadlessBattleAnimeView::Wait(float seconds) {
    // This view does not pause by itself; the duration is only handed on and noted.
    if (mirror) mirror->Wait(seconds);
    if (keepLog) Note("wait " + Seconds(seconds));
}

void HeadlessBattleAnimeView::StartDefeatScene() {
    if (mirror) mirror->StartDefeatScene();
    // The defeat music goes to the music component, which is checked apart from the effects one
    // because either can be set without the other.
    if (soundMusic) soundMusic->PlayBGM(ISoundComponent::BGM::lose);
    Note("defeat scene");
}

void HeadlessBattleAnimeView::ShowGameOverResult() {
    if (mirror) mirror->ShowGameOverResult();
    Note("game over result");
}

}  // namespace qb
