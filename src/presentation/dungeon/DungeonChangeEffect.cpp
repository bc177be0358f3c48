/*
 * Carries the game from one level to the next behind a black cover and announces the new level
 * with a banner. OnChangeLevel only stores the work; Update then raises the cover, asks for the
 * advertisement at full black, runs the stored work on an Update after the answer, and lowers the
 * cover again. Each phase has its own flag, which Update and the header's queries read. Once made,
 * the banner plays and removes itself through its own Tick.
 */
#include "presentation/dungeon/DungeonChangeEffect.h"

#include <algorithm>
#include <cmath>

#include "host/ui/Animation.h"
#include "presentation/Theme.h"
#include "presentation/draw/Shapes.h"
#include "presentation/dungeon/CorridorView.h"
#include "presentation/dungeon/DungeonAdvanceEffect.h"
#include "presentation/dungeon/DungeonLayout.h"
#include "presentation/text/Localized.h"

namespace qb::presentation {

namespace L = dungeon_layout;

// ---------------------------------------------------------------- the banner

LevelChangedEffect::LevelChangedEffect(std::string nodeName, Defs::LANGUAGE shownLanguage)
    : Node(std::move(nodeName)), language(shownLanguage), duration(L::BANNER_SECONDS) {
    ticks = true;
    anchor = {0, 0};
    pivot = {0.5f, 0.5f};
    // With the pivot in the middle, the position is the centre of BANNER, (360, 350), so the
    // growth in Tick spreads evenly to all sides.
    position = {L::BANNER.x + L::BANNER.w * 0.5f, L::BANNER.y + L::BANNER.h * 0.5f};
    size = {L::BANNER.w, L::BANNER.h};
    const auto text = [&](const char* n, ui::Rect r, float s, ui::Color c) -> ui::Label& {
        auto& l = Create<ui::Label>(n);
        l.anchor = {0, 0};
        l.pivot = {0, 0};
        l.position = {r.x, r.y};
        l.size = {r.w, r.h};
        l.style.size = s;
        l.style.wrap = false;
        l.style.shrinkToFit = true;
        l.style.minSize = theme::TEXT_MIN;
        l.style.font = language == Defs::LANGUAGE::en ? FontSetter::FONT_EN : "title";
        l.color = c;
        l.effect.shadow = {0, 0, 0, 200};
        l.effect.offset = {3, 3};
        return l;
    };
    floorNum = &text("FloorNum", {20, 20, L::BANNER.w - 40, 60}, 34, theme::TEXT_DIM);
    name = &text("Name", {20, 78, L::BANNER.w - 40, 100}, 58, theme::GOLD);
}

// Floors count from 0, so floor 0 gives "Level 1" or "第一階層". The Japanese form stays within its
// nine ordinals, floor 12 still reading 九, while the English number has no upper limit.
std::string LevelChangedEffect::FloorText(int32_t floor, Defs::LANGUAGE lang) {
    if (lang == Defs::LANGUAGE::en) return "Level " + std::to_string(floor + 1);
    const size_t i = static_cast<size_t>(std::clamp<int32_t>(floor, 0, static_cast<int32_t>(ORDINALS_JP.size()) - 1));
    return std::string("第") + ORDINALS_JP[i] + "階層";
}

void LevelChangedEffect::SetText(const std::string& levelName, int32_t floor) {
    name->text = levelName;
    floorNum->text = FloorText(floor, language);
}

void LevelChangedEffect::Tick(float dt, const ui::ErrorBoundary& /*boundary*/) {
    played = std::min(duration, played + dt);
    const float t = played / duration;
    // In over the first fifth (rising and growing), held, out over the last third.
    const float in = std::clamp(t / 0.2f, 0.0f, 1.0f);
    const float out = std::clamp((1.0f - t) / 0.33f, 0.0f, 1.0f);
    // The smaller curve wins. Of the 2.6 seconds, the banner takes 0.52 to come in and begins to
    // fade at t = 0.67, after about 1.74.
    opacity = std::min(ui::ApplyEase(ui::Ease::OutCubic, in), out);
    const float grow = 0.9f + 0.1f * ui::ApplyEase(ui::Ease::OutBack, in);
    scale = {grow, grow};
    // Starts 24 units low and rises into place: at t = 0.1, `in` is 0.5, the ease gives 0.875 and
    // 3 units are left.
    position.y = L::BANNER.y + L::BANNER.h * 0.5f + 24.0f * (1.0f - ui::ApplyEase(ui::Ease::OutCubic, in));
    if (t >= 0.99f) Destroy();
}

void LevelChangedEffect::DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const {
    const ui::Vec2 s = Size();
    // A dark band with gold rules above and below the name.
    FillRoundedRect(canvas, world, {0, 0, s.x, s.y}, 18, ui::Color{8, 9, 14, 200}.MultipliedAlpha(alpha));
    FillRoundedRect(canvas, world, {60, 8, s.x - 120, 3}, 1, theme::GOLD.MultipliedAlpha(alpha * 0.8f));
    // 11 up with a height of 3 leaves 8 units below this rule, as above the upper one.
    FillRoundedRect(canvas, world, {60, s.y - 11, s.x - 120, 3}, 1, theme::GOLD.MultipliedAlpha(alpha * 0.8f));
}

// ---------------------------------------------------------------- the change

DungeonChangeEffect::DungeonChangeEffect(Parts changeParts) : parts(std::move(changeParts)) {
    cover = &parts.effectParent.Create<ui::Panel>("LevelFade");
    cover->fillParent = true;
    cover->color = {0, 0, 0, 255};
    cover->opacity = 0.0f;
    cover->visible = false;
    cover->blocksPointer = true;
    cover->drawOrder = 90;
}

// A level past the table keeps its last colour, so level 7 is lit like level 3; a negative one
// takes the first.
ui::Color DungeonChangeEffect::LevelColor(int32_t level) {
    const size_t i = static_cast<size_t>(std::clamp<int32_t>(level, 0, static_cast<int32_t>(L::LEVEL_LIGHT.size()) - 1));
    return L::LEVEL_LIGHT[i];
}

void DungeonChangeEffect::OnChangeLevel(int32_t level, std::function<void()> action, std::string levelStr) {
    nextLevel = level;
    actionOnFadeEnd = std::move(action);
    nextLevelStr = std::move(levelStr);
    fading = true;
    // Left set, this would let Update lift the black while the advertisement is awaited.
    // coverAlpha is not reset, so a change asked for during the uncovering darkens from where it
    // stands.
    uncovering = false;
    cover->visible = true;
}

void DungeonChangeEffect::AdCheck() {
    // Set before the request, because the answer may come inside the call and AdEnd must have the
    // last word on this flag.
    waitingForAd = true;
    // Until the advertisements are wired the request is over at once.
    if (parts.ads)
        parts.ads->RequestInterstitialAd([this] { AdEnd(); });
    else
        AdEnd();
}

void DungeonChangeEffect::AdEnd() {
    waitingForAd = false;
    // The work is done on the game's next frame, not inside the advertisement's callback.
    isCalledBackByAds = true;
}

void DungeonChangeEffect::OnFadeEnd() {
    parts.light.SetLight(LevelColor(nextLevel));
    parts.dungeonAdvanceEffect.SetAnimeLong();
    // Emptied before the call, so the action runs once and one stored during the call is kept.
    std::function<void()> action = std::exchange(actionOnFadeEnd, nullptr);
    if (action) action();
    // A banner still playing from the last change goes first, so two never overlap.
    if (banner.Get()) banner.Get()->Destroy();
    auto& made = parts.effectParent.Create<LevelChangedEffect>("LevelChangedEffect",
                                                                parts.language ? parts.language() : Defs::LANGUAGE::en);
    made.drawOrder = 95;
    made.SetText(nextLevelStr, nextLevel);
    banner = ui::NodeRef(&made);
    if (parts.sound) parts.sound->PlaySE(ISoundEffectComponent::SE::stage_change);
    if (parts.music) parts.music->PlayBGM(ISoundComponent::BGM::field);
    uncovering = true;
}

// A loaded level gets its light and sound at once, with no fade, banner or stored work.
void DungeonChangeEffect::OnLoad(int32_t level) {
    parts.light.SetLight(LevelColor(level));
    if (parts.sound) parts.sound->PlaySE(ISoundEffectComponent::SE::stage_change);
}

void DungeonChangeEffect::Update(float dt) {
    // Comes before the fades, so the work has a frame to itself under full black. While the
    // advertisement is awaited no branch runs and coverAlpha stays at 1.
    if (isCalledBackByAds) {
        isCalledBackByAds = false;
        OnFadeEnd();
    } else if (fading) {
        // At 0.6 a second a clear screen is black after about 1.67 seconds; the way back takes
        // about 0.83.
        coverAlpha = std::min(1.0f, coverAlpha + L::FADE_RATE * dt);
        if (coverAlpha >= 1.0f) {
            fading = false;
            AdCheck();
        }
    } else if (uncovering) {
        // Back from black at twice the rate, under the banner.
        coverAlpha = std::max(0.0f, coverAlpha - 2.0f * L::FADE_RATE * dt);
        if (coverAlpha <= 0.0f) uncovering = false;
    }
    cover->opacity = coverAlpha;
    // Stays up through the whole pending phase, whatever its opacity, because the cover also
    // blocks the pointer.
    cover->visible = coverAlpha > 0.0f || IsBlackPending();
}

}  // namespace qb::presentation
