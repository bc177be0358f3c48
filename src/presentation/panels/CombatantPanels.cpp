/*
 * Builds the nodes of the battle panels and writes the current state of the game into them. The
 * constructors create the fixed nodes once and keep pointers to them; the fixed ticks and update
 * calls then change only texts, colours, sizes and visibility. Buff icons are the exception, being
 * destroyed and created again on each change. The player and enemy panels each own a buff icon
 * row, and the player panel also owns the resistance panel. The smoothed HP is stepped first in a
 * tick, since gauge, text and flash are all derived from it.
 */
#include "presentation/shared/Placing.h"
#include "presentation/panels/CombatantPanels.h"

#include <algorithm>
#include <cmath>

#include "battle/Enemy.h"
#include "dungeon/RoomCounter.h"
#include "player/Player.h"
#include "presentation/Theme.h"
#include "presentation/main/MainSceneLayout.h"
#include "presentation/shared/SpriteManager.h"

namespace qb::presentation {

namespace {

// Icons are square and sit ICON + ICON_GAP apart, which is 50 units from one left edge to the
// next.
constexpr float ICON = 44.0f;
constexpr float ICON_GAP = 6.0f;

ui::Label& MakeLabel(ui::Node& parent, const std::string& name, ui::Rect r, float size, ui::HorizontalAlign align,
                     ui::Color color = theme::TEXT) {
    return AddLabelAt(parent, name, r, size, color, align);
}

// The cast drops the fraction, so a smoothed HP of 82.5 reads 82.
std::string Number(float v) { return std::to_string(static_cast<int32_t>(v)); }

ui::Color ElementColour(Defs::ELEMENTS e) {
    switch (e) {
        case Defs::ELEMENTS::FIRE: return theme::FIRE;
        case Defs::ELEMENTS::ICE: return theme::ICE;
        case Defs::ELEMENTS::THUNDER: return theme::THUNDER;
        case Defs::ELEMENTS::CURSE: return theme::CURSE;
        default: return theme::TEXT;
    }
}

}  // namespace

// ---------------------------------------------------------------- BuffIconUI

BuffIconUI::BuffIconUI(ui::Node& parent, const std::string& name, ui::Rect area, OnTap tap) : onTap(std::move(tap)) {
    root = &presentation::Place(parent.Create<ui::Node>(name), area);
}

// The row is updated in place, not replaced, so that icons still in effect keep their order.
void BuffIconUI::OnDataChange(const Character& character) {
    row.OnDataChange(character.GetEffects());
    Rebuild();
}

// A new row forgets the old icons as well as hiding them, so the next combatant does not inherit
// their order.
void BuffIconUI::Clear() {
    row = BuffIconRow();
    Rebuild();
}

// Every button is created anew, so no pointer to one may be kept across a call.
void BuffIconUI::Rebuild() {
    root->DestroyChildren();
    root->visible = row.IsRowShown();
    float x = 0.0f;
    int32_t index = 0;
    for (const BuffIconRow::Icon& icon : row.Icons()) {
        const std::string& sprite = SpriteManager::GetSprite(icon.type);
        // The index counts hidden icons too, so a button's name matches its position in the row's
        // list, not on the screen.
        const std::string name = "BuffIcon" + std::to_string(index++);
        auto& button = presentation::Place(root->Create<ActionButton>(name, std::string()), {x, 0, ICON, ICON});
        // A picture named "transparent" hides its icon, but the icon keeps its place in the row.
        button.visible = !SpriteManager::IsTransparent(sprite);
        button.radius = 10.0f;
        // Debuffs and the four listed ailments get a reddish plate, all other effects a greenish
        // one.
        button.plate = Defs::IsDebuff(icon.type) || icon.type == Defs::EFFECTS::poison || icon.type == Defs::EFFECTS::paralyze ||
                               icon.type == Defs::EFFECTS::silence || icon.type == Defs::EFFECTS::darkness
                           ? ui::Color{0x4a, 0x22, 0x2a, 255}
                           : ui::Color{0x1f, 0x3a, 0x34, 255};
        button.Icon().visible = true;
        button.Icon().sprite = sprite;
        button.Icon().anchor = {0.5f, 0.5f};
        button.Icon().size = {ICON - 10, ICON - 10};
        button.Icon().color = icon.type == Defs::EFFECTS::poison ? theme::POISON : theme::TEXT;
        button.Text().text = std::to_string(icon.turns);
        button.Text().style.size = theme::TEXT_MIN;
        button.Text().style.horizontal = ui::HorizontalAlign::Right;
        button.Text().style.vertical = ui::VerticalAlign::Bottom;
        button.Text().color = theme::GOLD;
        // The handler keeps its own copy, because the row's list is replaced at the next data
        // change and a reference into it would dangle.
        const BuffIconRow::Icon copy = icon;
        // Capturing this ties the button to the object's address, so a BuffIconUI must not be
        // moved once it has icons.
        button.click.Connect([this, copy] {
            if (onTap) onTap(copy);
        });
        // Only a visible icon moves x on, so a hidden one leaves no gap: with the middle one of
        // three transparent, they are placed at 0, 50 and 50.
        if (button.visible) x += ICON + ICON_GAP;
    }
}

// ---------------------------------------------------------------- RegistUIEN

RegistUIEN::RegistUIEN(ui::Node& parent, ui::Rect area, LCContainer& registry, const MainScreenTexts& words)
    : localize(registry), texts(words), box(area) {
    root = &presentation::Place(parent.Create<ui::Node>("RegistUI"), area);
    // The cells are created once and reused; Layout fills the cell at index i from the entry at
    // the same index.
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        e.cell = &root->Create<ui::Node>("Regist" + std::to_string(i));
        e.cell->anchor = {0, 0};
        e.cell->pivot = {0, 0};
        e.icon = &e.cell->Create<ui::Image>("Icon");
        e.caption = &e.cell->Create<ui::Label>("Caption");
        e.value = &e.cell->Create<ui::Label>("Value");
        for (ui::Label* l : {e.caption, e.value}) {
            l->anchor = {0, 0};
            l->pivot = {0, 0};
            l->style.size = theme::TEXT_SMALL;
            l->style.wrap = false;
            l->style.shrinkToFit = true;
            l->style.minSize = theme::TEXT_MIN;
        }
        e.icon->anchor = {0, 0};
        e.icon->pivot = {0, 0};
        // The Japanese caption or the English icon of the entry, by language.
        modeChangers[i] = std::make_unique<LocalizedModeChanger>(*e.caption, *e.icon);
        localize.Add(*modeChangers[i]);
    }
    // The button takes the right-hand 56 units at full height; Layout leaves 64 free there, which
    // makes a gap of 8.
    switchButton = &presentation::Place(root->Create<ActionButton>("RegistSwitch", std::string()), {area.w - 56, 0, 56, area.h});
    switchButton->radius = 10.0f;
    // The layout names are read in English whatever the language, as the button is visible only in
    // English.
    switchButton->Text().text = texts.Get(MainScreenTexts::TextID::RegistLayoutA, Defs::LANGUAGE::en);
    switchButton->Text().style.size = theme::TEXT_SMALL;
    // The handler holds this, so the panel must stay at one address for as long as its button
    // lives.
    switchButton->click.Connect([this] { SwitchMode(); });
    // Nothing has been supplied yet, so this first pass hides every cell and the switch button.
    Layout();
}

// The registry was given references to the mode changers, so they must be taken out before the
// members are destroyed.
RegistUIEN::~RegistUIEN() {
    for (const auto& changer : modeChangers) localize.Remove(*changer);
}

// The stored attack is used again here, so new resistance values do not lose the highlight.
void RegistUIEN::UpdateData(const Character& character, bool simple) {
    shown = RegistEntries(character, nextAttack ? &*nextAttack : nullptr, simple);
    Layout();
}

// The attack is copied, so the caller's object may go away before the next UpdateData. Null clears
// both the copy and the highlights.
void RegistUIEN::SetNextAttack(const Attack* attack) {
    if (attack)
        nextAttack.emplace(*attack);
    else
        nextAttack.reset();
    // Values and hidden flags stay as they are; only the highlight is worked out again. The test
    // must agree with the one in RegistEntries, or the marks would change at the next UpdateData.
    for (RegistEntry& e : shown) {
        e.highlighted = attack && (e.kind == RegistEntry::Kind::Element
                                       ? attack->HasElement(e.element)
                                       : std::ranges::any_of(attack->additionalEffectToOpponent,
                                                             [&](const EffectParameter& p) { return p.EffectID == e.ailment; }));
    }
    Layout();
}

void RegistUIEN::SwitchMode() {
    isModeA = !isModeA;
    switchButton->Text().text =
        texts.Get(isModeA ? MainScreenTexts::TextID::RegistLayoutA : MainScreenTexts::TextID::RegistLayoutB, Defs::LANGUAGE::en);
    Layout();
}

// Returning to English therefore starts in layout A, even if B was chosen before. The Layout call
// is also what rewrites captions and symbols in the new language.
void RegistUIEN::OnChange(Defs::LANGUAGE language) {
    english = language == Defs::LANGUAGE::en;
    // The layouts A and B are the English panel's; the Japanese one has its captions in one row.
    if (!english) isModeA = true;
    Layout();
}

int32_t RegistUIEN::ShownCount() const {
    return static_cast<int32_t>(std::ranges::count_if(shown, [](const RegistEntry& e) { return !e.hidden; }));
}

void RegistUIEN::Layout() {
    // With every entry hidden there is nothing to rearrange, so the button goes as well.
    switchButton->visible = english && ShownCount() > 0;
    // Layout A: the eight entries in one row; layout B: elements above, ailments below, wider cells.
    const float usable = box.w - 64.0f;
    const int32_t perRow = isModeA ? 8 : 4;
    // In a box 236 wide, 172 are usable, giving cells of 21.5 in layout A and 43 in layout B.
    const float cellW = usable / static_cast<float>(perRow);
    const float cellH = isModeA ? box.h : box.h * 0.5f;
    // Counts the cells placed in each row. The column comes from here and not from i, so shown
    // entries close up over hidden ones: if only the first and third elements show, they take
    // columns 0 and 1.
    int32_t placed[2] = {0, 0};
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& cell = entries[i];
        // Before the first UpdateData there are fewer entries than cells, and the spare cells must
        // not show.
        if (i >= shown.size()) {
            cell.cell->visible = false;
            continue;
        }
        const RegistEntry& e = shown[i];
        cell.cell->visible = !e.hidden;
        if (e.hidden) continue;
        const int32_t rowIndex = isModeA ? 0 : (e.kind == RegistEntry::Kind::Element ? 0 : 1);
        const int32_t column = placed[rowIndex]++;
        cell.cell->position = {static_cast<float>(column) * cellW, static_cast<float>(rowIndex) * cellH};
        cell.cell->size = {cellW - 4, cellH};
        // The icon leaves 4 units of the cell's height free and stops at 30: a 44 high box gives
        // 30 in layout A and 18 in layout B.
        const float iconSize = std::min(cellH - 4, 30.0f);
        const ui::Color mark = e.highlighted ? theme::REGIST_GREEN : theme::TEXT;
        cell.icon->sprite = e.kind == RegistEntry::Kind::Element ? SpriteManager::GetElementSprite(e.element)
                                                                 : SpriteManager::GetAilmentSprite(e.ailment);
        // The icon keeps its own colour when highlighted; the mark is carried by the texts.
        cell.icon->color = e.kind == RegistEntry::Kind::Element ? ElementColour(e.element) : ui::Color{0xc8, 0xc0, 0xd8, 255};
        cell.icon->position = {0, (cellH - iconSize) * 0.5f};
        cell.icon->size = {iconSize, iconSize};
        const Defs::LANGUAGE language = english ? Defs::LANGUAGE::en : Defs::LANGUAGE::jp;
        cell.caption->text = texts.Get(RegistCaption(e), language);
        cell.caption->position = {0, 0};
        cell.caption->size = {cellW * 0.55f, cellH};
        // The Japanese caption turns green with its value; in English only the value does.
        cell.caption->color = mark;
        cell.value->text = RegistSymbol(e.value, texts, language);
        cell.value->color = mark;
        // In English the value follows the icon, in Japanese it follows the caption's 55 percent
        // of the cell.
        cell.value->position = {english ? iconSize + 2 : cellW * 0.55f, 0};
        cell.value->size = {cellW - (english ? iconSize + 6 : cellW * 0.55f + 4), cellH};
    }
}

// ---------------------------------------------------------------- PlayerUI

PlayerUI::PlayerUI(ui::Node& parent, const ScreenContext& screenContext, BuffIconUI::OnTap onTap)
    : context(screenContext), texts(MainScreenTexts::For(screenContext.Data().TextFolder())) {
    const ui::Rect r = layout::PLAYER_PANEL;
    auto& panel = presentation::Place(parent.Create<RoundedPanel>("PlayerUI"), r);
    panel.color = theme::PANEL;
    root = &panel;
    job = &MakeLabel(panel, "Job", {18, 8, 200, 34}, theme::TEXT_SMALL, ui::HorizontalAlign::Left, theme::GOLD);
    gauge = &presentation::Place(panel.Create<Gauge>("HPGauge"), {18, 46, 400, layout::GAUGE_H});
    gauge->color = theme::HP;
    hpText = &MakeLabel(panel, "HPText", {200, 4, 218, 40}, theme::TEXT_NUMBER, ui::HorizontalAlign::Right);
    atk = &MakeLabel(panel, "ATK", {436, 8, 120, 64}, theme::TEXT_NUMBER, ui::HorizontalAlign::Left);
    def = &MakeLabel(panel, "DEF", {560, 8, 120, 64}, theme::TEXT_NUMBER, ui::HorizontalAlign::Left);
    // The image takes the label's original left edge, then the label moves 32 to the right and
    // narrows by as much, so its right edge stays put. The order matters, as the image is placed
    // from the label's position.
    for (auto [label, icon] : {std::pair{atk, "crossed-swords"}, std::pair{def, "shield"}}) {
        auto& image = presentation::Place(panel.Create<ui::Image>(label->name + "Icon"), {label->position.x - 2, 26, 30, 30});
        image.sprite = icon;
        image.color = theme::TEXT_DIM;
        label->position.x += 32;
        label->size.x -= 32;
    }
    icons.emplace(panel, "PlayerBuffIcons", ui::Rect{18, 80, 400, 44}, std::move(onTap));
    regist.emplace(panel, ui::Rect{436, 80, 236, 44}, context.localize, texts);
}

// Sets the shown HP at once, without the slide that FixedTick would give.
void PlayerUI::InitHP(const Player& player) { hp.Init(player.GetHP()); }

// Changes the underlay's colour alone, so the flash can be redrawn between fixed ticks without
// moving the HP on.
void PlayerUI::ShowFlashAt(double now) { gauge->underlayColor = flash.ShadeNow(now); }

bool PlayerUI::IsSettled(const Player& player) const { return hp.IsSettled(player.GetHP()); }

// Needs InitHP first, or the gauge would climb from 0. fightLabel may be null, in which case only
// the panel's own nodes are written.
void PlayerUI::FixedTick(const Player& player, double now, ui::Label* fightLabel) {
    hp.Tick(player.GetHP());
    // At least 1, so a maximum of 0 cannot cause a division by zero.
    const float max = static_cast<float>(std::max(1, player.GetHPMax()));
    const float shownHp = hp.Value();
    // The same formula as in GaugeFlash::Tick, so the underlay flashes exactly while it reaches
    // past the fill. At 80 of 100 with 30 to come, the fill is 0.5 and the underlay 0.8, and the
    // part between them flashes.
    const float m = std::min(shownHp - static_cast<float>(hpDecrease), static_cast<float>(player.GetHP()));
    // Coming damage above the shown HP would make m negative; the bar is simply empty then.
    gauge->fill = std::max(0.0f, m) / max;
    gauge->underlay = shownHp / max;
    gauge->underlayColor = flash.Tick(shownHp, hpDecrease, player.GetHP(), now);
    hpText->text = Number(shownHp) + "<color=#a7a9b4><size=24> / " + std::to_string(player.GetHPMax()) + "</size></color>";
    def->text = std::to_string(player.GetDef());
    const Defs::LANGUAGE language = context.Language();
    // Without a main scene there are no game strings: the job is left blank and the fight label
    // keeps its text.
    const GameString* strings = context.Main() ? &context.Main()->managers.GetGameString() : nullptr;
    job->text = strings ? strings->GetJobText(player.GetJob()) : std::string();
    // Both branches set text and colour, because the labels keep whatever the previous tick wrote.
    if (player.canActNext()) {
        atk->text = std::to_string(player.GetAtk());
        atk->color = theme::TEXT;
        if (fightLabel && strings) {
            fightLabel->text = strings->ATTACK();
            fightLabel->color = ui::Color::White();
        }
    } else {
        atk->text = texts.Get(MainScreenTexts::TextID::PlayerCannotAct, language);
        atk->color = theme::LIGHT_RED;
        if (fightLabel && strings) {
            fightLabel->text = strings->WAIT();
            fightLabel->color = theme::LIGHT_RED;
        }
    }
}

// ---------------------------------------------------------------- EnemyUI

EnemyUI::EnemyUI(ui::Node& parent, const ScreenContext& screenContext, BuffIconUI::OnTap onTap, std::function<void()> onInfo)
    : context(screenContext), texts(MainScreenTexts::For(screenContext.Data().TextFolder())) {
    const ui::Rect r = layout::ENEMY_PANEL;
    auto& panel = presentation::Place(parent.Create<RoundedPanel>("EnemyUI"), r);
    panel.color = theme::PANEL;
    root = &panel;
    auto& info = presentation::Place(panel.Create<ActionButton>("EnemyInfoButton", std::string()), {8, 8, 88, 88});
    info.Icon().visible = true;
    info.Icon().sprite = "info";
    info.Icon().size = {44, 44};
    info.Icon().color = theme::LIGHT_BLUE;
    info.click.Connect([onInfo] {
        if (onInfo) onInfo();
    });
    rank = &MakeLabel(panel, "Rank", {104, 6, 60, 34}, theme::TEXT_SMALL, ui::HorizontalAlign::Left, theme::GOLD);
    name = &MakeLabel(panel, "Name", {160, 6, 300, 34}, theme::TEXT_BODY, ui::HorizontalAlign::Left);
    hpText = &MakeLabel(panel, "HPText", {460, 2, 214, 40}, theme::TEXT_NUMBER, ui::HorizontalAlign::Right);
    gauge = &presentation::Place(panel.Create<Gauge>("HPGauge"), {104, 42, 570, 20});
    gauge->color = theme::HP;
    next = &MakeLabel(panel, "Next", {104, 64, 380, 38}, theme::TEXT_BODY, ui::HorizontalAlign::Left);
    stats = &MakeLabel(panel, "Stats", {484, 64, 190, 38}, theme::TEXT_BODY, ui::HorizontalAlign::Right, theme::TEXT_DIM);
    // The icons hang from the parent, above the panel, so hiding the panel does not hide them;
    // SetCharacter clears them for that reason.
    icons.emplace(parent, "EnemyBuffIcons", ui::Rect{r.x + 8, r.y - 52, 680, 44}, std::move(onTap));
    // Stays hidden until SetCharacter is given an enemy.
    panel.visible = false;
}

// Only the pointer is kept and later ticks read through it, so null must be set before the enemy
// is destroyed.
void EnemyUI::SetCharacter(const Enemy* enemy) {
    character = enemy;
    root->visible = enemy != nullptr;
    if (!enemy) {
        icons->Clear();
        return;
    }
    // The gauge starts at the new enemy's HP instead of sliding there from the last one's. The
    // buff icons are not filled here.
    hp.Init(enemy->GetHP());
}

// With no enemy there is nothing left to animate, so the panel counts as settled.
bool EnemyUI::IsSettled() const { return !character || hp.IsSettled(character->GetHP()); }

std::string EnemyUI::NextLine(const Enemy& enemy, const GameString& strings, const MainScreenTexts& texts,
                              Defs::LANGUAGE language) {
    std::string line = "<color=lightblue><size=16>" + texts.Get(MainScreenTexts::TextID::EnemyNext, language) + "</size></color> ";
    // Returns before the next attack is read, so an enemy that cannot act shows no attack name or
    // damage.
    if (!enemy.canActNext()) return line + strings.CANNOT_ACT();
    const AttackParameter& attack = enemy.NextAttack();
    line += language == Defs::LANGUAGE::en ? attack.NameEN : attack.Name;
    line += " ";
    // A base of 0 or less adds no number, so an attack without damage shows its name alone.
    if (const int32_t base = enemy.GetNextAttackDamageBase(); base > 0) line += std::to_string(base);
    return line;
}

void EnemyUI::FixedTick(const GameString& strings, Defs::LANGUAGE language) {
    if (!character) return;
    hp.Tick(character->GetHP());
    const float max = static_cast<float>(std::max(1, character->GetHPMax()));
    gauge->fill = std::min(hp.Value() - static_cast<float>(hpDecrease), static_cast<float>(character->GetHP())) / max;
    gauge->underlay = hp.Value() / max;
    // The enemy's underlay has one fixed colour; only the player's flashes.
    gauge->underlayColor = ui::Color{0x7a, 0x2a, 0x2a, 255};
    hpText->text = Number(hp.Value()) + "<color=#a7a9b4><size=24> / " + std::to_string(character->GetHPMax()) + "</size></color>";
    stats->text = "<sprite index=0>" + std::to_string(character->GetAtk()) + "  <sprite index=1>" + std::to_string(character->GetDef());
    // The sprite indices in the text count into this list, so 0 is the swords before ATK and 1 the
    // shield before DEF. Changing the order here means changing the tags too.
    stats->spriteSet = {"crossed-swords", "shield"};
    name->text = character->GetName(language);
    // A rank above the level's base shows in red with a mark, never by colour alone.
    const bool strong = character->GetRank() > character->GetBaseRank();
    // At rank 3 over a base of 2 the mark comes before the 3; at rank 2 the number stands alone in
    // gold.
    rank->text = (strong ? texts.Get(MainScreenTexts::TextID::EnemyRankAbove, language) : std::string()) +
                 std::to_string(character->GetRank());
    rank->color = strong ? theme::LIGHT_RED : theme::GOLD;
    next->text = NextLine(*character, strings, texts, language);
}

// ---------------------------------------------------------------- TopInfoUI

TopInfoUI::TopInfoUI(ui::Node& parent, const ScreenContext& screenContext) : context(screenContext) {
    // There is no panel node of its own here, so the positions are offsets from the layout
    // rectangle within the parent.
    const ui::Rect r = layout::TOP_INFO;
    auto& coin = presentation::Place(parent.Create<ui::Image>("MoneyIcon"), {r.x + 4, r.y + 8, 32, 32});
    coin.sprite = "two-coins";
    coin.color = theme::GOLD;
    money = &MakeLabel(parent, "Money", {r.x + 40, r.y, 140, 46}, theme::TEXT_BODY, ui::HorizontalAlign::Left, theme::GOLD);
    place = &MakeLabel(parent, "Place", {r.x + 180, r.y, r.w - 180, 46}, theme::TEXT_BODY, ui::HorizontalAlign::Right);
    run = &MakeLabel(parent, "Run", {r.x + 4, r.y + 44, r.w - 4, 30}, theme::TEXT_MIN, ui::HorizontalAlign::Center,
                     theme::TEXT_DIM);
}

void TopInfoUI::Update() {
    HeadlessGame::MainScene* main = context.Main();
    // Without a main scene the labels keep their last texts.
    if (!main) return;
    const Player& player = main->managers.GetPlayer();
    const DungeonManager& dungeon = main->managers.GetDungeonManager();
    // The level's record supplies both the place name and the number of rooms for the counter.
    const DungeonLevelParameter& level =
        context.Data().Catalogues().GetDungeonData().Level(dungeon.DungeonID(), dungeon.DungeonLevel());
    const Defs::LANGUAGE language = context.Language();
    const GameString& strings = main->managers.GetGameString();
    money->text = std::to_string(player.GetMoney());
    const RoomCounter counter = RoomCounter::Of(dungeon.DungeonPosition(), level.RoomNum);
    // Reads as the level's name, two spaces, then the room and the total, such as 3 / 10.
    place->text = (language == Defs::LANGUAGE::en ? level.NameEN : level.Name) + "  " + std::to_string(counter.room) +
                  " / " + std::to_string(counter.rooms);
    run->text = strings.GetDifficultyText(player.GetDifficulty(), player.GetManiacLV()) + " · " +
                strings.GetJobText(player.GetJob());
}

}  // namespace qb::presentation
