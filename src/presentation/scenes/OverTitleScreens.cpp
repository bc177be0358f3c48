// The windows of our own over a screen: the options (over the title, or over the run from the menu),
// the achievements and the credits.
#include <filesystem>
#include <optional>

#include "flow/SceneNames.h"
#include "host/ui/Application.h"
#include "persistence/AchievementIdentifiers.h"
#include "persistence/AchievementTable.h"
#include "persistence/HistorySaveLoad.h"
#include "persistence/LocalGameServicesClient.h"
#include "persistence/ProgressTransfer.h"
#include "presentation/Theme.h"
#include "presentation/scenes/ScenesLayout.h"
#include "presentation/scenes/Screens.h"
#include "presentation/text/Localized.h"
#include "text/EnvironmentLanguageSource.h"
#include "text/TipsManager.h"

namespace qb::presentation {

namespace L = scenes_layout;
using ID = ScreenText::ID;
using EnvID = GameEnvironment::EnvID;

namespace {

// The achievements' progress in the data folder: the session's own game services, or, for a session
// that has none, a client that reads the folder's file now.
LocalGameServicesClient& GameServicesOf(play::PlaySession& session, std::optional<LocalGameServicesClient>& own, ILog& log) {
    // The session's own services come first, so a window works on the same progress as the game.
    // Otherwise the client is made inside own, and the reference returned is valid just as long as
    // the caller keeps own.
    if (LocalGameServicesClient* services = session.GameServices()) return *services;
    own.emplace(LocalGameServicesClient::DefinitionsOf(session.Data().AchievementIds()), session.Files(), session.Clock(), log);
    own->Activate();
    return *own;
}

}  // namespace

// ---------------------------------------------------------------- options

void OptionsWindow::BuildWindow() {
    play::PlaySession& session = flow.Session();
    const GameEnvironment env(session.Preferences(), session.Device());
    AddLabel(Content(), "Header", {L::MARGIN, 40, L::WIDE_W, 70}, theme::TEXT_TITLE, theme::GOLD).text = T(ID::OptionsHeader);
    // The top of the next row, moved down after each block by its height and a gap. The six
    // switches take it from 120 to 600, the two sliders to 760, the language to 844, the hint
    // reset to 932, and the transfer caption and buttons to 1086. A row added here pushes down all
    // that follows.
    float y = 120;
    const float rowH = 76;
    // Captures y by reference, so each call places its caption on the row being built.
    const auto caption = [&](const std::string& nodeName, ID text) {
        AddLabel(Content(), nodeName, {L::MARGIN, y, L::WIDE_W - 220, rowH}, theme::TEXT_BODY, theme::TEXT, ui::HorizontalAlign::Left)
            .text = T(text);
    };
    // ConfigParts: one switch per on/off option.
    const std::pair<EnvID, ID> switches[] = {
        {EnvID::enableTips, ID::OptTips},           {EnvID::enableCameraMove, ID::OptCamera},
        {EnvID::enableShortPush, ID::OptShortPush}, {EnvID::enableSimpleRegistUI, ID::OptSimpleRegist},
        {EnvID::enableBattleAnimeAccel, ID::OptAnimeAccel}, {EnvID::enableAlertOnSkip, ID::OptAlertSkip},
    };
    for (const auto& [id, text] : switches) {
        const std::string key = std::to_string(static_cast<int32_t>(id));
        caption("Caption" + key, text);
        // Ends flush with the column's right edge. The state is given at construction, before
        // changed is connected, so building the window writes no option.
        auto& toggle = Place(Content().Create<ui::Toggle>("ConfigParts" + key, env.GetValue(id) != 0),
                             {L::MARGIN + L::WIDE_W - 160, y, 160, rowH});
        // Written as the play protocol's `set`, so a record of the game carries it.
        toggle.changed.Connect([f = &flow, which = id](bool on) { f->Set(std::string(GameEnvironment::GetName(which)), on ? 1 : 0); });
        y += rowH + 4;
    }
    // EnvironmentSlider: the two volumes, whole numbers 0 to 10, applied at once.
    for (const auto& [id, text] : {std::pair{EnvID::volumeBGM, ID::OptBGM}, std::pair{EnvID::volumeSE, ID::OptSE}}) {
        const std::string key = std::to_string(static_cast<int32_t>(id));
        AddLabel(Content(), "Caption" + key, {L::MARGIN, y, 220, rowH}, theme::TEXT_BODY, theme::TEXT, ui::HorizontalAlign::Left).text =
            T(text);
        auto& value = AddLabel(Content(), "Value" + key, {L::MARGIN + L::WIDE_W - 70, y, 70, rowH}, theme::TEXT_NUMBER, theme::GOLD);
        value.text = std::to_string(env.GetValue(id));
        auto& slider = Place(Content().Create<ui::Slider>("EnvironmentSlider" + key, 0, 10), {L::MARGIN + 220, y, L::WIDE_W - 300, rowH});
        // Set before the handler below is connected, so filling in the stored volume neither
        // writes it back nor plays a sound.
        slider.SetValue(env.GetValue(id));
        ui::Label* shown = &value;
        SoundManager* sound = flow.Settings().sound;
        // The handler outlives the loop, so it copies the option's id; shown points to a label in
        // the same content, which is replaced together with the slider. The option is written
        // before the update calls, as they are handed no value. Without a sound manager the option
        // and the number still change.
        slider.changed.Connect([f = &flow, which = id, shown, sound](int32_t v) {
            f->Set(std::string(GameEnvironment::GetName(which)), v);
            shown->text = std::to_string(v);
            if (!sound) return;
            if (which == EnvID::volumeBGM) sound->UpdateBGMVolume();
            else sound->UpdateSEVolume();
            sound->PlaySE(ISoundEffectComponent::SE::select);
        });
        y += rowH + 4;
    }
    // EnvironmentButtonGroup: the language, one of two.
    caption("CaptionLanguage", ID::OptLanguage);
    const int32_t lang = env.GetValue(EnvID::language);
    const char* names[] = {"日本語", "English"};
    const int32_t values[] = {static_cast<int32_t>(Defs::LANGUAGE::jp), static_cast<int32_t>(Defs::LANGUAGE::en)};
    for (int32_t i = 0; i < 2; ++i) {
        ActionButton& b = AddButton(Content(), "Language" + std::to_string(i), i == 0 ? "options:language:jp" : "options:language:en",
                                    {L::MARGIN + 260 + static_cast<float>(i) * 186, y, 174, rowH}, names[i], [f = &flow, v = values[i]] {
                                        // Just writes the option. The gold highlight and the texts
                                        // follow when OverWindow::Update finds the language
                                        // changed and builds the window again, which keeps this
                                        // button from being destroyed in the middle of its own
                                        // click.
                                        f->Set(std::string(GameEnvironment::GetName(EnvID::language)), v);
                                    });
        // Replaces the font AddButton chose for the current language: each name is shown in its
        // own language's font, whichever one the window is in.
        b.Text().style.font = i == 0 ? ScreenFont(Defs::LANGUAGE::jp) : ScreenFont(Defs::LANGUAGE::en);
        b.frame = lang == values[i] ? theme::GOLD : ui::Color{0x56, 0x64, 0x8a, 255};
        b.plate = lang == values[i] ? ui::Color{0x4a, 0x40, 0x28, 255} : theme::BUTTON;
    }
    y += rowH + 8;
    // The reset of shown hints.
    AddLabel(Content(), "ClearReadCaption", {L::MARGIN, y, L::WIDE_W - 260, rowH}, theme::TEXT_SMALL, theme::TEXT_DIM,
             ui::HorizontalAlign::Left, true)
        .text = T(ID::OptClearReadCaption);
    // Kept for OnPushClearRead and set anew on each build, since the old button goes with the old
    // nodes. A rebuilt window shows it enabled again, with its first text.
    clearRead = &AddButton(Content(), "ClearRead", "options:clearread", {L::MARGIN + L::WIDE_W - 240, y, 240, rowH}, T(ID::OptClearRead),
                           [this] { OnPushClearRead(); });
    y += rowH + 12;
    // Moving to a new device.
    // Two lines where the caption needs them (the Japanese one does), clear of the buttons below.
    AddLabel(Content(), "TransferCaption", {L::MARGIN, y, L::WIDE_W, 64}, theme::TEXT_SMALL, theme::TEXT_DIM, ui::HorizontalAlign::Left,
             true)
        .text = flow.F(ID::OptTransferCaption, {ProgressTransfer::FILE_PATH});
    y += 70;
    const float half = (L::WIDE_W - 12) / 2;
    AddButton(Content(), "Export", "options:export", {L::MARGIN, y, half, rowH}, T(ID::OptExport), [this] { Export(); });
    AddButton(Content(), "Import", "options:import", {L::MARGIN + half + 12, y, half, rowH}, T(ID::OptImport), [this] { Import(); });
    y += rowH + 8;
    // Starts empty and is filled by Export and Import. Its height is what is left down to 1140:
    // with y at 1086, that is 54. A language change clears the message, as the label is made
    // again.
    transferMessage = &AddLabel(Content(), "TransferMessage", {L::MARGIN, y, L::WIDE_W, 1140 - y}, theme::TEXT_SMALL, theme::TEXT,
                                ui::HorizontalAlign::Left, true);
    AppFlow* f = &flow;
    AddButton(Content(), "Close", "options:close", L::BACK_BUTTON, T(ID::OptClose), [f] { f->CloseOver(); });
}

void OptionsWindow::OnPushClearRead() {
    // The button is disabled after a clear, so a second call does nothing until the window is
    // built again.
    if (!clearRead || !clearRead->enabled) return;
    play::PlaySession& session = flow.Session();
    const EnvironmentLanguageSource language(GameEnvironment(session.Preferences(), session.Device()));
    TipsManager tips({session.Preferences(), GameEnvironment(session.Preferences(), session.Device()),
                      session.Data().Texts().TipsTable(), language, App().Log()});
    tips.ClearShownAll();
    clearRead->Text().text = T(ID::OptClearedRead);
    clearRead->SetEnabled(false);
}

namespace {

// Pairs each progress file with a check that parses its bytes. The second check refers to client,
// so the transfer must not outlive it; both callers use it within one statement.
ProgressTransfer MakeTransfer(play::PlaySession& session, ui::Application& app, const LocalGameServicesClient& client) {
    return ProgressTransfer(
        session.Preferences(), session.Files(), session.Clock(), app.Log(),
        {{HistorySaveLoad::FILE_PATH,
          [](const std::vector<uint8_t>& bytes, const std::string& name) {
              // The parsed history goes into a throwaway container, so a check does not fill the
              // history of the running game.
              HistoryDataContainer ignored;
              HistorySaveLoad::ReadHistoryFile(bytes, name, ignored);
          }},
         {LocalGameServicesClient::FILE_PATH,
          [&client](const std::vector<uint8_t>& bytes, const std::string& name) { client.CheckFile(bytes, name); }}});
}

}  // namespace

void OptionsWindow::Export() {
    play::PlaySession& session = flow.Session();
    std::optional<LocalGameServicesClient> own;
    LocalGameServicesClient& client = GameServicesOf(session, own, App().Log());
    const ProgressTransfer::Result r = MakeTransfer(session, App(), client).Export();
    // Needs the label made by BuildWindow. A success names the file; a failure shows the
    // transfer's own message.
    transferMessage->color = r.ok ? theme::HEAL : theme::LIGHT_RED;
    transferMessage->text = r.ok ? flow.F(ID::OptExported, {ProgressTransfer::FILE_PATH}) : flow.F(ID::OptTransferFailed, {r.message});
}

void OptionsWindow::Import() {
    play::PlaySession& session = flow.Session();
    std::optional<LocalGameServicesClient> own;
    LocalGameServicesClient& client = GameServicesOf(session, own, App().Log());
    HistorySaveLoad& history = session.Game().Persistent().GetHistory();
    // A client made in own serves the checks and is dropped when this method returns, so the
    // callback reloads the session's services, if it has them, and not client.
    const ProgressTransfer::Result r = MakeTransfer(session, App(), client).Import(ProgressTransfer::FILE_PATH, [&session, &history] {
        // The game's own services read the imported file again, so they never write their old progress over it.
        if (LocalGameServicesClient* services = session.GameServices()) services->Reload();
        // The game keeps the same history object, which is started again in place after the
        // services have reloaded.
        history.Start();
    });
    transferMessage->color = r.ok ? theme::HEAL : theme::LIGHT_RED;
    transferMessage->text = r.ok ? T(ID::OptImported) : flow.F(ID::OptTransferFailed, {r.message});
}

// ---------------------------------------------------------------- achievements

void AchievementsWindow::BuildWindow() {
    play::PlaySession& session = flow.Session();
    // May hold a client that ends with this method, so the rows below work from the copied entries
    // and never from the client.
    std::optional<LocalGameServicesClient> own;
    LocalGameServicesClient& client = GameServicesOf(session, own, App().Log());
    const std::vector<LocalGameServicesClient::Entry> entries = client.List();
    int32_t unlocked = 0;
    for (const auto& e : entries) unlocked += e.unlocked ? 1 : 0;
    AddLabel(Content(), "Header", L::HEADER, theme::TEXT_TITLE, theme::GOLD).text = T(ID::AchievementsHeader);
    AddLabel(Content(), "Count", {L::MARGIN, 136, L::WIDE_W, 44}, theme::TEXT_BODY, theme::TEXT_DIM).text =
        flow.F(ID::AchievementsCount, {std::to_string(unlocked), std::to_string(entries.size())});
    auto& list = Place(Content().Create<ui::ScrollView>("Achievements"), {L::MARGIN, 190, L::WIDE_W, 940});
    const std::vector<AchievementTable::Row> rows(AchievementTable::Rows().begin(), AchievementTable::Rows().end());
    AppFlow* f = &flow;
    // Entries and rows are captured by value, so a row can be built after this method has
    // returned. Each row is 104 high: a plate of 96 with 4 above and 4 below.
    list.SetRows(static_cast<int32_t>(entries.size()), 104.0f, [this, entries, rows, f](int32_t i) {
        const auto& e = entries[static_cast<size_t>(i)];
        auto row = std::make_unique<ui::Node>("Achievement" + std::to_string(i));
        auto& plate = Place(row->Create<ui::Panel>("Plate"), {0, 4, L::WIDE_W - 24, 96});
        plate.color = e.unlocked ? ui::Color{0x3a, 0x32, 0x1c, 240} : theme::PANEL_RAISED;
        auto& icon = Place(row->Create<ui::Image>("Icon"), {12, 20, 64, 64});
        icon.sprite = e.unlocked ? "trophy" : "padlock";
        icon.color = e.unlocked ? theme::GOLD : theme::TEXT_DIM;
        // Each achievement's name and what earns it, the pair in the table's order.
        const auto nameId = static_cast<ScreenText::ID>(static_cast<int32_t>(ScreenText::ID::AchFirstClear) + 2 * i);
        // An entry past the table's end has no texts here: it shows its identifier and gets no
        // condition line.
        const std::string title = i < static_cast<int32_t>(rows.size()) ? f->T(nameId) : e.identifier;
        AddLabel(*row, "Name", {90, 6, 330, 44}, theme::TEXT_BODY, e.unlocked ? theme::GOLD : theme::TEXT, ui::HorizontalAlign::Left).text = title;
        if (i < static_cast<int32_t>(rows.size()))
            AddLabel(*row, "Condition", {90, 50, L::WIDE_W - 140, 30}, theme::TEXT_MIN, theme::TEXT_DIM, ui::HorizontalAlign::Left).text =
                f->T(static_cast<ScreenText::ID>(static_cast<int32_t>(nameId) + 1));
        std::string state;
        if (e.unlocked) {
            const auto& w = e.unlockedWhen;
            state = f->F(ScreenText::ID::AchievementsUnlocked,
                         {std::to_string(w.year) + "/" + std::to_string(w.month) + "/" + std::to_string(w.day)});
        } else {
            // The percentage is cut, not rounded: 99.9 shows 99, and 0.5 shows 0 as progress,
            // while exactly zero gives the locked text.
            state = e.percent > 0.0 ? f->F(ScreenText::ID::AchievementsProgress, {std::to_string(static_cast<int32_t>(e.percent))})
                                    : f->T(ScreenText::ID::AchievementsLocked);
        }
        // Begins at 420, where the name's box ends (90 + 330), and stops 16 short of the plate's
        // right edge.
        AddLabel(*row, "State", {420, 6, L::WIDE_W - 460, 44}, theme::TEXT_SMALL, e.unlocked ? theme::HEAL : theme::TEXT_DIM,
                 ui::HorizontalAlign::Right)
            .text = state;
        return row;
    });
    AddButton(Content(), "Back", "achievements:back", L::BACK_BUTTON, T(ID::Back), [f] { f->CloseOver(); });
}

// ---------------------------------------------------------------- credits

void CreditsWindow::BuildWindow() {
    AddLabel(Content(), "Header", L::HEADER, theme::TEXT_TITLE, theme::GOLD).text = T(ID::CreditsHeader);
    auto& list = Place(Content().Create<ui::ScrollView>("Credits"), {L::MARGIN, 160, L::WIDE_W, 960});
    // Made directly in the list's content and not through AddLabel, so size, wrapping, colour and
    // font are set by hand below.
    auto& body = Place(list.Content().Create<ui::Label>("Body"), {0, 0, L::WIDE_W - 24, 960});
    body.text = T(ID::CreditsBody);
    body.style.size = theme::TEXT_BODY;
    body.style.wrap = true;
    // Keeps the first line at the top of the box, however short the text is.
    body.style.vertical = ui::VerticalAlign::Top;
    body.style.font = ScreenFont(Lang());
    body.color = theme::TEXT;
    AppFlow* f = &flow;
    AddButton(Content(), "Back", "credits:back", L::BACK_BUTTON, T(ID::Back), [f] { f->CloseOver(); });
}

}  // namespace qb::presentation
