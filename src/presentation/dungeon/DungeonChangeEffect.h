#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "dungeon/IDungeonChangeEffect.h"
#include "flow/IInterstitialAdComponent.h"
#include "flow/ISoundComponent.h"
#include "flow/ISoundEffectComponent.h"
#include "host/ui/Label.h"
#include "host/ui/Node.h"
#include "rules/Defs.h"

namespace qb::presentation {

class CorridorView;
class DungeonAdvanceEffect;

// The banner of a new level: its name over the level's number ("第二階層" / "Level 2"), rising in
// and fading out; it removes itself once its animation has played to 99 %.
class LevelChangedEffect final : public ui::Node {
public:
    static constexpr std::array<const char*, 9> ORDINALS_JP{"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    static constexpr std::array<const char*, 9> ORDINALS_EN{"First", "Second", "Third", "Fourth", "Fifth",
                                                             "Sixth", "Seventh", "Eighth", "Nineth"};

    LevelChangedEffect(std::string nodeName, Defs::LANGUAGE language);

    void SetText(const std::string& levelName, int32_t floorNum);
    // The floor's words in a language: "第{0}階層" with the Japanese ordinal, or "Level {0}" with
    // floorNum + 1.
    static std::string FloorText(int32_t floorNum, Defs::LANGUAGE language);

    ui::Label* name = nullptr;
    ui::Label* floorNum = nullptr;
    float Progress() const { return played / duration; }

    void Tick(float dt, const ui::ErrorBoundary& boundary) override;
    bool IsMoving() const override { return !IsDestroyed(); }
    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override;

private:
    Defs::LANGUAGE language;
    float played = 0.0f;
    float duration;
};

// The change of level: the screen fades to black, the interstitial advertisement is asked for, and
// on the frame after it is over the corridor is relit in the new level's colour, the long walk
// starts, the rules build the new level, its banner shows and its sound and music play.
class DungeonChangeEffect final : public IDungeonChangeEffect {
public:
    struct Parts {
        CorridorView& light;
        DungeonAdvanceEffect& dungeonAdvanceEffect;
        ui::Node& effectParent;  // where the banner and the black cover are made
        std::function<Defs::LANGUAGE()> language;
        IInterstitialAdComponent* ads = nullptr;  // none: the request is over at once
        ISoundEffectComponent* sound = nullptr;
        ISoundComponent* music = nullptr;
    };
    explicit DungeonChangeEffect(Parts parts);

    void OnChangeLevel(int32_t nextLevel, std::function<void()> action, std::string nextLevelStr) override;
    void OnLoad(int32_t level) override;

    // The fade's frame step (the drawn frame's seconds).
    void Update(float dt);
    // Under way, from OnChangeLevel until the new level's work is done and the black has gone.
    bool IsChanging() const { return fading || waitingForAd || isCalledBackByAds || uncovering; }
    bool IsBlackPending() const { return fading || waitingForAd || isCalledBackByAds; }
    float CoverAlpha() const { return coverAlpha; }
    LevelChangedEffect* Banner() const { return static_cast<LevelChangedEffect*>(banner.Get()); }
    static ui::Color LevelColor(int32_t level);

private:
    void AdCheck();
    void AdEnd();
    void OnFadeEnd();

    Parts parts;
    ui::Panel* cover = nullptr;
    ui::NodeRef banner;
    int32_t nextLevel = 0;
    std::string nextLevelStr;
    std::function<void()> actionOnFadeEnd;
    bool isCalledBackByAds = false;
    bool fading = false;
    bool waitingForAd = false;
    bool uncovering = false;
    float coverAlpha = 0.0f;
};

}  // namespace qb::presentation
