#pragma once

#include <functional>
#include <memory>
#include <string>

#include "flow/HeadlessMainSceneScreens.h"
#include "play/PlaySession.h"

namespace qb::presentation {

class BattleScreen;
class InfoManager;
class TipsUI;
class TouchScreenUI;

// The main scene's screens as a drawn game gives them to the composition: the headless screens keep
// what they record (the play log, the state and its digest stay those of the headless game, so a run
// played here replays headless), and the drawn parts of the main screen showing the scene are told as
// well. The drawn parts come and go with the main screen's picture of a run (Show, Hide); what the
// rules told the screens before is brought onto them when they come.
class DrawnMainSceneScreens final : public ShownMainSceneScreens {
public:
    // The drawn parts of a main screen that show one scene.
    struct Parts {
        BattleScreen& battle;
        TouchScreenUI& touch;
        TipsUI& tips;
        InfoManager& info;
        // A touch on the overlay: carried out as the action the play protocol knows it by.
        std::function<void()> onTouch;
        // The scene and its screens are going: the parts are let go without being told.
        std::function<void()> onGone;
    };

    static ShownScreensFactory Factory();

    explicit DrawnMainSceneScreens(std::unique_ptr<HeadlessMainSceneScreens> headless);
    ~DrawnMainSceneScreens() override;

    ITouchScreenUI& TouchScreen() override { return touch; }
    ITipsUI* TipsWindow() override { return &tips; }
    IEnemyInfoPanel& InfoPanel() override { return info; }

    // These parts show the scene from now on, brought up to what it shows now.
    void Show(const Parts& parts);
    // No parts show it any more.
    void Hide();
    bool IsShown() const { return parts != nullptr; }

private:
    struct Touch final : ITouchScreenUI {
        explicit Touch(DrawnMainSceneScreens& s) : screens(s) {}
        void Activate(std::function<void()> onTouch, const std::string& guideText) override;
        void Deactivate() override;
        DrawnMainSceneScreens& screens;
    };
    struct Tips final : ITipsUI {
        explicit Tips(DrawnMainSceneScreens& s) : screens(s) {}
        void Activate(const std::string& text) override;
        void Deactivate() override;
        DrawnMainSceneScreens& screens;
    };
    struct Info final : IEnemyInfoPanel {
        explicit Info(DrawnMainSceneScreens& s) : screens(s) {}
        void EnterInfo(const EnemyParameter& enemy) override;
        DrawnMainSceneScreens& screens;
    };

    Touch touch{*this};
    Tips tips{*this};
    Info info{*this};
    std::unique_ptr<Parts> parts;
};

// The options of a play session whose main scenes show on drawn screens (what a MainScreen needs).
inline play::PlayOptions WithDrawnScreens(play::PlayOptions options) {
    options.shownScreens = DrawnMainSceneScreens::Factory();
    return options;
}

}  // namespace qb::presentation
