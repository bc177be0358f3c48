// The screens of records: the statistics of a won run (with share) and the history of finished runs.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "flow/SceneNames.h"
#include "host/ui/Application.h"
#include "host/ui/IPlatform.h"
#include "host/ui/Scheduler.h"
#include "host/ui/Sequence.h"
#include "persistence/ManiacProgress.h"
#include "presentation/Theme.h"
#include "presentation/scenes/ScenesLayout.h"
#include "presentation/scenes/RunOverlays.h"
#include "presentation/scenes/Screens.h"
#include "text/EnvironmentLanguageSource.h"
#include "text/GameString.h"

namespace qb::presentation {

namespace L = scenes_layout;
using ID = ScreenText::ID;

namespace {

// Pads to at least two digits: 7 becomes "07", while 123 stays "123" because the width is only a
// minimum. snprintf stops at the seven characters that fit in b beside the terminator.
std::string Two(int32_t v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// "MM/dd/yyyy HH:mm:ss" in English, "yyyy/MM/dd HH:mm:ss" in Japanese.
std::string DateText(const LocalDateTime& t, Defs::LANGUAGE language) {
    const std::string time = Two(t.hour) + ":" + Two(t.minute) + ":" + Two(t.second);
    // Only English puts the month first; any other language takes the year-first form below. The
    // fifth of March 2024 reads "03/05/2024" here and "2024/03/05" there.
    if (language == Defs::LANGUAGE::en) return Two(t.month) + "/" + Two(t.day) + "/" + std::to_string(t.year) + " " + time;
    return std::to_string(t.year) + "/" + Two(t.month) + "/" + Two(t.day) + " " + time;
}


// Gathers the tables a stored adventurer is rebuilt from, for the statistics and for the history
// rows alike. The order in the braces has to match the order Player::Catalogues takes them in.
Player::Catalogues CataloguesOf(const play::PlaySession& session) {
    const CatalogueStore& c = session.Data().Catalogues();
    return {c.GetEquipData(), c.GetItemData(), c.GetSkillData(), c.GetRelicData()};
}

// A record's adventurer only shows itself: what it would report goes nowhere.
struct NoStatistics final : IRunStatisticsSink {
    void EnemyDefeated() override {}
    void DamageDealed(int32_t) override {}
    void DamageTaken(int32_t) override {}
    void BattleTurnPassed() override {}
    void DamageBlocked(int32_t) override {}
    void GoldEarned(int32_t) override {}
    void GoldUsed(int32_t) override {}
};

}  // namespace

// ---------------------------------------------------------------- share

namespace {

// One push's share: the end of the frame, then frame by frame until the picture is there, then a second.
ui::Sequence ShareWhenTaken(ui::Application* app, std::string text, std::string path) {
    // text and path are parameters by value, so the suspended sequence keeps its own copies;
    // references would point at the caller's strings after this first wait. app is a bare pointer
    // and has to outlive the sequence.
    co_await ui::WaitFrames{1};
    // Named, not a temporary of the co_await: the compiler we build with destroys such a temporary twice.
    ui::WaitUntil taken{[path] {
        // The error_code form returns false on a failure instead of throwing, so a path that
        // cannot be examined counts as "not there yet" and the wait goes on.
        std::error_code error;
        return std::filesystem::exists(path, error);
    }};
    co_await taken;
    app->Log().Info("imagePath:" + path);
    co_await ui::WaitSeconds{ShareShot::SHARE_DELAY};
    // A platform without a share service ends the sequence here, after the log line and the delay,
    // with nothing shared.
    if (ui::IShareService* share = app->Platform().share) share->Share(text, path);
}

}  // namespace

// Stops the sequences before deleting the picture, so none of them can go on to share a file that
// has just been removed. Share only adds to waiting, so an id in it may belong to a sequence that
// has already ended.
ShareShot::~ShareShot() {
    for (const int32_t id : waiting) app.Sequences().Stop(id);
    // An empty path means that no push got as far as asking for a capture, so there is no file to
    // delete.
    if (imagePath.empty()) return;
    std::error_code error;
    // remove returns false when there was no file, as after a failed capture, so the line is
    // logged only for a real deletion. The error_code form also reports a failure without throwing
    // out of the destructor.
    if (std::filesystem::remove(imagePath, error)) app.Log().Info("file deleted successfully");
}

// The first push takes the picture and later pushes reuse it, but each push starts a sequence of
// its own with the text it was given.
void ShareShot::Share(const std::string& text, const LocalDateTime& now) {
    if (imagePath.empty()) {
        ui::IScreenCapture* capture = app.Platform().capture;
        if (!capture) {
            app.Log().Warning("no screen capture here: nothing to share");
            return;
        }
        // The padded parts keep the digits in fixed places: 2024-03-05 at 09:07:02 gives
        // "ScreenShot20240305090702.png".
        const std::string name = "ScreenShot" + std::to_string(now.year) + Two(now.month) + Two(now.day) + Two(now.hour) +
                                 Two(now.minute) + Two(now.second) + ".png";
        // Set before the capture has answered, so a second push made meanwhile waits for the same
        // file instead of starting another capture.
        imagePath = (folder / name).string();
        ++captures;
        // The callback holds the application and its own copy of the path, not this, so it does
        // not need the ShareShot to exist when the result comes.
        ui::Application* a = &app;
        const std::string path = imagePath;
        capture->CaptureToPng(path, [a, path](bool ok) {
            if (!ok) a->Log().Warning("the screen could not be captured into " + path + ": nothing to share");
        });
    }
    // A capture that failed leaves no file: the share waits for it until the screen goes.
    waiting.push_back(app.Sequences().Start("share", ShareWhenTaken(&app, text, imagePath)));
}

// ---------------------------------------------------------------- statistics

void StatScreen::BuildScreen() {
    // Without a save directory the picture goes to the system's temporary directory. If the screen
    // is built again, the assignment destroys the former ShareShot, which stops its shares and
    // deletes its picture.
    shot = std::make_unique<ShareShot>(App(), flow.Settings().saveDir.empty() ? std::filesystem::temp_directory_path()
                                                                              : flow.Settings().saveDir);
    const StatisticsData& run = flow.Session().Game().Persistent().GetStatisticsManager().GetData();
    const EnvironmentLanguageSource language(GameEnvironment(flow.Session().Preferences(), flow.Session().Device()));
    const GameString strings(flow.Session().Data().Texts().GameStringTable(), language);
    AddLabel(Content(), "Header", L::HEADER, theme::TEXT_TITLE, theme::GOLD).text = T(ID::StatHeader);
    // The panel begins 20 units above FIRST_ROW_Y and y starts at 20, so the first row stands on
    // FIRST_ROW_Y. The height is ten rows plus 20 units above and below; a row added to the table
    // needs the 10 raised.
    ui::Node& panel = AddPanel(Content(), "Numbers", {L::MARGIN, L::stats::FIRST_ROW_Y - 20, L::WIDE_W, 10 * L::stats::ROW_H + 40});
    const std::pair<ID, std::string> rows[] = {
        {ID::StatDifficulty, strings.GetDifficultyText(run.difficulty, run.maniacLevel)},
        {ID::StatJob, T(ScreenText::JobName(run.job))},
        {ID::StatTime, GameString::GetTimeText(run.gameTime)},
        {ID::StatEnemies, std::to_string(run.enemyDefeated)},
        {ID::StatDealt, std::to_string(run.damageDealed)},
        {ID::StatTaken, std::to_string(run.damageTaken)},
        {ID::StatTurns, std::to_string(run.battleTurnPassed)},
        {ID::StatBlocked, std::to_string(run.blockedDamage)},
        {ID::StatEarned, std::to_string(run.goldEarned)},
        {ID::StatUsed, std::to_string(run.goldUsed)},
    };
    float y = 20;
    int32_t n = 0;
    for (const auto& [caption, value] : rows) {
        AddLabel(panel, "Caption" + std::to_string(n), {24, y, 380, L::stats::ROW_H}, theme::TEXT_BODY, theme::TEXT_DIM,
                 ui::HorizontalAlign::Left)
            .text = T(caption);
        // The value column starts at 400 and is WIDE_W - 424 wide, so it ends 24 units before the
        // panel's right edge, the same margin the captions have on the left.
        AddLabel(panel, "Value" + std::to_string(n), {400, y, L::WIDE_W - 424, L::stats::ROW_H}, theme::TEXT_NUMBER, theme::TEXT,
                 ui::HorizontalAlign::Right)
            .text = value;
        y += L::stats::ROW_H;
        ++n;
    }
    // The adventurer kept at the clear (StatsStatusUI); a record that no longer fits the catalogues shows
    // none.
    try {
        // Declared before player and so destroyed after it: the sink is there for the adventurer's
        // whole life.
        NoStatistics none;
        const nlohmann::json& stored = flow.Session().Game().Persistent().GetStatisticsManager().GetPlayerStored();
        // A null or an empty object means that no adventurer was kept, and then not even the frame
        // is drawn.
        if (stored.is_object() && !stored.empty()) {
            // The adventurer is restored before the panel is added, so a record that throws here
            // leaves no empty frame on the screen.
            const std::unique_ptr<Player> player = Player::FromJson(stored, CataloguesOf(flow.Session()), none);
            ui::Node& box = AddPanel(Content(), "StatsStatusUI", L::stats::STATUS);
            BuildStatusPanel(box, {24, 20, L::WIDE_W - 48, L::stats::STATUS.h - 40}, *player, Lang());
        }
    } catch (const std::exception& e) {
        // The number rows are already in place and the buttons are added after this, so a bad
        // record costs only the adventurer's panel.
        App().Log().Warning(std::string("the statistics' adventurer cannot be shown: ") + e.what());
    }
    AddButton(Content(), "Return", "stat:return", L::stats::RETURN, T(ID::StatReturn), [this] { LeaveBy(3.0f, "stat:return"); });
    AppFlow* f = &flow;
    AddButton(Content(), "Share", "stat:share", L::stats::SHARE, T(ID::StatShare), [this, f] {
        // Text and time are read at the push, not when the screen is built, so the file name
        // carries the moment of the first push.
        shot->Share(f->T(ID::ShareText), f->Session().Clock().Now());
    });
}

// ---------------------------------------------------------------- history

bool StatsMiniUI::OnReturn() {
    // After one accepted leave, further presses stop at isOperated. A refused LeaveBy leaves the
    // flag unset, so the button can be pressed again.
    if (isOperated || !flow.LeaveBy(3.0f, "history:ending")) return false;
    isOperated = true;
    return true;
}

void HistoryScreen::Start() {
    // The title loads now, its activation held, so the way back finds it ready.
    flow.Preload(std::string(SceneNames::TITLE));
    // The screen keeps its own copy, which the row builder below reads whenever the list asks for
    // a row. BuildScreen has to run before this method, as list is set there.
    data = flow.Session().Game().Persistent().GetHistory().GetData();
    createIndex = 0;
    entries.clear();
    // One entry for each record, made before SetRows because the builder takes pointers to them.
    // Each entry is held by unique_ptr, so its address stays the same while the vector grows.
    for (size_t i = 0; i < data.HistoryDatas.size(); ++i) entries.push_back(std::make_unique<StatsMiniUI>(flow));
    FillTotals();
    const int32_t count = static_cast<int32_t>(data.HistoryDatas.size());
    const Defs::LANGUAGE lang = Lang();
    const EnvironmentLanguageSource language(GameEnvironment(flow.Session().Preferences(), flow.Session().Device()));
    list->SetRows(
        count, L::history::ENTRY_H,
        [this, count, lang](int32_t i) {
            // The count of rows built so far, as the highest index plus one; max keeps it from
            // falling when an earlier row is asked for again.
            createIndex = std::max(createIndex, i + 1);
            // Rows run backwards through the records, so the one stored last stands on top: with 5
            // records, row 0 shows index 4 and row 4 shows index 0.
            const HistoryData& h = data.HistoryDatas[static_cast<size_t>(count - 1 - i)];
            const EnvironmentLanguageSource src(GameEnvironment(flow.Session().Preferences(), flow.Session().Device()));
            const GameString strings(flow.Session().Data().Texts().GameStringTable(), src);
            auto row = std::make_unique<ui::Node>("StatsMiniUI" + std::to_string(i));
            auto& plate = Place(row->Create<ui::Panel>("Plate"), {0, 6, L::WIDE_W - 24, L::history::ENTRY_H - 12});
            plate.color = theme::PANEL_RAISED;
            auto& result = AddLabel(*row, "Result", {16, 12, 220, 56}, theme::TEXT_TITLE, h.win ? theme::LIGHT_BLUE : theme::LIGHT_RED,
                                    ui::HorizontalAlign::Left);
            result.text = T(h.win ? ID::HistoryVictory : ID::HistoryDefeat);
            AddLabel(*row, "Difficulty", {240, 14, 220, 50}, theme::TEXT_BODY, theme::GOLD, ui::HorizontalAlign::Left).text =
                strings.GetDifficultyText(h.data.difficulty, h.data.maniacLevel);
            AddLabel(*row, "Job", {460, 14, L::WIDE_W - 500, 50}, theme::TEXT_BODY, theme::TEXT, ui::HorizontalAlign::Right).text =
                T(ScreenText::JobName(h.data.job));
            AddLabel(*row, "When", {16, 70, L::WIDE_W - 56, 40}, theme::TEXT_SMALL, theme::TEXT_DIM, ui::HorizontalAlign::Left).text =
                DateText(h.historyWhen, lang);
            auto& caption = AddLabel(*row, "TimeCap", {16, 106, L::WIDE_W - 56, 40}, theme::TEXT_SMALL, theme::TEXT,
                                     ui::HorizontalAlign::Left, true);
            // A won run shows its time, a lost one the reason of death, in the same label;
            // wrapping is on for the longer text.
            caption.text = h.win ? T(ID::HistoryTimeCaption) + "  " + GameString::GetTimeText(h.data.gameTime) : h.deathReason;
            // A won run's way to the ending.
            if (h.win) {
                // Indexed by row and not by record, which makes no difference since the entries
                // are all made alike. The button keeps this pointer, so it must not be pressed
                // after Start has cleared entries.
                StatsMiniUI* entry = entries[static_cast<size_t>(i)].get();
                ActionButton& ending = AddButton(*row, "Ending", "history:ending", {L::WIDE_W - 244, 66, 200, 64}, T(ID::HistoryEnding),
                                                 [entry] { entry->OnReturn(); });
                ending.Text().style.size = theme::TEXT_SMALL;
            }
            // The adventurer at the end of the run (StatsStatusMiniUI), when the record still fits.
            if (h.player.is_object() && !h.player.empty()) {
                try {
                    NoStatistics none;
                    // Restoring comes before any node of the panel is made, so a record that fails
                    // here leaves the row with its texts alone.
                    const std::unique_ptr<Player> player = h.RestorePlayer(CataloguesOf(flow.Session()), none);
                    BuildStatusPanel(*row, {16, 152, L::WIDE_W - 56, 150}, *player, lang, true);
                } catch (const std::exception&) {
                    // An old record whose objects are gone: its numbers are still shown above.
                }
            }
            return row;
        },
        1);
    (void)language;
}

void HistoryScreen::BuildScreen() {
    AddLabel(Content(), "Header", L::HEADER, theme::TEXT_TITLE, theme::GOLD).text = T(ID::HistoryHeader);
    // The totals panel and the list are created empty; Start fills both once the records have been
    // read.
    totals = &AddPanel(Content(), "Totals", L::history::TOTALS);
    list = &Place(Content().Create<ui::ScrollView>("History"), L::history::LIST);
    AddButton(Content(), "Back", "history:back", L::BACK_BUTTON, T(ID::HistoryBack), [this] { LeaveBy(3.0f, "history:back"); });
}

// Reads data, so Start has to copy the records first. It adds labels and does not replace any, so
// a second call would lay another set over the first.
void HistoryScreen::FillTotals() {
    if (!totals) return;
    ManiacProgress progress(flow.Session().Preferences());
    std::string best = T(ID::HistoryNone);
    // Tested from the hardest down, so the highest clear wins: a cleared maniac level 3 shows the
    // maniac text with "3" directly after it, even if hard and normal are cleared too.
    if (progress.GetClearedManiac() > 0) best = T(ID::DifficultyManiac) + std::to_string(progress.GetClearedManiac());
    else if (progress.IsClearedHard()) best = T(ID::DifficultyHard);
    else if (progress.IsClearedNormal()) best = T(ID::DifficultyNormal);
    const HistoryWholeData& whole = data.HistoryWholeData;
    const std::pair<ID, std::string> rows[] = {
        {ID::HistoryBest, best},
        {ID::HistoryFastest, GameString::GetTimeText(whole.fastestTime)},
        {ID::HistoryClears, std::to_string(whole.clearNum)},
        {ID::HistoryPlayTime, GameString::GetTimeText(whole.playTime)},
        {ID::HistoryDamage, std::to_string(whole.damageDealed)},
        {ID::HistoryGold, std::to_string(whole.goldEarned)},
        {ID::HistoryEnemies, std::to_string(whole.enemyDefeated)},
    };
    float y = 14;
    int32_t n = 0;
    for (const auto& [caption, value] : rows) {
        AddLabel(*totals, "Caption" + std::to_string(n), {20, y, 400, 43}, theme::TEXT_SMALL, theme::TEXT_DIM, ui::HorizontalAlign::Left)
            .text = T(caption);
        AddLabel(*totals, "Value" + std::to_string(n), {420, y, L::WIDE_W - 440, 43}, theme::TEXT_BODY, theme::TEXT,
                 ui::HorizontalAlign::Right)
            .text = value;
        // Seven rows of 43 units from 14 end at 315; another row needs that much more room in
        // L::history::TOTALS.
        y += 43;
        ++n;
    }
    if (data.HistoryDatas.empty())
        AddLabel(Content(), "Empty", {L::MARGIN, 700, L::WIDE_W, 60}, theme::TEXT_BODY, theme::TEXT_DIM).text = T(ID::HistoryEmpty);
}

// Nothing shown here changes after Start: the totals are written once and the rows come from the
// builder given to the list.
void HistoryScreen::Refresh() {}

}  // namespace qb::presentation
