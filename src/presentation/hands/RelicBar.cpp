/*
 * Shows the player's relics as a wrapping bar of icons, each opening the description balloon when
 * pushed. Update compares a text signature of the relics with the one last built and recreates the
 * icons only when they differ. An icon reads its relic's state once, in its constructor, so a
 * relic becoming spent shows up through such a rebuild. FixedUpdate advances the icons' hold
 * counts.
 */
#include "presentation/hands/RelicBar.h"

#include <algorithm>

#include "battle/Character.h"
#include "flow/HeadlessGame.h"
#include "host/ui/Image.h"
#include "player/Relic.h"
#include "presentation/Theme.h"
#include "presentation/hands/HandsLayout.h"

namespace qb::presentation {

namespace L = hands_layout;

RelicIcon::RelicIcon(std::string nodeName, std::shared_ptr<Relic> shownRelic, const HandContext& handContext)
    : HandButton(std::move(nodeName), std::string()), relic(std::move(shownRelic)), context(handContext) {
    radius = 14.0f;
    fill = {0x3a, 0x30, 0x1a, 200};
    border = theme::GOLD.WithAlpha(relic->GetRemainEffect() ? 0.8f : 0.3f);
    // The release stays silent, since Play ignores none; a long press makes its own sound in
    // OnLongPush.
    pressSound = ISoundEffectComponent::SE::none;
    Icon().visible = true;
    Icon().sprite = relic->GetSprite();
    Icon().size = {L::RELIC_SIZE - 20, L::RELIC_SIZE - 20};
    // A spent relic is dimmed and crossed by a bar, so it does not read by colour alone.
    Icon().color = relic->GetRemainEffect() ? theme::GOLD : ui::Color{150, 140, 120, 150};
    if (!relic->GetRemainEffect()) {
        auto& spent = Create<ui::Panel>("Spent");
        spent.size = {L::RELIC_SIZE - 16, 5};
        spent.rotation = -35.0f;
        spent.color = theme::LIGHT_RED.WithAlpha(0.85f);
    }
    receiver.Attach(*this);
    // The step count is ignored because a short push explains the relic however brief it was.
    receiver.onRelease = [this](int32_t) { OnShortPush(); };
    receiver.onLong = [this] { OnLongPush(); };
}

void RelicIcon::OnShortPush() { Explain(); }

void RelicIcon::OnLongPush() {
    context.Play(ISoundEffectComponent::SE::long_push);
    Explain();
}

void RelicIcon::Explain() {
    HeadlessGame::MainScene* main = context.screen.Main();
    if (!main) return;
    const Defs::LANGUAGE language = context.Language();
    context.balloon.SetParams(context.Instruction(*relic), main->managers.GetGameString().CONFIRM(), true,
                              [this] { context.balloon.SetShow(false); }, language);
    // The identifier is cleared after SetParams and before the balloon is shown, so the confirm
    // button appears without an action of its own.
    context.balloon.Yes().actionId.clear();
    context.balloon.SetShow(true);
}

RelicIconUI::RelicIconUI(ui::Node& parent, const HandContext& handContext) : context(handContext) {
    bar = &parent.Create<RoundedPanel>("RelicIconUI");
    bar->anchor = {0, 0};
    bar->pivot = {0, 0};
    bar->position = L::RELIC_BAR;
    bar->color = {0x0b, 0x0d, 0x14, 170};
    bar->frame = {0, 0, 0, 0};
    bar->radius = 16;
    bar->visible = false;
}

std::string RelicIconUI::Signature(const Character& character) const {
    std::string s;
    // An unspent relic 3 followed by a spent relic 7 gives \"3+,7-,\", so a change of order,
    // number or remaining effect alters the text.
    for (const auto& r : character.GetCharacterRelics())
        s += std::to_string(r->GetID()) + (r->GetRemainEffect() ? "+" : "-") + ",";
    return s;
}

void RelicIconUI::OnDataChange(const Character& character) {
    // The old icons leave both the bar and the list before new ones are made; a hold in progress
    // on one is no longer stepped and cannot turn long.
    for (RelicIcon* icon : icons) icon->Destroy();
    icons.clear();
    built = Signature(character);
    const auto& relics = character.GetCharacterRelics();
    bar->visible = !relics.empty();
    const float step = L::RELIC_SIZE + L::RELIC_GAP;
    int32_t i = 0;
    for (const auto& relic : relics) {
        auto& icon = bar->Create<RelicIcon>("RelicIcon" + std::to_string(i), relic, context);
        icon.anchor = {0, 0};
        icon.pivot = {0.5f, 0.5f};
        // The pivot is the icon's centre, so half its size is added and it grows evenly when
        // pressed. With a step of 100, icon 8 falls in column 1 of row 1, centred at (152, 152).
        icon.position = {8 + step * static_cast<float>(i % L::RELICS_PER_ROW) + L::RELIC_SIZE * 0.5f,
                         8 + step * static_cast<float>(i / L::RELICS_PER_ROW) + L::RELIC_SIZE * 0.5f};
        icon.size = {L::RELIC_SIZE, L::RELIC_SIZE};
        icon.Focus(context);
        icons.push_back(&icon);
        ++i;
    }
    const int32_t count = static_cast<int32_t>(relics.size());
    const int32_t columns = std::min(count, L::RELICS_PER_ROW);
    // Rounds up to whole rows: 8 relics give (8 + 6) / 7 = 2.
    const int32_t rows = (count + L::RELICS_PER_ROW - 1) / std::max(1, L::RELICS_PER_ROW);
    // The last gap is taken off and 8 units of margin stay on each side, so 8 relics make a bar of
    // 704 by 204. With no relics the size does not matter, as the bar is hidden.
    bar->size = {16 + step * static_cast<float>(columns) - L::RELIC_GAP, 16 + step * static_cast<float>(rows) - L::RELIC_GAP};
}

void RelicIconUI::Update() {
    HeadlessGame::MainScene* main = context.screen.Main();
    if (!main) return;
    const Character& player = main->managers.GetPlayer();
    if (Signature(player) != built || (icons.empty() && bar->visible)) OnDataChange(player);
}

void RelicIconUI::FixedUpdate() {
    // Without this step a held icon would never reach its long press.
    for (RelicIcon* icon : icons) icon->Receiver().FixedStep();
}

}  // namespace qb::presentation
