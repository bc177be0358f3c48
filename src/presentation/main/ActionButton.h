#pragma once

#include <string>
#include <vector>

#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"

namespace qb::presentation {

// The one button style of the screens: a rounded plate that brightens when pressed and goes flat and
// grey when disabled, with a label and an optional icon. A button that stands for an action of the
// play protocol carries its identifier (`fight`, `skill:2`, `door:left`, …), so tests and tools find it.
class ActionButton;

// The visible button under `root` (itself included) that carries `id`; null when none does.
ActionButton* FindActionButton(ui::Node& root, const std::string& id);
// The actions of the visible, enabled buttons under `root` that take presses, in drawing order.
std::vector<std::string> OfferedActionIds(const ui::Node& root);

class ActionButton : public ui::Button {
public:
    ActionButton(std::string nodeName, std::string action);

    std::string actionId;
    ui::Color plate{0x2f, 0x3a, 0x58, 255};
    ui::Color platePressed{0x45, 0x55, 0x80, 255};
    ui::Color frame{0x56, 0x64, 0x8a, 255};
    float radius = 16.0f;

    ui::Label& Text() { return *label; }
    ui::Image& Icon() { return *icon; }
    // Sets the label, and greys it with the plate while disabled.
    void SetEnabled(bool value);

    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override;

private:
    ui::Label* label = nullptr;
    ui::Image* icon = nullptr;
};

}  // namespace qb::presentation
