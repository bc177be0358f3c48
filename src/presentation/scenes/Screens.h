#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/ui/ScrollView.h"
#include "host/ui/Slider.h"
#include "host/ui/Toggle.h"
#include "persistence/GameEnvironment.h"
#include "persistence/HistoryDataContainer.h"
#include "presentation/scenes/FlowScreen.h"

namespace qb::presentation {

// The start-up scene: the privacy notice, shown until it has been accepted once.
class PrivacyScreen final : public FlowScreen {
public:
    using FlowScreen::FlowScreen;
    void OnPushOK();
    void OnPushNG();
    void OnPushCheck();

protected:
    void BuildScreen() override;
};

// "title": start, load (only with an automatic save), history, options, achievements, credits and
// the rewarded-video window.
class TitleScreen final : public FlowScreen {
public:
    using FlowScreen::FlowScreen;
    void Start() override;

protected:
    void BuildScreen() override;
    void Refresh() override;

private:
    ActionButton* load = nullptr;
    std::vector<ui::Node*> rows;  // the title's rows of buttons, top to bottom
};

// The maniac level selector beside the difficulty row: dimmed with its buttons and lines hidden
// while the chosen difficulty is not maniac; otherwise the level, and its lines 1 to L in white.
class ManiacLevelUI {
public:
    static constexpr float DIMMED = 0.5f;
    ManiacLevelUI(ui::Node& panel, ActionButton& up, ActionButton& down, ui::Label& level,
                  std::array<ui::Label*, Defs::MANIAC_LEVEL_MAX> explains, IPreferenceStore& preferences,
                  std::string levelFormat);
    // Every frame: refreshes when the difficulty turned to or from maniac.
    void Update();
    void Refresh();
    void OnPushUpDown(bool isUp);

private:
    bool IsManiac() const;
    ui::NodeRef panel;
    ActionButton& up;
    ActionButton& down;
    ui::Label& level;
    std::array<ui::Label*, Defs::MANIAC_LEVEL_MAX> explains;
    IPreferenceStore& preferences;
    std::string levelFormat;
    bool before = false;
};

// "gamesetting": the job and difficulty rows over SettingUI's groups, the job's text, the maniac
// level selector, decide and back.
class SettingScreen final : public FlowScreen {
public:
    using FlowScreen::FlowScreen;
    const char* BackAction() const override { return "setting:cancel"; }
    ManiacLevelUI* Maniac() { return maniac.get(); }

protected:
    void BuildScreen() override;
    void Refresh() override;

private:
    std::vector<ActionButton*> jobs;
    std::vector<ActionButton*> difficulties;
    std::vector<ui::Label*> lockNotes;
    ui::Label* jobText = nullptr;
    std::unique_ptr<ManiacLevelUI> maniac;
};

// "gamestart": the run about to begin; the start button waits for the main scene's load.
class GameStartScreen final : public FlowScreen {
public:
    using FlowScreen::FlowScreen;
    const char* BackAction() const override { return "gamestart:back"; }

protected:
    void BuildScreen() override;
    void Refresh() override;

private:
    ActionButton* start = nullptr;
    ui::Label* loading = nullptr;
};

// "dummy": the short dark passage into a continued run.
class ContinueScreen final : public FlowScreen {
public:
    using FlowScreen::FlowScreen;

protected:
    void BuildScreen() override;
};

// "ending": the won run, its closing text fading in on normal before the buttons answer.
class EndingScreen final : public FlowScreen {
public:
    using FlowScreen::FlowScreen;
    static constexpr float SPEED = 0.005f;
    static constexpr float MAX_ALFA = 0.8f;
    static constexpr int32_t WAIT_UPDATES = 100;
    void Start() override;
    void FixedUpdate() override;
    bool IsAnimating() const override { return fading; }

protected:
    void BuildScreen() override;
    void Refresh() override;

private:
    ui::Label* closing = nullptr;
    ui::Node* buttons = nullptr;
    float alfa = 0.0f;
    int32_t count = 0;
    bool fading = false;
};

// Shares a picture of the screen: the first push captures it into the data folder, a second push
// shares the same file; each push waits until the file is there, then a second, then hands the text and
// the picture to the share service. The file (and any share still waiting) goes when the screen does.
class ShareShot {
public:
    ShareShot(ui::Application& application, std::filesystem::path into) : app(application), folder(std::move(into)) {}
    ~ShareShot();
    void Share(const std::string& text, const LocalDateTime& now);
    const std::string& ImagePath() const { return imagePath; }
    int32_t Captures() const { return captures; }
    static constexpr double SHARE_DELAY = 1.0;

private:
    ui::Application& app;
    std::filesystem::path folder;
    std::string imagePath;
    std::vector<int32_t> waiting;  // the shares' sequences
    int32_t captures = 0;
};

// "stat": the won run's numbers, its adventurer, share and return.
class StatScreen final : public FlowScreen {
public:
    using FlowScreen::FlowScreen;
    const char* BackAction() const override { return "stat:return"; }
    ShareShot* Shot() { return shot.get(); }

protected:
    void BuildScreen() override;

private:
    std::unique_ptr<ShareShot> shot;
};

// One entry of the history: a won run's return to the ending, once (a second press does nothing).
class StatsMiniUI {
public:
    explicit StatsMiniUI(AppFlow& appFlow) : flow(appFlow) {}
    bool OnReturn();
    bool IsOperated() const { return isOperated; }

private:
    AppFlow& flow;
    bool isOperated = false;
};

// "history": the lifetime totals and one entry per finished run, made one a frame, newest first. The
// title loads behind it while it shows, for its way back.
class HistoryScreen final : public FlowScreen {
public:
    using FlowScreen::FlowScreen;
    const char* BackAction() const override { return "history:back"; }
    void Start() override;
    int32_t EntriesMade() const { return createIndex; }
    // The entry of the run shown at row `row` (0 the newest), once made.
    StatsMiniUI* Entry(int32_t row) { return row >= 0 && row < static_cast<int32_t>(entries.size()) ? entries[static_cast<size_t>(row)].get() : nullptr; }
    ui::ScrollView* List() { return list; }
    bool IsAnimating() const override { return createIndex < static_cast<int32_t>(data.HistoryDatas.size()); }

protected:
    void BuildScreen() override;
    void Refresh() override;

private:
    void FillTotals();
    HistoryDataContainer data;
    std::vector<std::unique_ptr<StatsMiniUI>> entries;
    ui::ScrollView* list = nullptr;
    ui::Node* totals = nullptr;
    int32_t createIndex = 0;
};

// The options window (ConfigUI), over the title or, from the in-run menu, over the run: a switch for
// every on/off option, sliders for the two volumes (whole numbers 0–10),
// the language as a one-of-two group, the reset of shown hints, and moving progress to a new device.
class OptionsWindow final : public OverWindow {
public:
    using OverWindow::OverWindow;
    const char* BackAction() const override { return "options:close"; }
    static constexpr const char* TRANSFER_FILE = "QuendrabaskProgress.qbx";
    void OnPushClearRead();

protected:
    void BuildWindow() override;

private:
    void Export();
    void Import();
    ActionButton* clearRead = nullptr;
    ui::Label* transferMessage = nullptr;
};

// The window of the achievements of the local game-services client, over the title: all of them,
// progress, unlocked and when.
class AchievementsWindow final : public OverWindow {
public:
    using OverWindow::OverWindow;
    const char* BackAction() const override { return "achievements:back"; }

protected:
    void BuildWindow() override;
};

// The window of who made the pictures, the fonts and the sounds, over the title.
class CreditsWindow final : public OverWindow {
public:
    using OverWindow::OverWindow;
    const char* BackAction() const override { return "credits:back"; }

protected:
    void BuildWindow() override;
};

}  // namespace qb::presentation
