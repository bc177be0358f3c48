/*
 * Keeps the door plates of the rooms ahead, in rows from the nearest to the farthest, as nodes
 * under one parent. Init replaces every row; UpdateToNext moves the rows one place forward after a
 * move and adds a new one at the back. Both end in UpdateUI, which sets place, size, alpha and
 * order from a plate's row and column, so it has to follow any change to the rows. Tick then sways
 * the front row alone, on top of the place worked out for it.
 */
#include "presentation/dungeon/DungeonButtonUI.h"

#include <algorithm>
#include <cmath>

#include "dungeon/DungeonEventEnemy.h"
#include "dungeon/DungeonEventRandom.h"
#include "dungeon/DungeonEventShop.h"
#include "dungeon/DungeonEventTreasure.h"
#include "presentation/Theme.h"
#include "presentation/dungeon/DungeonLayout.h"
#include "rules/InputWrongException.h"
#include "rules/NotImplementedError.h"

namespace qb::presentation {

namespace L = dungeon_layout;

DungeonButtonUI::DungeonButtonUI(ui::Node& plateParent, const PlateServices& plateServices)
    : buttonEventRandom{"buttonEventRandom", L::PLATE_RANDOM, L::PLATE_RANDOM_FRAME, "uncertainty", theme::LIGHT_BLUE},
      buttonEventEnemy{"buttonEventEnemy", L::PLATE_ENEMY, L::PLATE_ENEMY_FRAME, "", ui::Color::White()},
      buttonEventTreasure{"buttonEventTreasure", L::PLATE_TREASURE, L::PLATE_TREASURE_FRAME, "open-treasure-chest", theme::GOLD},
      buttonEventShop{"buttonEventShop", L::PLATE_SHOP, L::PLATE_SHOP_FRAME, "shop", theme::GOLD},
      buttonEventInfo{"buttonEventInfo", L::PLATE_INFO, L::PLATE_INFO_FRAME, "hooded-figure", theme::CURSE},
      parent(plateParent),
      services(plateServices) {}

// Clearing each row right after its plates are destroyed leaves no pointer to a destroyed plate
// behind.
void DungeonButtonUI::DestroyAll() {
    for (auto& row : buttons) {
        for (MoveButton* b : row) b->Destroy();
        row.clear();
    }
}

void DungeonButtonUI::Init(const DungeonNextData::Rows& rows) { Init(std::vector<DungeonEventList>(rows.begin(), rows.end())); }

void DungeonButtonUI::Init(const std::vector<DungeonEventList>& rows) {
    // Checked before anything is destroyed, so a wrong number of rows throws with the present
    // plates untouched.
    if (rows.size() != ROWS) throw InputWrongException();
    DestroyAll();
    for (size_t y = 0; y < ROWS; ++y) buttons[y] = CreateRow(rows[y]);
    UpdateUI();
}

void DungeonButtonUI::UpdateToNext(const DungeonEventList& nextEvents, DungeonMoveType moveType) {
    if (moveType != DungeonMoveType::left && moveType != DungeonMoveType::right) throw InputWrongException();
    for (MoveButton* b : buttons[0]) b->Destroy();
    // Each row moves one place nearer and loses the plate on the side not taken, which can no
    // longer be reached: going right, a row of three drops its first plate and keeps the other
    // two.
    for (size_t y = 0; y + 1 < ROWS; ++y) {
        buttons[y] = std::move(buttons[y + 1]);
        auto& row = buttons[y];
        // A single plate stays whichever way the move went.
        if (row.size() <= 1) continue;
        if (moveType == DungeonMoveType::right) {
            row.front()->Destroy();
            row.erase(row.begin());
        } else {
            row.back()->Destroy();
            row.pop_back();
        }
    }
    buttons[ROWS - 1] = CreateRow(nextEvents);
    UpdateUI();
}

std::vector<MoveButton*> DungeonButtonUI::CreateRow(const DungeonEventList& row) {
    std::vector<MoveButton*> plateRow;
    plateRow.reserve(row.size());
    for (const auto& room : row) plateRow.push_back(&CreateButton(room));
    return plateRow;
}

// The room's run-time type picks the plate's class and look. A null room fails every cast and so
// ends in the exception, like an unknown kind.
MoveButton& DungeonButtonUI::CreateButton(std::shared_ptr<IDungeonEvent> room) {
    // The running number gives each plate made here a name of its own.
    const std::string name = "Plate" + std::to_string(made++);
    MoveButton* plate = nullptr;
    if (dynamic_cast<const DungeonEventEnemy*>(room.get())) {
        plate = &parent.Create<MoveButtonEnemyUI>(name, buttonEventEnemy, services);
    } else if (const auto* r = dynamic_cast<const DungeonEventRandom*>(room.get())) {
        const PlateTemplate& look = r->GetRandomEventID() == Defs::RANDOM_EVENT_ID::Infomation ? buttonEventInfo : buttonEventRandom;
        plate = &parent.Create<MoveButtonRandomUI>(name, look, services);
    } else if (dynamic_cast<const DungeonEventShop*>(room.get())) {
        plate = &parent.Create<MoveButtonShopUI>(name, buttonEventShop, services);
    } else if (dynamic_cast<const DungeonEventTreasure*>(room.get())) {
        plate = &parent.Create<MoveButtonTreasureUI>(name, buttonEventTreasure, services);
    } else {
        throw NotImplementedError("a door plate for a room of an unknown kind");
    }
    plate->SetData(std::move(room));
    return *plate;
}

ui::Vec2 DungeonButtonUI::GetPostion(int32_t x, int32_t y, int32_t xMax) {
    const float a = 1.0f - L::ROW_SHRINK * static_cast<float>(y);
    // Centres the row on 0: two plates stand at -0.5 and +0.5 of the spacing, three at -1, 0 and
    // +1. The row's shrink factor narrows the spacing as well as the plates.
    const float across = a * ((static_cast<float>(x) - static_cast<float>(xMax) * 0.5f) * L::PLATE_SPACING + L::PLATE_SPACING * 0.5f);
    // Up the screen: the canvas's y runs downwards.
    return {across, -static_cast<float>(y) * L::ROW_RISE * a};
}

float DungeonButtonUI::GetButtonAlpha(int32_t y) {
    if (y < 0 || y >= ROWS) return 0.0f;
    return L::ROW_ALPHA[static_cast<size_t>(y)];
}

void DungeonButtonUI::UpdateUI() {
    // The plates of the rows in front of each row: nothing of a plate is drawn where they stand.
    std::vector<MoveButton*> inFront;
    for (int32_t y = 0; y < ROWS; ++y) {
        auto& row = buttons[static_cast<size_t>(y)];
        const int32_t xMax = static_cast<int32_t>(row.size());
        for (int32_t x = 0; x < xMax; ++x) {
            MoveButton& b = *row[static_cast<size_t>(x)];
            b.position = GetPostion(x, y, xMax);
            b.drawOrder = ROWS - y;
            // Only the front row can be chosen from; its column number becomes the plate's move
            // type.
            b.SetActive(y == 0);
            if (y == 0) b.SetMoveType(x);
            b.SetAlpha(GetButtonAlpha(y));
            const float s = 1.0f - L::ROW_SHRINK * static_cast<float>(y);
            b.scale = {s, s};
            b.rotation = 0.0f;
            b.SetCovers(inFront);
            b.FitToRow(L::PLATE_UNITS * s);
        }
        // Added after the row's own plates are set, so a plate is covered by nearer rows but not
        // by its neighbours or itself.
        inFront.insert(inFront.end(), row.begin(), row.end());
    }
    // A step of no time puts the sway back on the front row, whose position and rotation were just
    // reset, without moving the clock.
    Tick(0.0f);
}

// Hands each plate its own room again and lays the rows out anew; the plates themselves are kept.
void DungeonButtonUI::Relabel() {
    for (auto& row : buttons)
        for (MoveButton* b : row) b->SetData(b->Room());
    UpdateUI();
}

void DungeonButtonUI::Tick(float dt, bool walking) {
    idleTime += dt;
    // Upright at once when a walk starts (the plates of the row behind, which stood upright, have just
    // come to the front), leaning again over a fifth of a second once it ends.
    constexpr float TILT_RATE = 5.0f;
    tilt = walking ? 0.0f : std::min(1.0f, tilt + TILT_RATE * dt);
    const auto& front = buttons[0];
    for (size_t x = 0; x < front.size(); ++x) {
        MoveButton& b = *front[x];
        // A slow sway, each door a little out of step with the other.
        const float phase = 6.2831853f * idleTime / L::IDLE_PERIOD + static_cast<float>(x) * 1.7f;
        // The sine of the phase, from -1 to 1, also drives the lift below: at -1 the door is at
        // its resting place, at 1 it is raised by the full IDLE_LIFT.
        b.idlePhase = std::sin(phase);
        // Worked out from the resting place every time rather than added to the last position, so
        // the sway cannot drift.
        b.position = GetPostion(static_cast<int32_t>(x), 0, static_cast<int32_t>(front.size())) +
                     ui::Vec2{0.0f, -L::IDLE_LIFT * (0.5f + 0.5f * b.idlePhase)};
        // Half the phase makes the lean take two idle periods for one swing, and tilt brings it in
        // gradually after a walk.
        b.rotation = tilt * 0.6f * std::sin(phase * 0.5f);
    }
}

}  // namespace qb::presentation
