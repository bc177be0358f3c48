#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/DamageForeseeData.h"
#include "battle/HeadlessBattlePresentation.h"
#include "battle/IBattleAnimeView.h"
#include "battle/IBattlePresentation.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "presentation/main/ScreenContext.h"
#include "presentation/panels/CombatantPanels.h"

namespace qb::presentation {

class WindowAnime;

// The camera's shake: the displacement grows with the square of the time passed, up to the magnitude,
// and snaps back at the end. Its draws come from the cosmetic source.
class CameraShake {
public:
    // Units of the canvas per unit of magnitude.
    static constexpr float UNITS_PER_MAGNITUDE = 120.0f;

    void Shake(float duration, float magnitude, ui::Vec2 rest);
    // The camera's place after dt more seconds.
    ui::Vec2 Advance(float dt, const ScreenContext& context);
    bool IsShaking() const { return shaking; }

private:
    bool shaking = false;
    float elapsed = 0.0f;
    float duration = 0.0f;
    float magnitude = 0.0f;
    ui::Vec2 rest;
};

// The drawn battle: the enemy picture with its cues, an effect for every battle motion, the floating
// words and numbers, the camera's shake and fall, the preview box of the fight button. It hears the
// controller (as a battle presentation) and the step sequencer (as its view) through the headless
// presentation of the one composition, and tells the sequencer when the thing its phase waits for has
// really ended on the screen.
class BattleScreen final : public IBattlePresentation, public IBattleAnimeView {
public:
    struct Parts {
        ui::Node& camera;       // everything that shakes and falls
        ui::Node& enemyHolder;  // the enemy picture's place in the view
        ui::Node& textLayer;    // floating texts above everything in the view
        ui::Node& previewBox;
        ui::Label& previewValue;
        ui::Image& previewImage;
        std::vector<ui::Node*> fadeOut;  // the screen parts that fade out on defeat
        std::vector<WindowAnime*> modalAnimes = {};  // the modal windows, which play at the battle's speed
    };

    BattleScreen(const ScreenContext& context, const Parts& parts, PlayerUI& player, EnemyUI& enemy);
    ~BattleScreen() override;

    // The headless presentation whose sequencer this screen paces; null detaches.
    void Drive(HeadlessBattlePresentation* presentation);
    // The presentation it drove has gone with its main scene: it is let go without being told.
    void Forget() { driver = nullptr; }
    // One drawn frame: effects, waits and the phase's end.
    void Update(float dt);
    // The sequencer is idle, or has shown the defeat's result.
    bool IsIdle() const;
    bool IsBusy() const { return !IsIdle(); }
    bool IsGameOverResultShown() const { return resultShown; }
    float Speed() const;

    const std::optional<DamageForeseeData>& FightPreview() const { return fightPreview; }
    const IBattlePresentation::Previews& SkillPreviews() const { return skillPreviews; }

    // --- IBattlePresentation
    void OnEnterBattle(const Enemy& enemy) override;
    void OnLeaveBattle() override;
    void OnBeginUpdateTurn(const DamageForeseeData&) override {}
    void OnBeginItemAnime(Defs::BATTLE_MOTION, bool) override {}
    void OnBeginPlayerDeadAnime() override {}
    void CallRegistEffect(BattleSide) override {}
    void SetHPDecrease(int32_t value) override;
    void SetSkillPreviews(const Previews& previews) override { skillPreviews = previews; }
    void ClearSkillPreviews() override { skillPreviews.clear(); }
    void SetForeseeData(const Previews& previews) override;
    void ClearForeseeData() override;
    void RefreshEffectIcons(const Character& character, BattleSide side) override;
    void SetRegistNextAttack(const Attack* attack) override;
    void ClearRegistNextAttack() override;
    void CreateImmortalEffect(bool) override {}
    void CreateReviveEffect(bool) override {}

    // --- IBattleAnimeView
    void ShowText(BattleText text, BattleSide over) override;
    void PlayEffect(BattleSide actor, BattleSide on, Defs::BATTLE_MOTION motion) override;
    void RemoveEffect(BattleSide actor) override;
    void PlayEnemyCue(EnemyCue cue) override;
    void PlayMotionSound(Defs::BATTLE_MOTION) override {}
    void PlayDodgeSound() override {}
    void PlayDefeatSound() override {}
    void ShakeCamera(float duration, float magnitude) override;
    void ClearComingDamageMarks() override;
    void Wait(float seconds) override;
    void StartDefeatScene() override;
    void ShowGameOverResult() override { resultShown = true; }

    // A floating text at a canvas point.
    void CreateTextEffect(const std::string& text, ui::Vec2 at, ui::Color color, float size);
    ui::Vec2 PlayerTextPosition() const;
    ui::Vec2 EnemyTextPosition() const;

private:
    struct RunningEffect {
        ui::NodeRef node;
        bool finished = false;
    };
    void BuildEffect(ui::Node& effect, Defs::BATTLE_MOTION motion);
    void AddParticle(ui::Node& effect, const std::string& sprite, ui::Color color, ui::Vec2 from, ui::Vec2 to,
                     float size, float start, float length, float spin);
    void NoticeHPChanges();
    bool EffectDone(BattleSide actor) const;

    const ScreenContext& context;
    Parts parts;
    PlayerUI& player;
    EnemyUI& enemyUI;
    ui::Image* enemyImage = nullptr;
    ui::Image* enemyOutline = nullptr;
    ui::Image* enemyAura = nullptr;
    HeadlessBattlePresentation* driver = nullptr;
    CameraShake shake;
    RunningEffect effects[2];
    std::optional<float> waitLeft;
    bool resultShown = false;
    std::optional<DamageForeseeData> fightPreview;
    IBattlePresentation::Previews skillPreviews;
    int32_t lastPlayerHP = -1;
    int32_t lastEnemyHP = -1;
    const Enemy* lastEnemy = nullptr;
    bool breathing = false;
    float breath = 0.0f;
};

}  // namespace qb::presentation
