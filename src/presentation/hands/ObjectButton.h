#pragma once

#include <memory>
#include <string>

#include "presentation/hands/HandParts.h"

namespace qb {
class PlayerObj;
}

namespace qb::presentation {

// The button that presents an offered object in the reward and shop windows: its kind icon, its own
// icon (hidden when it has none), its name and, for a rare one, the gold frame with a star. Presses
// are counted in fixed steps by its receiver; the window decides what a short and a long press do.
class ObjectButton : public HandButton {
public:
    struct Look {
        ui::Rect kindIcon;
        ui::Rect objIcon;
        ui::Rect name;
        float nameSize;
    };
    ObjectButton(std::string nodeName, std::string action, const Look& look);

    void SetData(std::shared_ptr<PlayerObj> obj, Defs::LANGUAGE language);
    const std::shared_ptr<PlayerObj>& GetObj() const { return playerObj; }
    bool IsRareFrameShown() const { return rareFrame; }
    ui::Image& KindIcon() { return *kindIcon; }
    ui::Image& ObjIcon() { return *objIcon; }
    ui::Label& Name() { return *name; }
    LongPushReceiver& Receiver() { return receiver; }

    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override;

protected:
    std::shared_ptr<PlayerObj> playerObj;
    ui::Image* kindIcon = nullptr;
    ui::Image* objIcon = nullptr;
    ui::Label* name = nullptr;
    ui::Label* rareStar = nullptr;
    LongPushReceiver receiver;
    bool rareFrame = false;
};

}  // namespace qb::presentation
