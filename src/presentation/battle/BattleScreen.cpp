/*
 * Draws a battle and reports back when a shown step is over. Requests from outside start effects,
 * enemy cues, texts and waits; Update then looks at the driver's current phase, checks whether the
 * animation or wait belonging to it has ended, and hands the awaited step to StepFinished. HP
 * numbers take another path: Update compares the current values with those it saw last. Effects
 * live in one slot per acting side, filled by PlayEffect and checked by EffectDone. Drive connects
 * the driver and has to be called before phases can advance.
 */
#include "presentation/battle/BattleScreen.h"

#include <cmath>

#include "battle/Enemy.h"
#include "host/ui/Animation.h"
#include "host/ui/Animator.h"
#include "player/Player.h"
#include "presentation/Theme.h"
#include "presentation/draw/Shapes.h"
#include "presentation/shared/Windows.h"
#include "presentation/main/MainSceneLayout.h"
#include "presentation/shared/SpriteManager.h"

namespace qb::presentation {

namespace {

using ui::Animation;
using ui::Ease;
using ui::Tween;
using ui::Vec2;

// These names tie the animations added in the constructor to the calls that play them. Update also
// compares STATE_ENEMY_DEAD and STATE_CAMERA_DIE with the animator's current name to recognise the
// end of a phase.
constexpr const char* CUE_DAMAGE = "Damage";
constexpr const char* CUE_ATTACK_BEGIN = "AttackBegin";
constexpr const char* CUE_ATTACK_END = "AttackEnd";
constexpr const char* STATE_ENEMY_DEAD = "EnemyDead";
constexpr const char* CUE_ENTER = "Enter";
constexpr const char* STATE_CAMERA_DIE = "CameraDie";
constexpr const char* CUE_FADE_OUT = "FadeOut";
// PlayEffect adds its animation under the literal "Play" and starts it through this constant, so
// the two texts must stay equal.
constexpr const char* EFFECT_PLAY = "Play";
// A soft round light (data/sprites): drawn as one picture, far cheaper than rings of triangles.
constexpr const char* GLOW_SPRITE = "glow-soft";

// Index into effects. Update reads slot 0 directly as the player's, so this order must not change
// alone.
size_t Side(BattleSide side) { return side == BattleSide::Player ? 0 : 1; }

ui::Color WithA(ui::Color c, uint8_t a) { return {c.r, c.g, c.b, a}; }

struct MotionLook {
    const char* sprite;
    ui::Color color;
};

// Picture and colour of a motion. `none` leaves the switch and gets an empty sprite name;
// BuildEffect returns before using it.
MotionLook LookOf(Defs::BATTLE_MOTION motion) {
    switch (motion) {
        case Defs::BATTLE_MOTION::slash: return {"claw-slashes", theme::TEXT};
        case Defs::BATTLE_MOTION::buff: return {"upgrade", theme::GOLD};
        case Defs::BATTLE_MOTION::debuff: return {"broken-shield", theme::CURSE};
        case Defs::BATTLE_MOTION::heal: return {"heart-plus", theme::HEAL};
        case Defs::BATTLE_MOTION::poison_attack: return {"poison-bottle", theme::POISON};
        case Defs::BATTLE_MOTION::poison_buff: return {"drop", theme::POISON};
        case Defs::BATTLE_MOTION::fire: return {"flame", theme::FIRE};
        case Defs::BATTLE_MOTION::ice: return {"snowflake-1", theme::ICE};
        case Defs::BATTLE_MOTION::thunder: return {"lightning-trio", theme::THUNDER};
        case Defs::BATTLE_MOTION::curse: return {"cursed-star", theme::CURSE};
        case Defs::BATTLE_MOTION::blow: return {"punch-blast", theme::GOLD};
        case Defs::BATTLE_MOTION::ult: return {"sparkles", ui::Color::White()};
        case Defs::BATTLE_MOTION::none: break;
    }
    return {"", theme::TEXT};
}

}  // namespace

// ---------------------------------------------------------------- CameraShake

void CameraShake::Shake(float shakeDuration, float shakeMagnitude, ui::Vec2 restPosition) {
    // A shake requested during another one restarts the time but keeps the first rest position, so
    // the view still settles where it belongs and not at a shaken offset.
    if (!shaking) rest = restPosition;
    shaking = true;
    elapsed = 0.0f;
    duration = shakeDuration;
    magnitude = shakeMagnitude;
}

ui::Vec2 CameraShake::Advance(float dt, const ScreenContext& context) {
    if (!shaking) return rest;
    elapsed += dt;
    // Tested before the division below, so a duration of 0 ends at the rest position instead of
    // dividing by 0.
    if (elapsed >= duration) {
        shaking = false;
        return rest;
    }
    const float p = elapsed / duration;
    // The strength grows with the square of the elapsed share: a quarter of the full value at half
    // time, 0.81 of it at p = 0.9, and then the view drops back to rest.
    const float m = magnitude * UNITS_PER_MAGNITUDE * p * p;
    const float r1 = context.CosmeticSigned();
    const float r2 = context.CosmeticSigned();
    // Whole units: the view moves as it is, and where the canvas keeps its pictures they stay the same.
    return {rest.x + std::round(r1 * m), rest.y + std::round(r2 * m)};
}

// ---------------------------------------------------------------- BattleScreen

BattleScreen::BattleScreen(const ScreenContext& screenContext, const Parts& screenParts, PlayerUI& playerPanel,
                           EnemyUI& enemyPanel)
    : context(screenContext), parts(screenParts), player(playerPanel), enemyUI(enemyPanel) {
    // The children are created from back to front: shadow, aura, outline, picture.
    ui::Node& holder = parts.enemyHolder;
    // A soft shadow on the floor, the aura of rare enemies, and the picture that breathes.
    auto& shadow = holder.Create<ui::Image>("EnemyShadow", GLOW_SPRITE);
    shadow.preserveAspect = false;
    shadow.position = {0, layout::ENEMY_SIZE * 0.45f};
    shadow.size = {layout::ENEMY_SIZE * 1.1f, 90};
    shadow.color = {0, 0, 0, 230};
    auto& aura = holder.Create<ui::Image>("EnemyAura", GLOW_SPRITE);
    aura.size = {layout::ENEMY_SIZE * 1.4f, layout::ENEMY_SIZE * 1.4f};
    aura.visible = false;
    enemyAura = &aura;
    // A dark copy under the picture, offset downwards, grounds the silhouette.
    enemyOutline = &holder.Create<ui::Image>("EnemyOutline");
    enemyOutline->size = {layout::ENEMY_SIZE, layout::ENEMY_SIZE};
    enemyOutline->color = {6, 5, 10, 200};
    enemyOutline->visible = false;
    enemyImage = &holder.Create<ui::Image>("EnemyImage");
    enemyImage->size = {layout::ENEMY_SIZE, layout::ENEMY_SIZE};
    // The cues move between absolute positions built around the holder's present place. The holder
    // must therefore stand in its final position before this constructor runs; a later move would
    // be undone by the next cue.
    const Vec2 home = holder.position;
    const float cue = theme::ENEMY_CUE_SECONDS;
    holder.Animation().Add(Animation{CUE_ENTER,
                                     {Tween::Fade(0, 1, 0, 0.3f), Tween::Move(home + Vec2{0, -40}, home, 0, 0.3f, Ease::OutBack)}});
    // With a cue of 0.3 s the holder swings from 18 units left to 14 right in 0.09 s and settles
    // in the remaining 0.21 s. The fade from 1 to 1 restores full opacity if this cue cuts the
    // enter fade short.
    holder.Animation().Add(Animation{CUE_DAMAGE,
                                     {Tween::Move(home + Vec2{-18, 0}, home + Vec2{14, 0}, 0, cue * 0.3f),
                                      Tween::Move(home + Vec2{14, 0}, home, cue * 0.3f, cue * 0.7f, Ease::OutQuad),
                                      Tween::Fade(1, 1, 0, 0.01f)}});
    // Ends 70 units below home. CUE_ATTACK_END starts from that same point, so the two offsets
    // have to be changed together or the enemy jumps.
    holder.Animation().Add(Animation{CUE_ATTACK_BEGIN,
                                     {Tween::Move(home, home + Vec2{0, 70}, 0, cue, Ease::OutBack), Tween::Fade(1, 1, 0, 0.01f)}});
    holder.Animation().Add(Animation{CUE_ATTACK_END,
                                     {Tween::Move(home + Vec2{0, 70}, home, 0, cue, Ease::InOutQuad)}});
    const float dead = theme::ENEMY_DEAD_SECONDS;
    // Over 0.55 s the enemy sinks 40 units; the fade starts at 0.165 s and lasts 0.385 s, so both
    // tweens end together. Update waits for this end before the dying phase can finish.
    holder.Animation().Add(Animation{STATE_ENEMY_DEAD,
                                     {Tween::Move(home, home + Vec2{0, 40}, 0, dead, Ease::InQuad),
                                      Tween::Fade(1, 0, dead * 0.3f, dead * 0.7f)}});
    holder.visible = false;

    // Tilts and lowers the whole view. The gameover phase is reported as ended when this animation
    // has stopped.
    parts.camera.Animation().Add(Animation{STATE_CAMERA_DIE,
                                           {Tween::Turn(0, -9, 0, theme::CAMERA_FALL_SECONDS, Ease::InQuad),
                                            Tween::Move({0, 0}, {0, 140}, 0, theme::CAMERA_FALL_SECONDS, Ease::InQuad)}});
    // StartDefeatScene plays the fade by name on this same list, so each part needs its own copy.
    for (ui::Node* part : parts.fadeOut)
        part->Animation().Add(Animation{CUE_FADE_OUT, {Tween::Fade(1, 0, 0, theme::FADE_OUT_SECONDS)}});
    parts.previewBox.visible = false;
}

// Detaches the driver, which would otherwise keep pointers to a destroyed screen. The driver must
// still exist at this moment, or have been released earlier with Drive(nullptr).
BattleScreen::~BattleScreen() { Drive(nullptr); }

void BattleScreen::Drive(HeadlessBattlePresentation* presentation) {
    // The previous driver is released first. Passing the same one again skips this and simply
    // registers the screen anew; passing null leaves the screen without a driver.
    if (driver && driver != presentation) driver->SetShownBy(nullptr, nullptr);
    driver = presentation;
    if (driver) driver->SetShownBy(this, this);
}

// The factor is read when an animation is set up, so switching the option affects the ones started
// afterwards. At 3 an effect of 0.45 s takes 0.15 s.
float BattleScreen::Speed() const {
    return context.Option(GameEnvironment::EnvID::enableBattleAnimeAccel) ? 3.0f : 1.0f;
}

// True without a driver, between steps, and in the gameover phase once resultShown is set.
bool BattleScreen::IsIdle() const {
    if (!driver) return true;
    const BattleUIAnime::Phase phase = driver->GetAnime().GetPhase();
    return phase == BattleUIAnime::Phase::none || (phase == BattleUIAnime::Phase::gameover && resultShown);
}

// A missing node counts as done. A phase whose effect was removed, or was never started, therefore
// moves on instead of waiting forever.
bool BattleScreen::EffectDone(BattleSide actor) const {
    const RunningEffect& e = effects[Side(actor)];
    return e.finished || e.node.Get() == nullptr;
}

void BattleScreen::Update(float dt) {
    // On the frame the shake ends Advance returns the rest position, so the camera is put back
    // before this line stops writing to it.
    if (shake.IsShaking()) parts.camera.position = shake.Advance(dt, context);
    // The enemy breathes slowly in the frames that are drawn anyway; it does not keep the screen
    // drawing by itself while the player thinks.
    breath = breathing ? std::fmod(breath + dt, theme::BREATH_SECONDS) : 0.0f;
    // A bob, not a stretch: a picture keeps its size, so it is not rasterized again every frame.
    const float b = std::sin(breath / theme::BREATH_SECONDS * 6.2831853f) * 5.0f;
    // Outline and picture share the offset so that they stay aligned. At 0.6 s of the 2.4 s breath
    // the sine is 1 and both stand 5 units from the middle; when breathing is off, breath is 0 and
    // so is the offset.
    for (ui::Image* part : {enemyOutline, enemyImage}) part->position = {0.0f, b};
    // Comes before the driver check, so HP numbers appear even when no driver is connected.
    NoticeHPChanges();
    if (!driver) return;
    using Phase = BattleUIAnime::Phase;
    const Phase phase = driver->GetAnime().GetPhase();
    bool ended = false;
    switch (phase) {
        case Phase::none: break;
        // Both phases watch the player's slot, so an item's effect has to be started with the
        // player as actor.
        case Phase::ally_attacking:
        case Phase::item_anime: ended = EffectDone(BattleSide::Player); break;
        case Phase::waiting:
            // If Wait was not called, the phase ends in this same frame.
            if (waitLeft) {
                *waitLeft -= dt;
                ended = *waitLeft <= 0.0f;
            } else {
                ended = true;
            }
            break;
        case Phase::enemy_attacking: ended = EffectDone(BattleSide::Enemy); break;
        // With neither effect present the enemy's empty slot is asked, which counts as done, so
        // the phase ends at once.
        case Phase::slip_damage:
            // The player's slip-damage effect if there is one, else the enemy's.
            ended = EffectDone(effects[0].node.Get() ? BattleSide::Player : BattleSide::Enemy);
            break;
        // The name is compared because another cue that has stopped, such as a damage swing, would
        // otherwise pass for the finished death.
        case Phase::enemy_dying: {
            const ui::Animator* a = parts.enemyHolder.AnimationIfAny();
            ended = a && a->CurrentName() == STATE_ENEMY_DEAD && !a->IsPlaying();
            break;
        }
        // While resultShown is set the phase is not reported as ended again.
        case Phase::gameover: {
            const ui::Animator* a = parts.camera.AnimationIfAny();
            ended = !resultShown && a && a->CurrentName() == STATE_CAMERA_DIE && !a->IsPlaying();
            break;
        }
    }
    if (ended) {
        // Cleared before StepFinished, so that a new Wait requested during that call is not wiped
        // out.
        if (phase == Phase::waiting) waitLeft.reset();
        // The animation checked above is the one this phase waits for.
        if (const auto step = driver->GetAnime().Awaited()) driver->StepFinished(*step);
    }
}

// Finds HP changes by comparison instead of being told about them, so several changes between two
// calls appear as one number: a loss of 10 and a gain of 4 give "-6".
void BattleScreen::NoticeHPChanges() {
    HeadlessGame::MainScene* main = context.Main();
    if (!main) return;
    const int32_t hp = main->managers.GetPlayer().GetHP();
    // While lastPlayerHP is negative there is nothing to compare with, and the reading just
    // becomes the starting value. The plus sign is added by hand because to_string writes only the
    // minus.
    if (lastPlayerHP >= 0 && hp != lastPlayerHP) {
        const int32_t change = hp - lastPlayerHP;
        CreateTextEffect((change > 0 ? "+" : "") + std::to_string(change), PlayerTextPosition() + Vec2{170, 0},
                         change > 0 ? theme::HEAL : theme::LIGHT_RED, theme::TEXT_FLOAT);
    }
    lastPlayerHP = hp;
    const Enemy* enemy = main->managers.GetBattleManager().GetEnemy().get();
    const int32_t enemyHp = enemy ? enemy->GetHP() : -1;
    // The enemy must be the same object as last time; otherwise the difference between the HP of
    // two enemies would float up as damage or healing.
    if (enemy && enemy == lastEnemy && lastEnemyHP >= 0 && enemyHp != lastEnemyHP) {
        const int32_t change = enemyHp - lastEnemyHP;
        CreateTextEffect((change > 0 ? "+" : "") + std::to_string(change), EnemyTextPosition() + Vec2{150, -60},
                         change > 0 ? theme::HEAL : ui::Color::White(), theme::TEXT_FLOAT + 8);
    }
    lastEnemy = enemy;
    lastEnemyHP = enemyHp;
}

// ---------------------------------------------------------------- the controller's requests

void BattleScreen::OnEnterBattle(const Enemy& enemy) {
    enemyUI.SetCharacter(&enemy);
    // Windows take over the battle speed here, so a changed option reaches them with the next
    // battle.
    for (WindowAnime* window : parts.modalAnimes) window->SetSpeed(Speed());
    enemyImage->sprite = enemy.GetSprite();
    // Rare and special enemies have an aura that ordinary ones lack.
    const bool rare = enemy.GetRarity() == Defs::RARITY::Rare || enemy.GetRarity() == Defs::RARITY::Special;
    enemyAura->visible = rare;
    enemyAura->color = enemy.GetRarity() == Defs::RARITY::Special ? WithA(theme::CURSE, 140) : WithA(theme::GOLD, 110);
    enemyImage->color = SpriteManager::EnemyHue(enemy.GetSprite());
    enemyOutline->sprite = enemy.GetSprite();
    parts.enemyHolder.visible = true;
    // The death animation leaves the holder at opacity 0, so it is made opaque again for the next
    // enemy.
    parts.enemyHolder.opacity = 1.0f;
    parts.enemyHolder.Animation().Play(CUE_ENTER);
    breathing = true;
    // Noting enemy and HP now means that damage dealt before the next Update is still shown as a
    // number.
    lastEnemy = &enemy;
    lastEnemyHP = enemy.GetHP();
}

// Lets go of what belongs to the finished battle: the enemy shown in its panel, the previews and
// the announced attack. Clearing lastEnemy makes the next HP comparison start afresh, even though
// lastEnemyHP keeps its value.
void BattleScreen::OnLeaveBattle() {
    enemyUI.SetCharacter(nullptr);
    parts.enemyHolder.visible = false;
    breathing = false;
    ClearForeseeData();
    skillPreviews.clear();
    player.Regist().ClearNextAttack();
    lastEnemy = nullptr;
}

void BattleScreen::SetHPDecrease(int32_t value) { player.SetHPDecrease(value); }

// The box shows the entry with key 0. If the map lacks it, the old preview is cleared, so no
// outdated number stays on screen.
void BattleScreen::SetForeseeData(const Previews& previews) {
    const auto normal = previews.find(0);
    if (normal == previews.end()) {
        ClearForeseeData();
        return;
    }
    fightPreview = normal->second;
    parts.previewBox.visible = true;
    parts.previewValue.text = std::to_string(normal->second.damageAmount);
    // Picture 6 (lethal) or 5 (damage); the lethal one also reads in red, and its icon tells it apart.
    const bool lethal = normal->second.lethal;
    parts.previewImage.sprite = SpriteManager::GetSprite(lethal ? SpriteManager::Sprites::ICON_LETHAL
                                                                : SpriteManager::Sprites::ICON_DAMAGE);
    parts.previewImage.color = lethal ? theme::LIGHT_RED : theme::TEXT;
    parts.previewValue.color = lethal ? theme::LIGHT_RED : theme::TEXT;
}

void BattleScreen::ClearForeseeData() {
    fightPreview.reset();
    parts.previewBox.visible = false;
}

void BattleScreen::RefreshEffectIcons(const Character& character, BattleSide side) {
    if (side == BattleSide::Player) {
        player.Icons().OnDataChange(character);
    } else {
        enemyUI.Icons().OnDataChange(character);
    }
}

void BattleScreen::SetRegistNextAttack(const Attack* attack) { player.Regist().SetNextAttack(attack); }

void BattleScreen::ClearRegistNextAttack() { player.Regist().ClearNextAttack(); }

// ---------------------------------------------------------------- the sequencer's requests

ui::Vec2 BattleScreen::PlayerTextPosition() const {
    const ui::Rect r = layout::PLAYER_PANEL;
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f - 30.0f};
}

// Y grows downwards, so this point lies 30 units below the enemy's centre, while the player's text
// point lies 30 above the middle of its panel.
ui::Vec2 BattleScreen::EnemyTextPosition() const {
    return {layout::ENEMY_CENTRE.x, layout::ENEMY_CENTRE.y + 30.0f};
}

// Builds a floating text as its own node with outline copies and a label, so that one animation
// moves and fades them together. The node belongs to the text layer and nothing waits for it.
void BattleScreen::CreateTextEffect(const std::string& text, ui::Vec2 at, ui::Color color, float size) {
    auto& effect = parts.textLayer.Create<ui::Node>("TextEffect");
    // Anchored to the layer's corner, because `at` is given in canvas coordinates.
    effect.anchor = {0, 0};
    effect.size = {420, size * 1.6f};
    effect.position = at;
    // A dark outline, made of the same text drawn around it, keeps the words readable over pictures.
    const Vec2 offsets[] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {2, 3}};
    for (const Vec2 o : offsets) {
        auto& outline = effect.Create<ui::Label>("Outline", text);
        outline.fillParent = true;
        outline.position = o;
        outline.style.size = size;
        outline.style.wrap = false;
        outline.style.font = "bold";
        outline.color = {8, 6, 10, 230};
    }
    // Created after the outline copies so that the coloured text lies over them.
    auto& label = effect.Create<ui::Label>("Text", text);
    label.fillParent = true;
    label.style.size = size;
    label.style.wrap = false;
    label.style.font = "bold";
    label.color = color;
    const float len = theme::TEXT_FLOAT_SECONDS;
    // Rises 70 units over 0.7 s and stays fully visible until 0.455 s, then fades during the last
    // 0.245 s.
    effect.Animation().Add(Animation{"Float",
                                     {Tween::Move(at, at + Vec2{0, -70}, 0, len, Ease::OutQuad),
                                      Tween::Fade(1, 0, len * 0.65f, len * 0.35f)}});
    // The callback holds a NodeRef instead of a plain pointer, so it finds null if the text was
    // destroyed by other means first.
    ui::NodeRef ref(&effect);
    effect.Animation().SetSpeed(Speed());
    // The text removes itself once its own animation has finished.
    effect.Animation().Play("Float", [ref] {
        if (ui::Node* n = ref.Get()) n->Destroy();
    });
}

void BattleScreen::ShowText(BattleText text, BattleSide over) {
    HeadlessGame::MainScene* main = context.Main();
    if (!main) return;
    const GameString& s = main->managers.GetGameString();
    const std::string* words = nullptr;
    ui::Color color = theme::TEXT;
    // Each case must set words, because it is dereferenced after the switch; a new BattleText
    // value needs its own case here.
    switch (text) {
        case BattleText::Dodge: words = &s.TF_DODGE(); color = theme::LIGHT_BLUE; break;
        case BattleText::Unmovable: words = &s.TF_UNMOVABLE(); color = theme::TEXT_DIM; break;
        case BattleText::Resist: words = &s.TF_RESIST(); color = theme::REGIST_GREEN; break;
        case BattleText::Block: words = &s.TF_BLOCK(); color = theme::LIGHT_BLUE; break;
        case BattleText::Revive: words = &s.TF_REVIVE(); color = theme::GOLD; break;
        case BattleText::Immortal: words = &s.TF_IMMORTAL(); color = theme::GOLD; break;
    }
    const ui::Vec2 at = over == BattleSide::Player ? PlayerTextPosition() : EnemyTextPosition();
    CreateTextEffect(*words, at, color, theme::TEXT_FLOAT);
}

void BattleScreen::AddParticle(ui::Node& effect, const std::string& sprite, ui::Color color, ui::Vec2 from, ui::Vec2 to,
                               float particleSize, float start, float length, float /*spin*/) {
    // Particles fly and fade upright: a turned picture is drawn as textured triangles, which the
    // software renderer fills far more slowly than an upright copy.
    auto& p = effect.Create<ui::Image>("Particle", sprite);
    p.size = {particleSize, particleSize};
    p.color = color;
    p.position = from;
    // Hidden until its start time: the first fade holds 0 for `start` seconds. The picture then
    // appears during the first fifth of `length` and fades during the last 40 percent.
    p.opacity = 0.0f;
    p.Animation().Add(Animation{"Fly",
                                {Tween::Fade(0, 0, 0, start), Tween::Fade(0, 1, start, length * 0.2f),
                                 Tween::Move(from, to, start, length, Ease::OutQuad),
                                 Tween::Fade(1, 0, start + length * 0.6f, length * 0.4f)}});
    p.Animation().SetSpeed(Speed());
    p.Animation().Play("Fly");
}

void BattleScreen::BuildEffect(ui::Node& effect, Defs::BATTLE_MOTION motion) {
    const MotionLook look = LookOf(motion);
    const float len = theme::EFFECT_SECONDS;
    const auto rnd = [this] { return context.CosmeticSigned(); };
    using M = Defs::BATTLE_MOTION;
    // The effect node stays empty here, but PlayEffect still gives it a short time line, so the
    // waiting phase ends normally.
    if (motion == M::none) return;
    // A glow of the motion's colour behind every effect.
    auto& glow = effect.Create<ui::Image>("EffectGlow", GLOW_SPRITE);
    glow.size = {250, 250};
    glow.color = WithA(look.color, 200);
    glow.opacity = 0.0f;
    glow.Animation().Add(Animation{"Pulse", {Tween::Fade(0, 1, 0, len * 0.2f), Tween::Fade(1, 0, len * 0.45f, len * 0.55f)}});
    glow.Animation().SetSpeed(Speed());
    glow.Animation().Play("Pulse");
    switch (motion) {
        case M::slash: {
            // Two crossing blade arcs and streaks.
            for (int32_t i = 0; i < 2; ++i) {
                auto& arc = effect.Create<Arc>("Slash");
                arc.size = {300, 300};
                arc.color = {255, 250, 240, 255};
                arc.thickness = 22;
                arc.startAngle = i == 0 ? 200.0f : 240.0f;
                arc.rotation = i == 0 ? 0.0f : 90.0f;
                arc.opacity = 0.0f;
                // The second arc begins a quarter of the effect later, at 0.1125 s, and is turned
                // by 90, which makes the strokes cross. Each turns from 40 before its rotation to
                // 30 past it.
                const float start = static_cast<float>(i) * len * 0.25f;
                arc.Animation().Add(Animation{"Swing",
                                              {Tween::Fade(0, 1, start, 0.02f),
                                               Tween::Turn(arc.rotation - 40, arc.rotation + 30, start, len * 0.5f, Ease::OutQuad),
                                               Tween::Fade(1, 0, start + len * 0.3f, len * 0.3f)}});
                arc.Animation().SetSpeed(Speed());
                arc.Animation().Play("Swing");
            }
            break;
        }
        case M::blow:
        case M::ult: {
            const int32_t count = motion == M::ult ? 12 : 7;
            for (int32_t i = 0; i < count; ++i) {
                // Spreads the pieces evenly around the circle with a little random shift: 12
                // pieces stand 30 degrees apart, before a shift scaled by 0.3 radians.
                const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count) + rnd() * 0.3f;
                AddParticle(effect, motion == M::ult ? "sparkles" : "spiky-explosion", motion == M::ult ? theme::GOLD : look.color,
                            {0, 0}, {std::cos(a) * 170, std::sin(a) * 170}, 54, 0.0f, len, rnd() * 90);
            }
            // One large picture stays in the centre while the small ones fly outwards.
            AddParticle(effect, look.sprite, ui::Color::White(), {0, 0}, {0, 0}, motion == M::ult ? 220.0f : 170.0f, 0.0f,
                        len * 0.8f, 0);
            break;
        }
        case M::buff:
        case M::heal: {
            // Rising.
            for (int32_t i = 0; i < 7; ++i) {
                // The pieces start one after another, 0.45 * 0.06 = 0.027 s apart, so the last of
                // the seven sets off at 0.162 s.
                const float x = rnd() * 150;
                AddParticle(effect, look.sprite, look.color, {x, 70 + rnd() * 20}, {x + rnd() * 20, -110 + rnd() * 30}, 46,
                            static_cast<float>(i) * len * 0.06f, len * 0.7f, 0);
            }
            break;
        }
        case M::debuff: {
            // Falling.
            for (int32_t i = 0; i < 7; ++i) {
                // The same staggering as for rising pieces, but the path leads from above the
                // centre to below it.
                const float x = rnd() * 150;
                AddParticle(effect, look.sprite, look.color, {x, -110 + rnd() * 20}, {x + rnd() * 20, 80 + rnd() * 20}, 44,
                            static_cast<float>(i) * len * 0.06f, len * 0.7f, 0);
            }
            break;
        }
        case M::poison_attack:
        case M::poison_buff: {
            for (int32_t i = 0; i < 8; ++i) {
                // Both poison motions look alike: drops and bottles alternate, whatever sprite
                // LookOf names for the motion.
                const float x = rnd() * 140;
                AddParticle(effect, i % 2 == 0 ? "drop" : "poison-bottle", theme::POISON, {x, 40 + rnd() * 30},
                            {x + rnd() * 30, -70 + rnd() * 30}, 38, static_cast<float>(i) * len * 0.05f, len * 0.75f, rnd() * 40);
            }
            break;
        }
        case M::fire:
        case M::ice:
        case M::thunder:
        case M::curse: {
            // The element's icon bursts out from the centre, and a big one flashes over it.
            for (int32_t i = 0; i < 8; ++i) {
                const float a = 6.2831853f * static_cast<float>(i) / 8.0f + rnd() * 0.4f;
                const float r = 110 + rnd() * 30;
                // Flames go upwards: the negated absolute sine and the extra -40 keep each target
                // above the centre, and 0.7 narrows the spread. The other elements fly out in all
                // directions.
                const Vec2 to = motion == M::fire ? Vec2{std::cos(a) * r * 0.7f, -std::fabs(std::sin(a)) * r - 40}
                                                  : Vec2{std::cos(a) * r, std::sin(a) * r};
                AddParticle(effect, look.sprite, look.color, {rnd() * 30, rnd() * 30}, to, 50, static_cast<float>(i) * 0.02f,
                            len * 0.8f, motion == M::curse ? 180.0f : rnd() * 60);
            }
            // The big thunder picture strikes 30 units downwards; the others stay in place.
            AddParticle(effect, look.sprite, WithA(look.color, 255), {0, 0}, {0, motion == M::thunder ? 30.0f : 0.0f}, 190, 0,
                        len * 0.6f, 0);
            break;
        }
        case M::none: break;
    }
}

// `on` decides where the effect is drawn, while `actor` decides which slot holds it. Update waits
// on the actor's slot, so swapping the two would let a phase end too early or on the wrong effect.
void BattleScreen::PlayEffect(BattleSide actor, BattleSide on, Defs::BATTLE_MOTION motion) {
    // A side has one effect at a time; the old node is destroyed before its slot is reused.
    RemoveEffect(actor);
    // The effect is a child of its target: the player panel or the enemy picture.
    ui::Node& target = on == BattleSide::Player ? player.Root() : parts.enemyHolder;
    auto& effect = target.Create<ui::Node>("ActionEffect");
    effect.drawOrder = 10;
    effect.size = {10, 10};
    effect.anchor = {0.5f, 0.5f};
    BuildEffect(effect, motion);
    // The effect's own time line: its end is the end the sequencer waits for.
    effect.Animation().Add(Animation{"Play", {Tween::Fade(1, 1, 0, motion == Defs::BATTLE_MOTION::none ? 0.15f : theme::EFFECT_SECONDS)}});
    effect.Animation().SetSpeed(Speed());
    const size_t side = Side(actor);
    // Stored before Play, so the callback finds this effect in the slot when the animation ends.
    effects[side] = RunningEffect{ui::NodeRef(&effect), false};
    effect.Animation().Play(EFFECT_PLAY, [this, side, ref = ui::NodeRef(&effect)] {
        // The nodes are compared so that a late callback of a replaced effect does not mark its
        // successor as finished.
        if (effects[side].node.Get() == ref.Get()) effects[side].finished = true;
    });
}

// Destroys the node if it still exists and leaves an empty slot, which EffectDone reports as done.
void BattleScreen::RemoveEffect(BattleSide actor) {
    RunningEffect& e = effects[Side(actor)];
    if (ui::Node* n = e.node.Get()) n->Destroy();
    e = RunningEffect{};
}

void BattleScreen::PlayEnemyCue(EnemyCue cue) {
    ui::Animator& a = parts.enemyHolder.Animation();
    // Set again for each cue, since the option may have changed since the previous one.
    a.SetSpeed(Speed());
    switch (cue) {
        case EnemyCue::Damage: a.Play(CUE_DAMAGE); break;
        case EnemyCue::AttackBegin: a.Play(CUE_ATTACK_BEGIN); break;
        case EnemyCue::AttackEnd: a.Play(CUE_ATTACK_END); break;
        case EnemyCue::Dead:
            // Stops the bobbing so that the picture rests in the middle of the holder while the
            // holder sinks and fades.
            breathing = false;
            a.Play(STATE_ENEMY_DEAD);
            break;
    }
}

// Does nothing when camera movement is switched off. No phase in Update waits for a shake, so
// leaving it out does not hold up the battle.
void BattleScreen::ShakeCamera(float duration, float magnitude) {
    if (!context.Option(GameEnvironment::EnvID::enableCameraMove)) return;
    shake.Shake(duration, magnitude, {0, 0});
}

void BattleScreen::ClearComingDamageMarks() {
    player.SetHPDecrease(0);
    enemyUI.SetHPDecrease(0);
}

// Replaces any wait still running. Update counts it down during the waiting phase in plain dt;
// Speed() is not applied here.
void BattleScreen::Wait(float seconds) { waitLeft = seconds; }

// With the lengths from the theme the listed parts fade in 0.5 s and the camera falls in 0.6 s.
// Update takes the end of the fall as the end of the gameover phase.
void BattleScreen::StartDefeatScene() {
    for (ui::Node* part : parts.fadeOut) part->Animation().Play(CUE_FADE_OUT);
    parts.camera.Animation().Play(STATE_CAMERA_DIE);
}

}  // namespace qb::presentation
