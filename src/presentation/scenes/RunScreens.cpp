// The screens that lead into a run and out of it: the privacy notice, the title, the settings, the
// start screen, the continue passage and the ending.
#include <algorithm>

#include "flow/SceneNames.h"
#include "host/ui/Application.h"
#include "host/ui/IPlatform.h"
#include "persistence/ManiacProgress.h"
#include "player/Player.h"
#include "presentation/Theme.h"
#include "presentation/scenes/ScenesLayout.h"
#include "presentation/scenes/Screens.h"
#include "text/EnvironmentLanguageSource.h"
#include "text/GameString.h"
#include "text/JobText.h"

namespace qb::presentation {

namespace L = scenes_layout;
using ID = ScreenText::ID;

// ---------------------------------------------------------------- privacy notice

void PrivacyScreen::BuildScreen() {
    ui::Node& panel = AddPanel(Content(), "PrivacyWindow", L::privacy::PANEL);
    AddLabel(panel, "Title", L::privacy::TITLE, theme::TEXT_TITLE, theme::GOLD);
    // The label is fetched back by name. static_cast does no check at run time, so the node called
    // "Title" has to remain a ui::Label.
    static_cast<ui::Label*>(panel.Find("Title"))->text = T(ID::PrivacyTitle);
    auto& body = AddLabel(panel, "Body", L::privacy::BODY, theme::TEXT_BODY, theme::TEXT, ui::HorizontalAlign::Left, true);
    body.style.vertical = ui::VerticalAlign::Top;
    body.text = T(ID::PrivacyBody);
    auto& ok = AddButton(Content(), "Accept", "privacy:accept", L::privacy::ACCEPT, T(ID::PrivacyAccept), [this] { OnPushOK(); });
    ok.plate = {0x3a, 0x5a, 0x3a, 255};
    ok.platePressed = {0x4e, 0x78, 0x4e, 255};
    AddButton(Content(), "Read", "privacy:read", L::privacy::READ, T(ID::PrivacyRead), [this] { OnPushCheck(); });
    AddButton(Content(), "Decline", "privacy:decline", L::privacy::DECLINE, T(ID::PrivacyDecline), [this] { OnPushNG(); });
}

// A push after the screen is already being left does nothing, so the acceptance is not recorded
// again. The acceptance is recorded before the leave starts, not when it ends.
void PrivacyScreen::OnPushOK() {
    if (isOperated) return;
    flow.AcceptPrivacy();
    // The callback holds the flow and not this, since closing the overlay ends the very screen
    // that started the leave.
    LeaveOnce(6.0f, [f = &flow] { f->CloseOverNow(); });
}

void PrivacyScreen::OnPushNG() { App().Quit(); }

void PrivacyScreen::OnPushCheck() {
    const std::string& url = T(ID::PrivacyUrl);
    // With no browser on the platform, or one that does not open the page, the address itself is
    // shown as a notice. The null test comes first, so OpenUrl is called only on an existing
    // service.
    if (ui::IUrlOpener* browser = App().Platform().browser; !browser || !browser->OpenUrl(url)) App().ShowNotice(url, 6.0);
}

// ---------------------------------------------------------------- title

void TitleScreen::Start() {
    // The title music is the rules' own (TitleUI::Start); a notice of a failed write shows here too.
    flow.ShowWriteFailure();
}

void TitleScreen::BuildScreen() {
    auto& gameName = AddLabel(Content(), "GameName", L::title::NAME, 96.0f, theme::GOLD);
    gameName.style.font = "title";
    gameName.text = "Quendrabask";
    AddLabel(Content(), "Tagline", L::title::TAGLINE, theme::TEXT_BODY, theme::TEXT_DIM).text = T(ID::TitleTagline);
    auto& lantern = Content().Create<ui::Image>("Lantern");
    lantern.anchor = {0, 0};
    lantern.position = {theme::CANVAS_W * 0.5f, L::title::LANTERN_Y};
    lantern.size = {150, 150};
    lantern.sprite = "lantern-flame";
    lantern.color = theme::GOLD;

    float y = L::title::FIRST_BUTTON_Y;
    // y is captured by reference and moves down one step with each call, so the order of the calls
    // is the order of the buttons on the screen.
    const auto wide = [&](const char* node, const char* action, ID text, std::function<void()> fn) -> ActionButton& {
        ActionButton& b = AddButton(Content(), node, action, {L::MARGIN, y, L::WIDE_W, L::BUTTON_H}, T(text), std::move(fn));
        y += L::BUTTON_STEP;
        return b;
    };
    AppFlow* f = &flow;
    ActionButton& start = wide("Start", "title:start", ID::TitleStart, [this, f] {
        LeaveBy(1.5f, "title:start");
    });
    start.plate = {0x6a, 0x4a, 0x22, 255};
    start.platePressed = {0x8a, 0x62, 0x2e, 255};
    // Kept as a member because Refresh shows or hides this button as the rules decide.
    load = &wide("Load", "title:load", ID::TitleLoad, [this] { LeaveBy(3.0f, "title:load"); });
    ActionButton& history = wide("History", "title:history", ID::TitleHistory, [this] { LeaveBy(3.0f, "title:history"); });
    // Puts two buttons on one row. The layout's rectangles give only x, width and height; their y
    // is replaced by the running one.
    const auto pair = [&](ui::Rect left, ui::Rect right, const char* n1, const char* a1, ID t1, std::function<void()> f1,
                          const char* n2, const char* a2, ID t2, std::function<void()> f2) {
        left.y = right.y = y;
        AddButton(Content(), n1, a1, left, T(t1), std::move(f1));
        AddButton(Content(), n2, a2, right, T(t2), std::move(f2));
        y += L::BUTTON_STEP;
    };
    pair(L::title::SMALL_LEFT, L::title::SMALL_RIGHT, "Options", "title:options", ID::TitleOptions,
         [f] { f->OpenOver(AppFlow::OPTIONS); }, "Achievements", "title:achievements", ID::TitleAchievements, [f] {
             // The title's rules hear of the press if they exist; the achievements open in either
             // case.
             if (TitleUI* t = f->Session().Game().Title()) t->OnAchievements();
             f->OpenOver(AppFlow::ACHIEVEMENTS);
         });
    ActionButton& ad = AddButton(Content(), "RewardVideo", "title:rewardad", {L::MARGIN, y, (L::WIDE_W - 12) / 2, L::BUTTON_H},
                                 T(ID::TitleRewardAd), [this, f] {
                                     if (f->Settings().openRewardWindow) f->Settings().openRewardWindow(Root());
                                 });
    ad.Text().style.size = theme::TEXT_SMALL;
    // Whether there is a reward window is settled once, when the screen is built. Without one the
    // button is created but hidden, and it still takes part in rows.
    ad.visible = static_cast<bool>(flow.Settings().openRewardWindow);
    // One node for each row, from top to bottom, as Refresh relies on this order. For a row of two
    // only the left button is listed; Refresh finds its partner by name.
    rows = {&start, load, &history, Content().Find("Options"), &ad};
    // Without the rewarded video the credits take the whole row.
    const ui::Rect credits = ad.visible ? ui::Rect{L::title::SMALL_RIGHT.x, y, L::title::SMALL_RIGHT.w, L::BUTTON_H}
                                        : ui::Rect{L::MARGIN, y, L::WIDE_W, L::BUTTON_H};
    AddButton(Content(), "Credits", "title:credits", credits, T(ID::TitleCredits), [f] { f->OpenOver(AppFlow::CREDITS); });
}

void TitleScreen::Refresh() {
    const TitleUI* t = flow.Session().Game().Title();
    // Without the title's rules the load button stays hidden.
    if (load) load->visible = t && t->IsLoadButtonShown();
    // The buttons stand one under the other without a gap where the load button is missing.
    float y = L::title::FIRST_BUTTON_Y;
    for (ui::Node* row : rows) {
        if (!row) continue;
        // The row of the reward button counts even when that button is hidden, because the credits
        // stand on it.
        const bool shown = row->visible || row->name == "RewardVideo";
        // Moves the row's node and its partner, if it has one: Achievements goes with Options, and
        // Credits with RewardVideo.
        for (ui::Node* n : {row, row->name == "Options" ? Content().Find("Achievements") : row->name == "RewardVideo" ? Content().Find("Credits") : nullptr})
            if (n) n->position.y = y;
        // A hidden row does not move y on. Without the load button, history gets the second place,
        // FIRST_BUTTON_Y plus one step; the hidden button has the same y but is not seen.
        if (shown) y += L::BUTTON_STEP;
    }
}

// ---------------------------------------------------------------- maniac level selector

ManiacLevelUI::ManiacLevelUI(ui::Node& canvasGroup, ActionButton& upButton, ActionButton& downButton, ui::Label& levelText,
                             std::array<ui::Label*, Defs::MANIAC_LEVEL_MAX> lines, IPreferenceStore& store,
                             std::string format)
    : panel(&canvasGroup),
      up(upButton),
      down(downButton),
      level(levelText),
      explains(lines),
      preferences(store),
      levelFormat(std::move(format)) {
    // before has to hold the current state from the start, or the first Update could miss a change
    // or redraw for none.
    before = IsManiac();
    Refresh();
}

// Reads the stored difficulty at each call, so a choice made elsewhere is seen without a notice; a
// missing setting counts as 0.
bool ManiacLevelUI::IsManiac() const {
    return preferences.GetInt(Player::KEY_SETTING_DIFFICULTY, 0) == static_cast<int32_t>(Defs::DIFFICULTY_TYPE::maniac);
}

void ManiacLevelUI::Update() {
    // Redraws only when the difficulty turned to maniac or away from it. A change of level does
    // not pass here: OnPushUpDown refreshes for itself.
    if (IsManiac() == before) return;
    before = IsManiac();
    Refresh();
}

void ManiacLevelUI::Refresh() {
    ui::Node* group = panel.Get();
    // The buttons and lines are children of this group in the settings screen, so once it is gone
    // none of them may be touched.
    if (!group) return;
    const bool maniac = IsManiac();
    group->opacity = maniac ? 1.0f : DIMMED;
    up.visible = down.visible = maniac;
    for (ui::Label* line : explains) line->visible = maniac;
    ManiacProgress progress(preferences);
    const int32_t lv = progress.GetSelectedLevel();
    up.SetEnabled(progress.CanRaise());
    down.SetEnabled(progress.CanLower());
    // The lines up to the selected level are lit and the rest dimmed: at level 3 the indexes 0, 1
    // and 2 are bright.
    for (int32_t i = 0; i < Defs::MANIAC_LEVEL_MAX; ++i) explains[static_cast<size_t>(i)]->color = i < lv ? theme::TEXT : theme::TEXT_DIM;
    const size_t at = levelFormat.find("{0}");
    // Puts the level in place of the first "{0}", skipping its three characters: "Lv {0}!" at
    // level 3 becomes "Lv 3!". A format without the mark is shown as it stands.
    level.text = at == std::string::npos ? levelFormat : levelFormat.substr(0, at) + std::to_string(lv) + levelFormat.substr(at + 3);
    // The level is written only while maniac is chosen; on other difficulties the stored level is
    // left alone.
    if (maniac) preferences.SetInt(ManiacProgress::KEY_SETTING_MANIAC_LEVEL, lv);
}

void ManiacLevelUI::OnPushUpDown(bool isUp) {
    ManiacProgress progress(preferences);
    if (isUp) progress.Raise();
    else progress.Lower();
    // Refresh makes a ManiacProgress of its own from the same store, so it shows the new level and
    // enables or disables both buttons for it.
    Refresh();
}

// ---------------------------------------------------------------- settings

void SettingScreen::BuildScreen() {
    // These lists hold bare pointers to nodes of the screen. They are emptied so that a rebuild
    // keeps no old pointers and each index still matches its job or difficulty.
    jobs.clear();
    difficulties.clear();
    lockNotes.clear();
    AddLabel(Content(), "Header", L::HEADER, theme::TEXT_TITLE, theme::GOLD).text = T(ID::SettingHeader);
    AddLabel(Content(), "JobCaption", L::setting::JOB_CAPTION, theme::TEXT_BODY, theme::TEXT_DIM, ui::HorizontalAlign::Left).text =
        T(ID::SettingJob);
    const float half = (L::WIDE_W - 12) / 2;
    for (int32_t i = 0; i < Defs::JOB_TYPE_COUNT; ++i) {
        // Two columns, filled row by row: job 3 has column 3 % 2 = 1 and row 3 / 2 = 1, the right
        // place in the second row.
        const ui::Rect r{L::MARGIN + static_cast<float>(i % 2) * (half + 12),
                         L::setting::JOB_Y + static_cast<float>(i / 2) * (L::setting::CHOICE_H + 12), half, L::setting::CHOICE_H};
        // The click only reports the choice to the rules; the mark and colours change when Refresh
        // reads the rules' groups. The number in the id is the job's enum value.
        ActionButton& b = AddButton(Content(), "Job" + std::to_string(i), "setting:job:" + std::to_string(i), r,
                                    T(ScreenText::JobName(static_cast<Defs::JOB_TYPE>(i))), [f = &flow, i] { f->Act("setting:job:" + std::to_string(i)); });
        jobs.push_back(&b);
    }
    jobText = &AddLabel(Content(), "JobText", L::setting::JOB_TEXT, theme::TEXT_BODY, theme::TEXT, ui::HorizontalAlign::Left, true);
    jobText->style.vertical = ui::VerticalAlign::Top;
    AddLabel(Content(), "DifficultyCaption", L::setting::DIFFICULTY_CAPTION, theme::TEXT_BODY, theme::TEXT_DIM,
             ui::HorizontalAlign::Left)
        .text = T(ID::SettingDifficulty);
    // Looked up by difficulty index, so there has to be a text for each one, normal included.
    // Refresh decides which of the notes are visible.
    const ID lockTexts[] = {ID::DifficultyNormal, ID::LockedHard, ID::LockedManiac};
    const float third = (L::WIDE_W - 24) / 3;
    for (int32_t i = 0; i < Defs::DIFFICULTY_TYPE_COUNT; ++i) {
        const ui::Rect r{L::MARGIN + static_cast<float>(i) * (third + 12), L::setting::DIFFICULTY_Y, third, L::setting::CHOICE_H};
        ActionButton& b = AddButton(Content(), "Difficulty" + std::to_string(i), "setting:difficulty:" + std::to_string(i), r,
                                    T(ScreenText::DifficultyName(static_cast<Defs::DIFFICULTY_TYPE>(i))), [f = &flow, i] { f->Act("setting:difficulty:" + std::to_string(i)); });
        difficulties.push_back(&b);
        ui::Label& note = AddLabel(Content(), "Locked" + std::to_string(i), {r.x - 6, r.y + r.h + 2, r.w + 12, 34}, theme::TEXT_SMALL,
                                   theme::LIGHT_RED);
        note.text = T(lockTexts[i]);
        lockNotes.push_back(&note);
    }
    // The maniac level selector.
    ui::Node& panel = AddPanel(Content(), "ManiacLevel", L::setting::MANIAC_PANEL);
    ui::Label& level = AddLabel(panel, "Level", {110, 10, L::WIDE_W - 220, 70}, theme::TEXT_NUMBER, theme::GOLD);
    // Both buttons start without a handler because the selector they drive needs them for its own
    // construction; the handlers are connected once it exists.
    ActionButton& down = AddButton(panel, "Down", "maniac:down", {14, 10, 88, 70}, "-", {});
    ActionButton& up = AddButton(panel, "Up", "maniac:up", {L::WIDE_W - 102, 10, 88, 70}, "+", {});
    std::array<ui::Label*, Defs::MANIAC_LEVEL_MAX> lines{};
    const float colW = (L::WIDE_W - 36) / 2;
    for (int32_t i = 0; i < Defs::MANIAC_LEVEL_MAX; ++i) {
        // Two columns of five lines: i = 7 has column 1 and row 2, so y is 90 + 2 * 52 = 194. The
        // width leaves 12 units at each side and between the columns.
        const ui::Rect r{12 + static_cast<float>(i / 5) * (colW + 12), 90 + static_cast<float>(i % 5) * 52, colW, 50};
        ui::Label& line = AddLabel(panel, "Explain" + std::to_string(i + 1), r, theme::TEXT_MIN, theme::TEXT,
                                   ui::HorizontalAlign::Left, true);
        // Counts on the ids from Maniac1 onwards being consecutive and in the order of the levels.
        line.text = T(static_cast<ID>(static_cast<int32_t>(ID::Maniac1) + i));
        lines[static_cast<size_t>(i)] = &line;
    }
    // The constructor refreshes at once and writes to every line, so the array has to be filled
    // before this.
    maniac = std::make_unique<ManiacLevelUI>(panel, up, down, level, lines, flow.Session().Preferences(), T(ID::ManiacLevel));
    ManiacLevelUI* selector = maniac.get();
    // The level chosen is recorded as the setting it writes.
    const auto push = [selector, f = &flow](bool isUp) {
        // The selector changes the store first; the value is then read back and handed to the
        // flow. The other way round the flow would record the level from before the push.
        selector->OnPushUpDown(isUp);
        f->Set(ManiacProgress::KEY_SETTING_MANIAC_LEVEL, f->Session().Preferences().GetInt(ManiacProgress::KEY_SETTING_MANIAC_LEVEL, 1));
    };
    up.click.Connect([push] { push(true); });
    down.click.Connect([push] { push(false); });

    AppFlow* f = &flow;
    AddButton(Content(), "Cancel", "setting:cancel", L::setting::CANCEL, T(ID::SettingCancel), [this, f] {
        LeaveBy(3.0f, "setting:cancel");
    });
    ActionButton& decide = AddButton(Content(), "Decide", "setting:decide", L::setting::DECIDE, T(ID::SettingDecide), [this, f] {
        LeaveBy(3.0f, "setting:decide");
    });
    decide.plate = {0x6a, 0x4a, 0x22, 255};
    decide.platePressed = {0x8a, 0x62, 0x2e, 255};
}

void SettingScreen::Refresh() {
    SettingUI* rules = flow.Session().Game().Setting();
    // Without the rules' setting object the screen keeps what it last showed.
    if (!rules) return;
    const auto show = [](std::vector<ActionButton*>& buttons, const SettingButtonGroup& group) {
        // Stops at the shorter of the two lists, so a group with fewer buttons than the screen is
        // not read past its end.
        for (size_t i = 0; i < buttons.size() && i < group.Buttons().size(); ++i) {
            const SettingButton& sb = group.Buttons()[i];
            // State flows one way, from the rules to the buttons: a click changes the rules, and
            // this carries the result back.
            buttons[i]->SetEnabled(sb.IsInteractable());
            const bool chosen = sb.IsCheckMarkShown();
            buttons[i]->frame = chosen ? theme::GOLD : ui::Color{0x56, 0x64, 0x8a, 255};
            buttons[i]->plate = chosen ? ui::Color{0x4a, 0x40, 0x28, 255} : theme::BUTTON;
            buttons[i]->Icon().visible = chosen;
            buttons[i]->Icon().sprite = "check-mark";
            buttons[i]->Icon().size = {36, 36};
            buttons[i]->Icon().anchor = {0, 0.5f};
            buttons[i]->Icon().position = {28, 0};
        }
    };
    show(jobs, rules->JobGroup());
    show(difficulties, rules->DifficultyGroup());
    for (size_t i = 0; i < lockNotes.size(); ++i)
        lockNotes[i]->visible = rules->DifficultyGroup().Buttons()[i].IsDisableTextShown();
    const TextStore& texts = flow.Session().Data().Texts();
    const EnvironmentLanguageSource language(GameEnvironment(flow.Session().Preferences(), flow.Session().Device()));
    const JobText jt(texts.JobTextTable(), language);
    // The text follows the job the rules hold as selected. Language and table are looked up on
    // each refresh, so a change of language reaches this label.
    jobText->text = jt.GetStr(rules->JobGroup().SelectedValue());
    // Comes to the selector on every refresh, which is how it learns that the difficulty was
    // changed by the buttons above it.
    if (maniac) maniac->Update();
}

// ---------------------------------------------------------------- start screen

void GameStartScreen::BuildScreen() {
    IPreferenceStore& prefs = flow.Session().Preferences();
    // A stored number outside the range is brought to the nearest valid one before it is cast to
    // the enum: -1 becomes 0, and anything too large becomes the last job.
    const int32_t job = std::clamp(prefs.GetInt(Player::KEY_SETTING_JOB, 0), 0, Defs::JOB_TYPE_COUNT - 1);
    const int32_t diff = std::clamp(prefs.GetInt(Player::KEY_SETTING_DIFFICULTY, 0), 0, Defs::DIFFICULTY_TYPE_COUNT - 1);
    std::string difficulty = T(ScreenText::DifficultyName(static_cast<Defs::DIFFICULTY_TYPE>(diff)));
    // Only maniac has levels, so only its name gets a number, as in "Maniac 3".
    if (diff == static_cast<int32_t>(Defs::DIFFICULTY_TYPE::maniac))
        difficulty += " " + std::to_string(ManiacProgress(prefs).GetSelectedLevel());
    AddLabel(Content(), "Chosen", {L::MARGIN, 330, L::WIDE_W, 80}, theme::TEXT_TITLE, theme::GOLD).text =
        flow.F(ID::GameStartTitle, {T(ScreenText::JobName(static_cast<Defs::JOB_TYPE>(job))), difficulty});
    auto& door = Content().Create<ui::Image>("Door");
    door.anchor = {0, 0};
    door.position = {theme::CANVAS_W * 0.5f, 600};
    door.size = {220, 220};
    door.sprite = "dungeon-gate";
    door.color = {0xc8, 0xa0, 0x60, 255};
    loading = &AddLabel(Content(), "Loading", {L::MARGIN, 800, L::WIDE_W, 60}, theme::TEXT_BODY, theme::TEXT_DIM);
    loading->text = T(ID::GameStartLoading);
    AppFlow* f = &flow;
    start = &AddButton(Content(), "Start", "gamestart:start", {L::MARGIN, 1000, L::WIDE_W, 110}, T(ID::GameStartStart), [this, f] {
        LeaveBy(3.0f, "gamestart:start");
    });
    start->plate = {0x6a, 0x4a, 0x22, 255};
    start->platePressed = {0x8a, 0x62, 0x2e, 255};
    AddButton(Content(), "Back", "gamestart:back", L::BACK_BUTTON, T(ID::Back), [this, f] {
        LeaveBy(3.0f, "gamestart:back");
    });
}

void GameStartScreen::Refresh() {
    GameStartManager* g = flow.Session().Game().GameStart();
    // The button waits both for the rules' object and for its permission; with no object the
    // screen counts as loading.
    const bool ready = g && g->IsStartButtonEnabled();
    if (start) start->SetEnabled(ready);
    // Exactly the opposite of the button's state, so the loading text goes in the same refresh in
    // which start begins to answer.
    if (loading) loading->visible = !ready;
}

// ---------------------------------------------------------------- continue passage

void ContinueScreen::BuildScreen() {
    AddLabel(Content(), "Text", {L::MARGIN, 600, L::WIDE_W, 80}, theme::TEXT_BODY, theme::TEXT_DIM).text = T(ID::ContinueText);
}

// ---------------------------------------------------------------- ending

void EndingScreen::BuildScreen() {
    auto& crown = Content().Create<ui::Image>("Crown");
    crown.anchor = {0, 0};
    crown.position = {theme::CANVAS_W * 0.5f, 300};
    crown.size = {200, 200};
    crown.sprite = "crown";
    crown.color = theme::GOLD;
    auto& title = AddLabel(Content(), "Title", {L::MARGIN, 440, L::WIDE_W, 100}, 56.0f, theme::GOLD);
    // Only Japanese switches to the "title" font; other languages keep the font AddLabel gave.
    title.style.font = Lang() == Defs::LANGUAGE::jp ? "title" : title.style.font;
    title.text = T(ID::EndingTitle);
    AddLabel(Content(), "Body", {L::MARGIN, 560, L::WIDE_W, 160}, theme::TEXT_BODY, theme::TEXT, ui::HorizontalAlign::Center, true)
        .text = T(ID::EndingBody);
    closing = &AddLabel(Content(), "Closing", {L::MARGIN, 740, L::WIDE_W, 160}, theme::TEXT_BODY, theme::LIGHT_BLUE,
                        ui::HorizontalAlign::Center, true);
    closing->text = T(ID::EndingClosing);
    // Both buttons hang under one node so that Refresh can hide them together. The node starts at
    // 0, 0 and spans the canvas, so the buttons keep ordinary screen coordinates.
    buttons = &Content().Create<ui::Node>("Buttons");
    Place(*buttons, {0, 0, theme::CANVAS_W, theme::CANVAS_H});
    AddButton(*buttons, "Stats", "ending:stats", {L::MARGIN, 1150 - L::BUTTON_STEP, L::WIDE_W, L::BUTTON_H}, T(ID::EndingStats),
              [this] { LeaveBy(3.0f, "ending:stats"); });
    AddButton(*buttons, "Return", "ending:return", L::BACK_BUTTON, T(ID::EndingReturn), [this] { LeaveBy(1.0f, "ending:return"); });
}

void EndingScreen::Start() {
    // On normal the closing text fades in before the buttons answer; entered again from the
    // statistics it shows at once.
    const StatisticsData& run = flow.Session().Game().Persistent().GetStatisticsManager().GetData();
    const bool normal = run.difficulty == Defs::DIFFICULTY_TYPE::normal;
    const bool again = flow.PreviousScene() == SceneNames::STAT;
    fading = normal && !again;
    // Three cases: a first visit on normal starts at 0 and fades in, a return from the statistics
    // starts at MAX_ALFA, and the other difficulties stay at 0, so their closing text is never
    // shown.
    alfa = normal ? (fading ? 0.0f : MAX_ALFA) : 0.0f;
    // Applied at once, so the closing text and the buttons do not show in a wrong state before the
    // first update.
    Refresh();
}

void EndingScreen::FixedUpdate() {
    if (!fading) return;
    // The first WAIT_UPDATES calls only count. With a wait of 50, the 51st call is the first to
    // raise alfa.
    if (++count <= WAIT_UPDATES) return;
    // min holds the last step at MAX_ALFA, so the comparison below is certain to end the fade even
    // when SPEED does not divide the range evenly.
    alfa = std::min(MAX_ALFA, alfa + SPEED);
    if (alfa >= MAX_ALFA) fading = false;
}

void EndingScreen::Refresh() {
    if (closing) {
        // At 0 the label is hidden altogether, which covers both the wait before the fade and the
        // difficulties without a closing text.
        closing->visible = alfa > 0.0f;
        closing->opacity = alfa;
    }
    // The buttons appear only when the fade is over, so nobody can leave in the middle of it
    // through them.
    if (buttons) buttons->visible = !fading;
}

}  // namespace qb::presentation
