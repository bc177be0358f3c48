#pragma once

#include <memory>
#include <string>

#include "host/ui/Node.h"
#include "player/Player.h"
#include "presentation/main/ActionButton.h"
#include "presentation/scenes/Screens.h"

namespace qb::presentation {

class AppFlow;

// The adventurer as the records show it: maximum HP, ATK and DEF, the two equipment, two item and four
// skill slots (an empty slot grey at half opacity), and the relics up to the row's length.
// (StatsStatusUI, GameOverStatusUI, StatsStatusMiniUI.)
void BuildStatusPanel(ui::Node& parent, ui::Rect r, const Player& player, Defs::LANGUAGE language, bool compact = false);

// The game-over screen over the main scene while the rules show it (GameOverResult): the death record,
// the run's adventurer, retry or continue by difficulty, the title, and share.
class GameOverPanel {
public:
    GameOverPanel(ui::Application& app, AppFlow& flow, ui::Node& overlay);
    ~GameOverPanel();
    ActionButton* FindButton(const std::string& id);
    ShareShot& Shot() { return shot; }

private:
    ui::Application& app;
    AppFlow& flow;
    ui::NodeRef root;
    ShareShot shot;
    bool isOperated = false;
};

// The in-run menu over the main scene: the title, continue (normal) or give up (hard, maniac) with its
// confirmation, and the options. It closes on a release anywhere after its first frame.
class MenuPanel {
public:
    MenuPanel(ui::Application& app, AppFlow& flow, ui::Node& overlay);
    ~MenuPanel();
    ActionButton* FindButton(const std::string& id);
    // A frame has passed: a release outside its buttons now closes it.
    void Tick() { ++frames; }
    bool IsClosed() const { return closed; }
    void Close();
    int32_t Frames() const { return frames; }

private:
    void Confirm();
    ui::Application& app;
    AppFlow& flow;
    ui::NodeRef root;
    ui::NodeRef question;
    ui::NodeRef menuPanel;
    int32_t frames = 0;
    bool closed = false;
    bool answered = false;
};

}  // namespace qb::presentation
