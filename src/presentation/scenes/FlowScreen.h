#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/ui/Label.h"
#include "host/ui/Node.h"
#include "host/ui/Scene.h"
#include "presentation/shared/Placing.h"
#include "presentation/main/ActionButton.h"
#include "presentation/scenes/AppFlow.h"
#include "presentation/shared/Windows.h"

namespace qb::presentation {

// The one style of the screens and windows around the run: labels and buttons in the game's look, in
// the language of the options. Every button that stands for something a player does carries an
// identifier (`title:load`, `setting:decide`, …), so the autoplayer and the tests find it.
class ScreenParts {
public:
    explicit ScreenParts(AppFlow& appFlow) : flow(appFlow) {}
    virtual ~ScreenParts() = default;
    ScreenParts(const ScreenParts&) = delete;
    ScreenParts& operator=(const ScreenParts&) = delete;
    AppFlow& Flow() { return flow; }

protected:
    ui::Label& AddLabel(ui::Node& parent, const std::string& nodeName, ui::Rect r, float size, ui::Color color,
                        ui::HorizontalAlign align = ui::HorizontalAlign::Center, bool wrap = false);
    ActionButton& AddButton(ui::Node& parent, const std::string& nodeName, const std::string& action, ui::Rect r,
                            const std::string& text, std::function<void()> onClick);
    ui::Node& AddPanel(ui::Node& parent, const std::string& nodeName, ui::Rect r);
    const std::string& T(ScreenText::ID id) const { return flow.T(id); }
    Defs::LANGUAGE Lang() const { return flow.Language(); }
    ui::Node& Content() { return *content; }

    AppFlow& flow;
    ui::Node* content = nullptr;
};

// What every screen around the run shares: the flow, the lantern-lit backdrop, the one style, and the
// `isOperated` guard of the buttons that change the scene.
class FlowScreen : public ui::Scene, public ScreenParts {
public:
    FlowScreen(std::string sceneName, ui::Application& application, AppFlow& appFlow)
        : Scene(std::move(sceneName), application), ScreenParts(appFlow) {}

    void Build() override;
    void Update(float dt) override;
    // The Back key (Escape) presses the screen's way back (BackAction), where it has one.
    bool OnBack() override;
    // The visible, enabled buttons that carry an identifier, in tree order.
    std::vector<std::string> OfferedActions() const;
    ActionButton* FindButton(const std::string& id);
    // Presses a button as a tap does; false when no such button is offered now.
    bool Press(const std::string& id);
    bool IsOperated() const { return isOperated; }
    // The identifier of the button that leaves the screen the way it came; none by default.
    virtual const char* BackAction() const { return nullptr; }

protected:
    // Builds the screen's own nodes over the backdrop; called again when the language changes.
    virtual void BuildScreen() = 0;
    // Each frame, after the flow: buttons that come and go.
    virtual void Refresh() {}

    // Changes scene once: a second press while the change is under way does nothing.
    bool LeaveOnce(float rate, std::function<void()> atCover);
    // Carries out an action of the play protocol behind the cover.
    bool LeaveBy(float rate, const std::string& actionId);

    bool isOperated = false;

private:
    Defs::LANGUAGE builtFor = Defs::LANGUAGE::en;
    bool built = false;
};

// A window over whatever screen shows (the title, or the main scene from the in-run menu): a shade
// that keeps presses from the screen below and a panel in the one style, opened and closed with the
// window animation (WindowAnime). The Back key presses its way back (BackAction).
class OverWindow : public ScreenParts {
public:
    OverWindow(std::string windowName, ui::Application& application, AppFlow& appFlow);
    ~OverWindow() override;

    void Open();
    void Close();
    // Once a frame: a reserved close starts, and a change of language builds the window again.
    void Update();
    // Open and taking presses.
    bool IsOpen() const;
    // Closed, and its closing animation over.
    bool IsGone() const;
    // Opening or closing.
    bool IsMoving() const;
    const std::string& Name() const { return windowName; }
    ui::Node& Root();
    std::vector<std::string> OfferedActions() const;
    ActionButton* FindButton(const std::string& id);
    bool Press(const std::string& id);
    virtual const char* BackAction() const = 0;
    ui::Application& App() { return app; }

protected:
    // Builds the window's own nodes in its content (the canvas's coordinates); again when the language changes.
    virtual void BuildWindow() = 0;

private:
    void Build();
    ui::Application& app;
    std::string windowName;
    ui::NodeRef shade;
    std::unique_ptr<WindowAnime> anime;
    int32_t stackId = 0;
    Defs::LANGUAGE builtFor = Defs::LANGUAGE::en;
    bool opened = false;
};

// The font chain of a language's texts (docs/host.md): Fresca before Noto for English, Noto for Japanese.
inline const char* ScreenFont(Defs::LANGUAGE language) { return language == Defs::LANGUAGE::en ? "latin" : "main"; }

}  // namespace qb::presentation
