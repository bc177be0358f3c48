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
#include "presentation/text/Localized.h"
#include "rules/EnemyParameter.h"

namespace qb::presentation {

// A marker on an animated element whose animation must end before the player may act: each start
// counts one running modal animation on the run's game state machine, its end takes it off. The
// machine is found again at every use, and a count made on a machine that has gone with its run is
// never taken off the next one.
class ModalAnime {
public:
    using Finder = std::function<IModalAnimeCounter*()>;
    explicit ModalAnime(Finder finder) : find(std::move(finder)) {}
    ~ModalAnime();
    ModalAnime(const ModalAnime&) = delete;
    ModalAnime& operator=(const ModalAnime&) = delete;
    void OnActive();
    void OnEndAnime();
    bool IsRunning() const { return addedTo != nullptr; }

private:
    Finder find;
    IModalAnimeCounter* addedTo = nullptr;
};

// The open and close animation of a window: "FadeIn" when it opens, "FadeOut" one frame after a close
// is reserved, then the window hides and the objects queued with the close are destroyed. An open
// during a pending close cancels it.
class WindowAnime {
public:
    explicit WindowAnime(ui::Node& window);

    // A modal window: while it opens, the player may not act (its opening counts one running modal
    // animation); it opens and closes at `speed` (the battle's speed).
    void SetModal(ModalAnime::Finder finder);
    void SetSpeed(float speed);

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
    std::optional<ModalAnime> modal;
    bool isReservedEnd = false;
    std::vector<ui::NodeRef> delayedKillObjects;
};

// A full-screen layer that catches one touch: it dims what lies under it, shows its guide (fading in
// and out) with a fixed hint under it, and a release on it runs the action it was given. While it is
// up it carries the action identifier `cancel`, the press the play protocol knows it by.
class TouchScreenUI {
public:
    static constexpr const char* ACTION_ID = "cancel";
    // `guideArea` is the guide's panel on the canvas; the hint's words are registered with `localize`.
    TouchScreenUI(ui::Node& parent, const std::string& name, ui::Rect guideArea, LCContainer& localize,
                  const std::string& hintJp, const std::string& hintEn);
    ~TouchScreenUI();
    void Activate(std::function<void()> onTouch, const std::string& guideText);
    void Deactivate();
    // Only show or hide the layer (the game-over screen's use).
    void ActivateOnGameOver();
    void DeactivateOnGameOver();
    // The layer's place among its siblings (its guide stands just above it).
    void SetDrawOrder(int32_t order);
    bool IsActive() const { return layer->visible; }
    bool IsShown() const { return layer->visible; }
    ui::Label& Guide() { return *guide; }
    ui::Label& Hint() { return *hint; }
    ActionButton& Layer() { return *layer; }

private:
    class Overlay;
    ActionButton* layer = nullptr;
    RoundedPanel* guidePanel = nullptr;
    ui::Label* guide = nullptr;
    ui::Label* hint = nullptr;
    LCContainer& localize;
    std::unique_ptr<LocalizedText> hintText;
    std::function<void()> action;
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

// The tips window (TipsUI): the tips owner opens it with a tip's text and closes it; a tap puts it
// away on the screen only (the rules' record of what was shown stays as it is). It stands at the top of
// the view, under the relic bar, and while a reward, shop or event window is open it stands under that
// window, between it and the slots, so that it never covers the window's top.
class TipsUI {
public:
    static constexpr ui::Rect TIPS_TOP{40, 100, 640, 130};
    static constexpr ui::Rect TIPS_UNDER_WINDOWS{40, 806, 640, 116};  // above the slots (y 928)

    explicit TipsUI(ui::Node& parent);
    void Activate(const std::string& tip);
    void Deactivate();
    // At the top of the view no higher than `top` (under the relic bar), or under the open window.
    void Place(bool windowOpen, float top = TIPS_TOP.y);
    bool IsShown() const { return panel->visible; }
    ui::Node& Root() { return *panel; }
    ui::Label& Text() { return *text; }

private:
    RoundedPanel* panel = nullptr;
    ui::Label* text = nullptr;
};

// The enemy information window: a sample of the enemy at base rank 1, made on the cosmetic random
// source so that looking never changes the run; its stats, one row per attack slot (the turn-limit
// attack left out) in the current language, and its resistances.
class EnemyInfoUI {
public:
    EnemyInfoUI(ui::Node& parent, const ScreenContext& context, std::function<void()> onExit);
    ~EnemyInfoUI();
    // The button that puts the window away (no action of the rules).
    ActionButton& Exit() { return *exit; }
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
    ActionButton* exit = nullptr;
    std::unique_ptr<LocalizedText> exitText;
    std::unique_ptr<LocalizedBestFit> exitFit;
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
