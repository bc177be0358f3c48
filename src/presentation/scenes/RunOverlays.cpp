/*
 * Draws the adventurer's status block and builds the two overlays that lie over the main scene,
 * the game-over screen and the in-run menu. Each overlay puts a shade on the overlay node, opens
 * it as a window, keeps it in a NodeRef and destroys it in its destructor. The buttons pass action
 * ids to AppFlow, and several take their labels from the session's current actions. In the menu
 * the restart action must reach the rules before Confirm, which reads the question from the
 * resulting state. Close answers a question left open and hides the shade.
 */
#include "presentation/scenes/RunOverlays.h"

#include <algorithm>

#include "host/ui/Application.h"
#include "host/ui/SceneFader.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "player/Equip.h"
#include "player/Item.h"
#include "player/Relic.h"
#include "player/Skill.h"
#include "presentation/Theme.h"
#include "presentation/scenes/AppFlow.h"
#include "presentation/scenes/ScenesLayout.h"
#include "presentation/shared/SpriteManager.h"
#include "presentation/text/Localized.h"
#include "text/EnvironmentLanguageSource.h"
#include "text/GameString.h"

namespace qb::presentation {

namespace L = scenes_layout;

namespace {

// The label comes back without a text; the caller sets it through the returned reference. The font
// is chosen by language here, so labels made through this helper need no font of their own
// choosing.
ui::Label& Text(ui::Node& parent, const std::string& name, ui::Rect r, float size, ui::Color color, Defs::LANGUAGE lang,
                ui::HorizontalAlign align = ui::HorizontalAlign::Center, bool wrap = false) {
    auto& l = AddLabelAt(parent, name, r, size, color, align, wrap);
    l.style.font = ScreenFont(lang);
    return l;
}

ui::Node& Frame(ui::Node& parent, const std::string& name, ui::Rect r) {
    auto& frame = Place(parent.Create<ui::Panel>(name), r);
    frame.color = theme::PANEL_FRAME;
    // The fill is inset by theme::FRAME on all four sides, and what stays uncovered is the visible
    // border. The outer node is returned, so children are placed from the border's outer corner,
    // not from the fill's.
    auto& fill = Place(frame.Create<ui::Panel>(name + "Fill"), {theme::FRAME, theme::FRAME, r.w - 2 * theme::FRAME, r.h - 2 * theme::FRAME});
    fill.color = {0x1c, 0x21, 0x30, 250};
    return frame;
}

ActionButton& Button(ui::Node& parent, const std::string& name, const std::string& action, ui::Rect r, const std::string& label,
                     Defs::LANGUAGE lang) {
    auto& b = Place(parent.Create<ActionButton>(name, action), r);
    b.Text().text = label;
    // RULES_TEXT_SCALE counts on the size the buttons are drawn at. A change here needs the same
    // change there, or the sized parts of a label lose their proportion to the rest.
    b.Text().style.size = theme::TEXT_BODY + 4;
    b.Text().style.font = ScreenFont(lang);
    return b;
}

// The rules' texts size their tags for a body of 24 units; the buttons here are drawn at 30, so a
// tag's size grows by as much (a "<size=18>" label would fall below the smallest text otherwise).
std::string ScaleSizeTags(const std::string& text, float factor) {
    // Copies the text piece by piece and rewrites only the number in each opening tag; "</size>"
    // does not match the search and passes through. i marks the first character not yet copied.
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t at = text.find("<size=", i);
        if (at == std::string::npos) break;
        // A tag without its ">" ends the loop, and the rest of the text, the broken tag included,
        // is copied as it is by the return.
        const size_t close = text.find('>', at);
        if (close == std::string::npos) break;
        out += text.substr(i, at - i);
        try {
            const float size = std::stof(text.substr(at + 6, close - at - 6));
            // Adding 0.5 before the cut to an integer rounds to the nearest: 18 at a factor of
            // 1.25 is 22.5 and becomes 23, and 24 becomes 30.
            out += "<size=" + std::to_string(static_cast<int32_t>(size * factor + 0.5f)) + ">";
        } catch (const std::exception&) {
            // stof throws on a size that is not a number or is out of range; such a tag is kept
            // unchanged.
            out += text.substr(at, close - at + 1);
        }
        i = close + 1;
    }
    return out + text.substr(i);
}
constexpr float RULES_TEXT_SCALE = 30.0f / 24.0f;

// Takes the label of the first action with this id. When the session does not offer the action
// now, the id itself is returned, so the button still has a caption.
std::string LabelOf(play::PlaySession& session, const std::string& id) {
    for (const play::PlayAction& a : session.Actions())
        if (a.id == id) return ScaleSizeTags(a.label, RULES_TEXT_SCALE);
    return id;
}

ActionButton* FindIn(ui::Node* root, const std::string& id) {
    return root ? FindActionButton(*root, id) : nullptr;
}

// Presses outside the panel are kept from the screen below.
ui::Node& Shade(ui::Node& overlay, const std::string& name) {
    auto& shade = overlay.Create<ui::Panel>(name);
    shade.fillParent = true;
    shade.color = {0, 0, 0, 170};
    shade.blocksPointer = true;
    shade.drawOrder = 100;  // over the scene's own windows, under the scene cover and the notices
    return shade;
}

}  // namespace

void BuildStatusPanel(ui::Node& parent, ui::Rect r, const Player& player, Defs::LANGUAGE language, bool compact) {
    // Numbers, slots and relics are stacked downwards, each row's y derived from the heights above
    // it, with all coordinates counted from this box. compact changes sizes only, not what is
    // shown.
    ui::Node& box = Place(parent.Create<ui::Node>("StatusPanel"), r);
    const float numbers = compact ? 40.0f : 56.0f;
    const std::pair<const char*, std::string> stats[] = {
        {"HP", std::to_string(player.GetHPMax())}, {"ATK", std::to_string(player.GetAtk())}, {"DEF", std::to_string(player.GetDef())}};
    const float third = r.w / 3;
    for (int32_t i = 0; i < 3; ++i) {
        Text(box, std::string("Caption") + stats[i].first, {static_cast<float>(i) * third, 0, third * 0.42f, numbers}, theme::TEXT_SMALL,
             theme::TEXT_DIM, language, ui::HorizontalAlign::Right)
            .text = stats[i].first;
        // Each figure has a third of the width: 42% caption, 4% gap, 54% value. At a width of 600
        // a third is 200, so the caption takes 84 units and the value starts at 92.
        Text(box, std::string("Stat") + stats[i].first, {static_cast<float>(i) * third + third * 0.46f, 0, third * 0.54f, numbers},
             compact ? theme::TEXT_BODY : theme::TEXT_NUMBER, i == 0 ? theme::HP : theme::TEXT, language, ui::HorizontalAlign::Left)
            .text = stats[i].second;
    }
    // The eight slots in one row: equipment, items, skills.
    const float size = std::min((r.w - 7 * 8) / 8, compact ? 56.0f : 76.0f);
    const float y = numbers + 8;
    int32_t slot = 0;
    // slot is captured by reference and grows with each call, so the order of the calls is the
    // order on the screen: equipment in places 0 and 1, items in 2 and 3, skills from 4 to 7.
    const auto icon = [&](const std::string& name, bool valid, const std::string& sprite, const std::string& empty, ui::Color tint) {
        auto& back = Place(box.Create<ui::Panel>(name + "Back"), {static_cast<float>(slot) * (size + 8), y, size, size});
        back.color = theme::PANEL_RAISED;
        auto& image = Place(back.Create<ui::Image>(name), {size * 0.1f, size * 0.1f, size * 0.8f, size * 0.8f});
        image.sprite = valid ? sprite : empty;
        image.color = valid ? tint : ui::Color{150, 150, 150, 255};
        image.opacity = valid ? 1.0f : 0.5f;
        ++slot;
    };
    for (int32_t i = 0; i < 2; ++i) {
        // The slot may hold nothing. The pointer is tested before IsValid, and for an invalid slot
        // the icon uses the placeholder sprite and not the one passed.
        const auto e = player.GetEquip(i);
        icon("Equip" + std::to_string(i), e && e->IsValid(), e ? e->GetSprite() : "", SpriteManager::GetSprite(SpriteManager::Sprites::ICON_EQUIP),
             theme::GOLD);
    }
    for (int32_t i = 0; i < 2; ++i) {
        const auto it = player.GetItem(i);
        icon("Item" + std::to_string(i), it && it->IsValid(), it ? it->GetSprite() : "", SpriteManager::GetSprite(SpriteManager::Sprites::ICON_ITEM),
             theme::HEAL);
    }
    for (int32_t i = 0; i < 4; ++i) {
        // An adventurer can have fewer than four skills; the count is checked first so that
        // GetSkill is not asked for an index past the end, and the remaining places are drawn
        // empty.
        const auto sk = i < player.GetPlayerSkills().Count() ? player.GetSkill(i) : nullptr;
        icon("Skill" + std::to_string(i), sk && sk->IsValid(), sk ? sk->GetSprite() : "",
             SpriteManager::GetSprite(SpriteManager::Sprites::ICON_SKILL), theme::LIGHT_BLUE);
    }
    // The relics, as many as the row holds.
    const float relicSize = compact ? 36.0f : 48.0f;
    const float ry = y + size + 8;
    const auto& relics = player.GetCharacterRelics();
    // The cut to a whole number drops a relic that would only partly fit: a width of 600 has room
    // for 11 relics at 54 units each, or 14 at the compact 42.
    const auto room = static_cast<size_t>(r.w / (relicSize + 6));
    size_t shown = 0;
    for (const auto& relic : relics) {
        // shown grows only when a relic is drawn, so invalid ones leave no gap. Relics past the
        // room are left out without a mark.
        if (!relic || !relic->IsValid() || shown >= room) continue;
        auto& image = Place(box.Create<ui::Image>("Relic" + std::to_string(shown)),
                            {static_cast<float>(shown) * (relicSize + 6), ry, relicSize, relicSize});
        image.sprite = relic->GetSprite();
        image.color = theme::GOLD;
        ++shown;
    }
}

// ---------------------------------------------------------------- game over

GameOverPanel::GameOverPanel(ui::Application& application, AppFlow& appFlow, ui::Node& overlay)
    : app(application),
      flow(appFlow),
      shot(application, appFlow.Settings().saveDir.empty() ? std::filesystem::temp_directory_path() : appFlow.Settings().saveDir) {
    play::PlaySession& session = flow.Session();
    // Main() is dereferenced at once, so the panel may be made only while the main scene's rules
    // exist.
    HeadlessGame::MainScene& main = *session.Game().Main();
    const Defs::LANGUAGE lang = flow.Language();
    ui::Node& shade = Shade(overlay, "GameOverResult");
    // The overlay node owns the shade and the panel only refers to it, so later uses ask root for
    // the node and test the answer.
    root = ui::NodeRef(&shade);
    app.Windows().Open(shade, {}, "GameOverResult");  // the Back key waits for an answer
    ui::Node& panel = Frame(shade, "GameOverPanel", {L::MARGIN, 150, L::WIDE_W, 700});
    auto& skull = Place(panel.Create<ui::Image>("Skull"), {(L::WIDE_W - 120) / 2, 24, 120, 120});
    skull.sprite = "death-skull";
    skull.color = theme::LIGHT_RED;
    Text(panel, "Title", {20, 150, L::WIDE_W - 40, 70}, 52.0f, theme::LIGHT_RED, lang).text = flow.T(ScreenText::ID::GameOverHeader);
    auto& record = Text(panel, "Record", {30, 230, L::WIDE_W - 60, 170}, theme::TEXT_BODY, theme::TEXT, lang, ui::HorizontalAlign::Center, true);
    record.text = main.gameOverResult.GetRecordText();
    BuildStatusPanel(panel, {30, 420, L::WIDE_W - 60, 240}, main.managers.GetPlayer(), lang);

    const bool normal = main.managers.GetPlayer().GetDifficulty() == Defs::DIFFICULTY_TYPE::normal;
    // The button's id depends on the difficulty: continue on normal, retry on the others. Its
    // label comes from the game-over rules and not from the action list.
    const std::string retryId = normal ? "gameover:continue" : "gameover:retry";
    AppFlow* f = &flow;
    // Retry and title share this one flag, so once either leave is accepted the other button is
    // dead too. The handlers point into the panel, which therefore has to outlive its buttons.
    bool* operated = &isOperated;
    ActionButton& retry = Button(shade, "Retry", retryId, {L::MARGIN, 890, L::WIDE_W, 110}, ScaleSizeTags(main.gameOverResult.RetryLabel(), RULES_TEXT_SCALE), lang);
    retry.plate = {0x6a, 0x2a, 0x2a, 255};
    retry.platePressed = {0x8a, 0x3a, 0x3a, 255};
    retry.click.Connect([f, operated, retryId] {
        if (*operated) return;
        // The flag is set only when the leave was accepted; after a refusal both buttons still
        // answer.
        if (f->LeaveBy(3.0f, retryId)) *operated = true;
    });
    const float half = (L::WIDE_W - 12) / 2;
    ActionButton& title = Button(shade, "Title", "gameover:title", {L::MARGIN, 1020, half, L::BUTTON_H}, LabelOf(session, "gameover:title"), lang);
    title.click.Connect([f, operated] {
        if (*operated) return;
        if (f->LeaveBy(3.0f, "gameover:title")) *operated = true;
    });
    ActionButton& share = Button(shade, "Share", "gameover:share", {L::MARGIN + half + 12, 1020, half, L::BUTTON_H},
                                 flow.T(ScreenText::ID::StatShare), lang);
    ShareShot* s = &shot;
    // Sharing does not leave the screen, so it neither tests nor sets isOperated and can be
    // repeated. The picture is taken once and reused by ShareShot.
    share.click.Connect([f, s] {
        const EnvironmentLanguageSource language(GameEnvironment(f->Session().Preferences(), f->Session().Device()));
        const GameString strings(f->Session().Data().Texts().GameStringTable(), language);
        s->Share(strings.GAMEOVER_TWITTER(), f->Session().Clock().Now());
    });
}

// Destroying the shade takes its buttons with it, and with them the handlers that point into this
// object. The member shot goes after this body, stopping its waiting shares and deleting the
// picture.
GameOverPanel::~GameOverPanel() {
    if (ui::Node* n = root.Get()) n->Destroy();
}

ActionButton* GameOverPanel::FindButton(const std::string& id) { return FindIn(root.Get(), id); }

// ---------------------------------------------------------------- menu

namespace {

// The press that lands outside the menu's buttons: its release closes the menu.
class MenuCatcher final : public ui::Button {
public:
    using Button::Button;
    // Calls Node's drawing directly and so passes over Button's: the catcher keeps a button's
    // signals without a button's look.
    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override { Node::DrawSelf(canvas, world, alpha); }
};

}  // namespace

MenuPanel::MenuPanel(ui::Application& application, AppFlow& appFlow, ui::Node& overlay) : app(application), flow(appFlow) {
    play::PlaySession& session = flow.Session();
    const Defs::LANGUAGE lang = flow.Language();
    ui::Node& shade = Shade(overlay, "MenuUI");
    root = ui::NodeRef(&shade);
    // The Back key takes the same path as the close button. The handler captures this, so the
    // panel must exist as long as the window can call it.
    app.Windows().Open(shade, [this] {
        Close();
        return true;
    }, "MenuUI");
    auto& catcher = shade.Create<MenuCatcher>("MenuCatcher");
    catcher.fillParent = true;
    catcher.drawBackground = false;
    catcher.up.Connect([this] {
        // frames counts the ticks since the menu was made. Until the first one a release is
        // ignored, otherwise the release of the press that opened the menu could close it at once.
        if (frames >= 1) Close();
    });
    // The height holds four buttons one BUTTON_STEP apart, starting at 110, with 20 units left
    // over; a fifth button needs the 4 raised.
    ui::Node& panel = Frame(shade, "MenuPanel", {L::MARGIN + 40, 300, L::WIDE_W - 80, 130 + 4 * L::BUTTON_STEP});
    menuPanel = ui::NodeRef(&panel);
    Text(panel, "Header", {20, 20, L::WIDE_W - 120, 70}, theme::TEXT_TITLE, theme::GOLD, lang).text = flow.T(ScreenText::ID::MenuHeader);
    const bool normal = session.Game().Main()->managers.GetPlayer().GetDifficulty() == Defs::DIFFICULTY_TYPE::normal;
    const std::string restartId = normal ? "menu:continue" : "menu:giveup";
    const float w = L::WIDE_W - 160;
    AppFlow* f = &flow;
    ActionButton& title = Button(panel, "Title", "menu:title", {40, 110, w, L::BUTTON_H}, LabelOf(session, "menu:title"), lang);
    // The menu closes whether or not the leave is accepted, since the result of LeaveBy is not
    // looked at.
    title.click.Connect([this, f] {
        Close();
        f->LeaveBy(3.0f, "menu:title");
    });
    ActionButton& restart = Button(panel, "Restart", restartId, {40, 110 + L::BUTTON_STEP, w, L::BUTTON_H}, LabelOf(session, restartId), lang);
    // Act has to come first: it makes the rules ask their question, and Confirm then reads the
    // text and the labels of the two answers from the session.
    restart.click.Connect([this, f, restartId] {
        f->Act(restartId);
        Confirm();
    });
    ActionButton& options = Button(panel, "Options", "menu:options", {40, 110 + 2 * L::BUTTON_STEP, w, L::BUTTON_H},
                                   flow.T(ScreenText::ID::TitleOptions), lang);
    options.click.Connect([this, f] {
        Close();
        f->OpenOver(AppFlow::OPTIONS);
    });
    ActionButton& back = Button(panel, "Back", "menu:close", {40, 110 + 3 * L::BUTTON_STEP, w, L::BUTTON_H}, flow.T(ScreenText::ID::Back), lang);
    back.click.Connect([this] { Close(); });
}

void MenuPanel::Confirm() {
    ui::Node* shade = root.Get();
    if (!shade) return;
    play::PlaySession& session = flow.Session();
    const Defs::LANGUAGE lang = flow.Language();
    const nlohmann::json state = session.State();
    // Only hidden, not destroyed: this runs inside the click of a button that belongs to the menu
    // panel.
    if (ui::Node* m = menuPanel.Get()) m->visible = false;
    ui::Node& box = Frame(*shade, "Confirm", {L::MARGIN, 420, L::WIDE_W, 420});
    question = ui::NodeRef(&box);
    // If the state has no "confirm" object, or that object has no text, the question is left blank
    // and the two answers can still be pressed.
    Text(box, "Question", {24, 24, L::WIDE_W - 48, 200}, theme::TEXT_BODY, theme::TEXT, lang, ui::HorizontalAlign::Center, true).text =
        state.contains("confirm") && state["confirm"].is_object() ? state["confirm"].value("text", std::string()) : std::string();
    // Two buttons and three spaces of 20 units fill the width, so the second one starts at 20 +
    // half + 20.
    const float half = (L::WIDE_W - 60) / 2;
    AppFlow* f = &flow;
    ActionButton& yes = Button(box, "Yes", "confirm", {20, 260, half, 110}, LabelOf(session, "confirm"), lang);
    yes.plate = {0x6a, 0x2a, 0x2a, 255};
    yes.click.Connect([this, f] {
        // Set before Close. Otherwise Close would find the question open and send "cancel",
        // withdrawing the restart just before it is confirmed.
        answered = true;
        Close();
        f->LeaveBy(3.0f, "confirm");
    });
    ActionButton& no = Button(box, "No", "cancel", {40 + half, 260, half, 110}, LabelOf(session, "cancel"), lang);
    no.click.Connect([this, f] {
        // Marks the question as answered so that Close does not send a second "cancel".
        answered = true;
        f->Act("cancel");
        Close();
    });
}

void MenuPanel::Close() {
    // Buttons, the Back key and the catcher can each call this, so only the first call has an
    // effect.
    if (closed) return;
    closed = true;
    // A confirmation left open is answered "no".
    play::PlaySession& session = flow.Session();
    // Applies only if a question was put up, neither button answered it and the rules still hold
    // the restart as pending.
    if (!answered && question.Get() && session.Game().Main() && session.Game().Main()->menu.PendingRestart()) {
        const auto ids = session.ActionIds();
        // "cancel" is sent only while the session offers it and no fade is running.
        if (std::ranges::find(ids, std::string("cancel")) != ids.end() && !app.Fader().IsFading()) flow.Act("cancel");
    }
    if (ui::Node* n = root.Get()) n->visible = false;  // a hidden window is passed over by the Back key
}

MenuPanel::~MenuPanel() {
    if (ui::Node* n = root.Get()) n->Destroy();
}

// A closed menu offers no buttons, although its hidden nodes exist until the destructor.
ActionButton* MenuPanel::FindButton(const std::string& id) { return closed ? nullptr : FindIn(root.Get(), id); }

}  // namespace qb::presentation
