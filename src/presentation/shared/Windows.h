#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Enemy.h"
#include "battle/IModalAnimeCounter.h"
#include "battle/ITurnNumberSource.h"
#include "host/services/IRandomSource.h"
#include "host/ui/Label.h"
#include "presentation/draw/Shapes.h"
#include "presentation/main/ActionButton.h"
#include "presentation/main/ScreenContext.h"
#include "rules/EnemyParameter.h"

namespace qb::presentation {

// The open and close animation of a window: "FadeIn" when it opens, "FadeOut" one frame after a close
// is reserved, then the window hides and the objects queued with the close are destroyed. An open
// during a pending close cancels it.
class WindowAnime {
public:
    explicit WindowAnime(ui::Node& window);

    void Activate();
    void Deactivate(std::vector<ui::Node*> objectsToKill = {});
    // Once a frame: starts a reserved close.
    void Update();
    void OnAnimeEnd();
    bool IsReservedEnd() const { return isReservedEnd; }
    bool IsOpen() const;
    ui::Node& Window() { return *window; }

private:
    ui::Node* window;
    bool isReservedEnd = false;
    std::vector<ui::NodeRef> delayedKillObjects;
};

// A marker on an animated element whose animation must end before the player may act: each start
// counts one running modal animation, its end takes it off.
class ModalAnime {
public:
    explicit ModalAnime(IModalAnimeCounter& counter) : modal(counter) {}
    ~ModalAnime();
    void OnActive();
    void OnEndAnime();
    bool IsRunning() const { return running; }

private:
    IModalAnimeCounter& modal;
    bool running = false;
};

// A full-screen layer that catches one touch, with its guide text.
class TouchScreenUI {
public:
    TouchScreenUI(ui::Node& parent, const std::string& name);
    void Activate(std::function<void()> onTouch, const std::string& guideText);
    void Deactivate();
    void ActivateOnGameOver() { layer->visible = true; }
    void DeactivateOnGameOver() { layer->visible = false; }
    bool IsActive() const { return layer->visible; }
    ui::Label& Guide() { return *guide; }
    ui::Button& Layer() { return *layer; }

private:
    ui::Button* layer = nullptr;
    ui::Label* guide = nullptr;
    int32_t handler = 0;
};

// A window of the main scene: the one panel style with a title, a body text and a column of buttons.
class ScreenWindow {
public:
    ScreenWindow(ui::Node& parent, const std::string& name, ui::Rect area);
    void SetText(const std::string& title, const std::string& body);
    // Removes the buttons and adds new ones in a column under the text.
    ActionButton& AddButton(const std::string& nodeName, const std::string& actionId, const std::string& label);
    void ClearButtons();
    ui::Node& Root() { return *root; }
    ui::Node& Content() { return *content; }
    ui::Label& Title() { return *title; }
    ui::Label& Body() { return *body; }
    WindowAnime& Anime() { return *anime; }
    float ButtonsTop() const { return buttonsTop; }
    void SetButtonsTop(float y) { buttonsTop = y; }

private:
    RoundedPanel* root = nullptr;
    ui::Node* content = nullptr;
    ui::Label* title = nullptr;
    ui::Label* body = nullptr;
    ui::Node* buttons = nullptr;
    std::optional<WindowAnime> anime;
    float buttonsTop = 0.0f;
    int32_t buttonCount = 0;
};

// The description balloon: a text, a confirm button and a cancel button.
class InstructionBalloon {
public:
    InstructionBalloon(ui::Node& parent, const std::string& cancelEn, const std::string& cancelJp);
    void SetParams(const std::string& text, const std::string& yesLabel, bool ableToPushYes, std::function<void()> onYes,
                   Defs::LANGUAGE language);
    void SetCancelText(const std::string& text);
    void SetShow(bool show);
    bool IsShown() const;
    ScreenWindow& Window() { return window; }
    // The confirm button: a screen may give it the identifier of the action it confirms.
    ActionButton& Yes() { return *yes; }

private:
    ScreenWindow window;
    ActionButton* yes = nullptr;
    ActionButton* no = nullptr;
    std::function<void()> onYes;
    std::string cancelEn;
    std::string cancelJp;
};

// The tips window: opens with a tip's text; a tap puts it away on the screen. The rules' own record of
// the window (shown tips, open or not) is the headless tips window's and is not changed by looking.
class TipsUI {
public:
    explicit TipsUI(ui::Node& parent);
    // Shows the newest tip when the rules opened one the screen has not shown yet.
    void Update(const std::vector<std::string>& shown, bool open);
    bool IsShown() const { return panel->visible; }
    ui::Node& Root() { return *panel; }

private:
    RoundedPanel* panel = nullptr;
    ui::Label* text = nullptr;
    size_t seen = 0;
};

// The enemy information window: a sample of the enemy at base rank 1, made on the cosmetic random
// source so that looking never changes the run; its stats, one row per attack slot (the turn-limit
// attack left out) in the current language, and its resistances.
class EnemyInfoUI {
public:
    EnemyInfoUI(ui::Node& parent, const ScreenContext& context, std::function<void()> onExit);
    void SetData(const EnemyParameter& enemy);
    void Activate() { window.Anime().Activate(); }
    void Deactivate() { window.Anime().Deactivate(); }
    ScreenWindow& Window() { return window; }
    const Enemy* Sample() const { return sample.get(); }
    const std::vector<std::string>& RowTexts() const { return rowTexts; }

private:
    struct CosmeticRandom final : IRandomSource {
        explicit CosmeticRandom(const ScreenContext& c) : context(c) {}
        int32_t Range(int32_t a, int32_t b) override;
        const ScreenContext& context;
    };
    struct NoTurns final : ITurnNumberSource {
        int32_t GetTurnNum() const override { return 0; }
    };

    const ScreenContext& context;
    ScreenWindow window;
    CosmeticRandom random;
    NoTurns turns;
    std::unique_ptr<Enemy> sample;
    std::vector<std::string> rowTexts;
};

// Opens and closes the enemy information window.
class InfoManager {
public:
    explicit InfoManager(EnemyInfoUI& info) : infoUI(info) {}
    void EnterInfo(const EnemyParameter& enemy);
    void LeaveInfo();
    bool IsOpen() const { return open; }

private:
    EnemyInfoUI& infoUI;
    bool open = false;
};

}  // namespace qb::presentation
