#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Attack.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "presentation/draw/Shapes.h"
#include "presentation/main/ActionButton.h"
#include "presentation/main/ScreenContext.h"
#include "presentation/panels/CombatantDisplay.h"

namespace qb {
class Character;
class Enemy;
class Player;
}

namespace qb::presentation {

// The icons of one combatant's effects with their turns left; a tap on one explains it in the balloon.
class BuffIconUI {
public:
    using OnTap = std::function<void(const BuffIconRow::Icon& icon)>;
    BuffIconUI(ui::Node& parent, const std::string& name, ui::Rect area, OnTap onTap);

    void OnDataChange(const Character& character);
    void Clear();
    const BuffIconRow& Row() const { return row; }
    ui::Node& Root() { return *root; }

private:
    void Rebuild();

    ui::Node* root = nullptr;
    BuffIconRow row;
    OnTap onTap;
};

// The resistance entries of a character: the Japanese layout with a caption beside each value, and the
// English one with icons in two layouts (A: one row, B: elements and ailments in two rows) and a switch.
// The coming attack's elements and ailments are green; the simple setting hides the entries of value 0.
class RegistUIEN final : public ILocalize {
public:
    RegistUIEN(ui::Node& parent, ui::Rect area, LCContainer& localize, const MainScreenTexts& texts);
    ~RegistUIEN() override;
    RegistUIEN(const RegistUIEN&) = delete;
    RegistUIEN& operator=(const RegistUIEN&) = delete;

    void UpdateData(const Character& character, bool simple);
    void SetNextAttack(const Attack* attack);
    void ClearNextAttack() { SetNextAttack(nullptr); }
    void SwitchMode();
    // The Japanese layout (captions) or the English one (icons, layouts A and B).
    void OnChange(Defs::LANGUAGE language) override;
    bool IsEnglish() const { return english; }
    bool IsModeA() const { return isModeA; }
    // How many entries are shown (not hidden by the simple setting).
    int32_t ShownCount() const;
    ui::Node& Root() { return *root; }
    ActionButton& SwitchButton() { return *switchButton; }

private:
    void Layout();

    struct Entry {
        ui::Node* cell = nullptr;
        ui::Image* icon = nullptr;
        ui::Label* caption = nullptr;  // Japanese caption
        ui::Label* value = nullptr;
    };
    LCContainer& localize;
    const MainScreenTexts& texts;
    ui::Node* root = nullptr;
    ActionButton* switchButton = nullptr;
    std::array<Entry, 8> entries{};
    std::array<std::unique_ptr<LocalizedModeChanger>, 8> modeChangers;
    std::vector<RegistEntry> shown;
    std::optional<Attack> nextAttack;
    bool isModeA = true;
    bool english = true;
    ui::Rect box;
};

// The player's panel: the HP gauge smoothed on the fixed update, with the announced enemy action's part
// flashing, HP / max, ATK and DEF, the effect icons and the resistances. Also labels the fight button:
// "Attack" in white, or "Wait" in light red with ATK "×" while the player cannot act next turn.
class PlayerUI {
public:
    PlayerUI(ui::Node& parent, const ScreenContext& context, BuffIconUI::OnTap onTap);

    void InitHP(const Player& player);
    void SetHPDecrease(int32_t value) { hpDecrease = value; }
    int32_t GetHPDecrease() const { return hpDecrease; }
    // One fixed-rate tick; `fightLabel` is the fight button's label.
    void FixedTick(const Player& player, double now, ui::Label* fightLabel);
    bool IsSettled(const Player& player) const;
    bool IsFlashing() const { return flash.IsActive(); }
    // Seconds from `now` until the flashing part is drawn in its next shade.
    double NextFlashChange(double now) const { return flash.NextChange(now); }
    // Draws the flashing part in its shade at `now` (a wake between fixed ticks).
    void ShowFlashAt(double now);

    const SmoothedHP& HP() const { return hp; }
    ui::Node& Root() { return *root; }
    BuffIconUI& Icons() { return *icons; }
    RegistUIEN& Regist() { return *regist; }
    ui::Label& AtkText() { return *atk; }

private:
    const ScreenContext& context;
    const MainScreenTexts& texts;
    ui::Node* root = nullptr;
    Gauge* gauge = nullptr;
    ui::Label* hpText = nullptr;
    ui::Label* atk = nullptr;
    ui::Label* def = nullptr;
    ui::Label* job = nullptr;
    std::optional<BuffIconUI> icons;
    std::optional<RegistUIEN> regist;
    SmoothedHP hp;
    GaugeFlash flash;
    int32_t hpDecrease = 0;
};

// The enemy's panel: rank, name, HP gauge, ATK / DEF and the "Next" line, its effect icons and the
// button that opens the information window.
class EnemyUI {
public:
    EnemyUI(ui::Node& parent, const ScreenContext& context, BuffIconUI::OnTap onTap, std::function<void()> onInfo);

    void SetCharacter(const Enemy* enemy);
    void SetHPDecrease(int32_t value) { hpDecrease = value; }
    void FixedTick(const GameString& strings, Defs::LANGUAGE language);
    bool IsSettled() const;
    // The announcement line as the rules word it, after the main scene's word for it.
    static std::string NextLine(const Enemy& enemy, const GameString& strings, const MainScreenTexts& texts,
                                Defs::LANGUAGE language);

    const Enemy* Character() const { return character; }
    const SmoothedHP& HP() const { return hp; }
    ui::Node& Root() { return *root; }
    BuffIconUI& Icons() { return *icons; }
    ui::Label& Next() { return *next; }

private:
    const ScreenContext& context;
    const MainScreenTexts& texts;
    ui::Node* root = nullptr;
    Gauge* gauge = nullptr;
    ui::Label* name = nullptr;
    ui::Label* rank = nullptr;
    ui::Label* hpText = nullptr;
    ui::Label* stats = nullptr;
    ui::Label* next = nullptr;
    std::optional<BuffIconUI> icons;
    const Enemy* character = nullptr;
    SmoothedHP hp;
    int32_t hpDecrease = 0;
};

// The top bar: money, the level's name, room n / total, the difficulty with its maniac level, the job.
class TopInfoUI {
public:
    TopInfoUI(ui::Node& parent, const ScreenContext& context);
    void Update();
    ui::Label& Place() { return *place; }

private:
    const ScreenContext& context;
    ui::Label* money = nullptr;
    ui::Label* place = nullptr;
    ui::Label* run = nullptr;
};

}  // namespace qb::presentation
