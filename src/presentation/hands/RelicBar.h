#pragma once

#include <memory>
#include <string>
#include <vector>

#include "presentation/hands/HandParts.h"

namespace qb {
class Character;
class Relic;
}  // namespace qb

namespace qb::presentation {

// One relic of the bar: its picture; a short or a long press opens the balloon with its description
// ("(Already used)" for a spent one) and a Confirm that closes it.
class RelicIcon final : public HandButton {
public:
    RelicIcon(std::string nodeName, std::shared_ptr<Relic> relic, const HandContext& context);
    void OnShortPush();
    void OnLongPush();
    LongPushReceiver& Receiver() { return receiver; }
    const std::shared_ptr<Relic>& GetRelic() const { return relic; }

private:
    void Explain();
    std::shared_ptr<Relic> relic;
    const HandContext& context;
    LongPushReceiver receiver;
};

// The bar of relic icons under the top bar: shown only while the adventurer owns a relic, one icon per
// relic in list order, rebuilt whenever the relics change.
class RelicIconUI {
public:
    RelicIconUI(ui::Node& parent, const HandContext& context);
    // Rebuilds the bar for the character's relics.
    void OnDataChange(const Character& character);
    // Once a frame: rebuilds when the relics (or which are spent) changed since the last build.
    void Update();
    void FixedUpdate();
    bool IsShown() const { return bar->visible; }
    const std::vector<RelicIcon*>& Icons() const { return icons; }
    ui::Node& Root() { return *bar; }

private:
    std::string Signature(const Character& character) const;
    const HandContext& context;
    RoundedPanel* bar = nullptr;
    std::vector<RelicIcon*> icons;
    std::string built;
};

}  // namespace qb::presentation
