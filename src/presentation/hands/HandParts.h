#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "flow/ISoundEffectComponent.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "presentation/shared/Placing.h"
#include "presentation/hands/HandTexts.h"
#include "presentation/main/ActionButton.h"
#include "presentation/main/ScreenContext.h"
#include "presentation/shared/Windows.h"

namespace qb::presentation {

// What every part of the hands reaches: the screen's context, the shared description balloon, the
// hands' own words, the press of an action (the same call the command line's action makes; false when
// the action is not legal now) and the sound of the screens (silent when none).
struct HandContext {
    const ScreenContext& screen;
    InstructionBalloon& balloon;
    const HandTexts& texts;
    std::function<bool(const std::string& id)> press;
    ISoundEffectComponent* sound = nullptr;

    Defs::LANGUAGE Language() const { return screen.Language(); }
    const std::string& Text(HandTexts::TextID id) const { return texts.Get(id, Language()); }
    // The description balloon's text of an object (its kind's balloon in the current language).
    std::string Instruction(const PlayerObj& obj) const;
    void Play(ISoundEffectComponent::SE se) const {
        if (sound && se != ISoundEffectComponent::SE::none) sound->PlaySE(se);
    }
};

// Turns a press and its release into a short or a long press, counted in fixed steps: held for
// TIME_SHORT_PUSH steps it is a long press at once (still held) and the press is over; released
// earlier, `onRelease` hears how many steps it lasted; a cancelled press is dropped. With
// `longWhileHeld` off the hold never turns long by itself (a stat change is taken however long held).
class LongPushReceiver {
public:
    static constexpr int32_t TIME_SHORT_PUSH = 20;

    std::function<void(int32_t steps)> onRelease;
    std::function<void()> onLong;
    bool longWhileHeld = true;

    // Feeds this receiver from a button's press, release and cancel.
    void Attach(ui::Button& button);
    void Press();
    void Release();
    void Cancel();
    // One fixed-rate step.
    void FixedStep();
    bool IsHeld() const { return held; }
    int32_t Steps() const { return steps; }

private:
    bool held = false;
    int32_t steps = 0;
};

// The button of the hands: a rounded plate whose fill, frame and grown state the screen sets each
// frame, over the action button (its identifier, label and icon). ButtonOnFocus: pressed, it grows
// when `growsOnPress`; released, it plays `pressSound` if it had grown and is usable, then shrinks.
// ButtonDisableTransparenter: its label is white while usable and takes the disabled colour when not.
class HandButton : public ActionButton {
public:
    HandButton(std::string nodeName, std::string action);

    ui::Color fill{255, 255, 255, 77};
    ui::Color border{0x56, 0x64, 0x8a, 255};
    float borderWidth = 2.0f;
    bool usable = true;
    bool growsOnPress = true;
    float growth = 1.06f;
    ISoundEffectComponent::SE pressSound = ISoundEffectComponent::SE::select;

    // Wires the grow and the release sound; `context` plays it.
    void Focus(const HandContext& context);
    bool IsGrown() const { return grown; }
    // The label's colour by usability, once a frame.
    void TransparentDisabled();

    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override;

private:
    bool grown = false;
};

// Sets the fonts of every label under `root` for the language: the bold face for nodes whose name
// ends in "Title" (Japanese titles), the body face otherwise.
void ApplyHandFonts(ui::Node& root, Defs::LANGUAGE language);

// A label placed by its top-left corner in its parent.
ui::Label& AddHandLabel(ui::Node& parent, const std::string& name, ui::Rect r, float size, ui::Color color,
                        ui::HorizontalAlign align = ui::HorizontalAlign::Center);

}  // namespace qb::presentation
