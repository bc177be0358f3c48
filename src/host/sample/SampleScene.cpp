/*
 * Builds a screen that shows text styles, an animated icon, sounds and button behaviour, in two
 * steps: LoadStep(0) makes the texts and the icon, another index makes the controls. Both steps
 * have to run, once each, before a button is pressed, because the handlers use `icon` from the
 * first step and `status`, `click` and `chime` from the second. Handlers report what happened
 * through SetStatus, which rewrites the status label.
 */
#include "host/sample/SampleScene.h"

#include "host/sample/SampleLayout.h"
#include "host/sample/SampleScenes.h"
#include "host/ui/Application.h"
#include "host/ui/Animator.h"
#include "host/ui/LongPressDetector.h"
#include "host/ui/SceneFader.h"

namespace qb::sample {

namespace {

// Every tag the game's texts carry, in both languages.
constexpr const char* RICH_TEXT =
    "日本語と English が一つの文に。\n"
    "<color=#bf0000>赤 red</color>・<color=lightblue>水色 lightblue</color>・"
    "<size=44>大 big</size>・<size=20>小 small</size>\n"
    "<sprite index=0> 攻撃 Attack  <sprite index=1> 回復 Heal";
constexpr const char* LONG_TEXT =
    "枠に合わせて縮む文字 — this long line shrinks until it fits the width of its box";

// The last two numbers of each tween line up as start and length: 0.25 + 0.35, 0 + 0.6 and 0.3 +
// 0.3 all end at 0.6. Scale and tint return to where they began and the turn is a full 360, so the
// icon ends as it started and can be played again without a jump.
ui::Animation BounceAnimation() {
    ui::Animation a;
    a.name = "Bounce";
    a.tweens = {
        ui::Tween::Scaling({1.0f, 1.0f}, {1.35f, 1.35f}, 0.0f, 0.25f, ui::Ease::OutQuad),
        ui::Tween::Scaling({1.35f, 1.35f}, {1.0f, 1.0f}, 0.25f, 0.35f, ui::Ease::OutBack),
        ui::Tween::Turn(0.0f, 360.0f, 0.0f, 0.6f, ui::Ease::InOutQuad),
        ui::Tween::Tint(ICON_TINT, ui::Color{255, 80, 60, 255}, 0.0f, 0.3f),
        ui::Tween::Tint(ui::Color{255, 80, 60, 255}, ICON_TINT, 0.3f, 0.3f),
    };
    return a;
}

}  // namespace

SampleScene::SampleScene(ui::Application& application) : ui::Scene(SAMPLE_SCENE, application) {}

void SampleScene::LoadStep(int32_t index) {
    if (index == 0) {
        BuildTexts();
    } else {
        BuildControls();
    }
}

void SampleScene::BuildTexts() {
    auto& background = Root().Create<ui::Panel>("Background");
    background.fillParent = true;
    background.color = BACKGROUND;

    auto& title = Root().Create<ui::Label>("Title", "Quendrabask — ホストの見本 host sample");
    PlaceTop(title, 0.0f, 36.0f, {CONTENT_WIDTH, 64.0f});
    title.style.size = 38.0f;
    title.style.shrinkToFit = true;
    title.style.wrap = false;

    auto& rich = Root().Create<ui::Label>("RichText", RICH_TEXT);
    PlaceTop(rich, 0.0f, 120.0f, {CONTENT_WIDTH, 230.0f});
    rich.style.size = 30.0f;
    rich.style.horizontal = ui::HorizontalAlign::Left;
    // The order must match the tags in RICH_TEXT: index 0 stands beside "Attack" and index 1
    // beside "Heal".
    rich.spriteSet = {"crossed-swords", "health-potion"};

    auto& shrink = Root().Create<ui::Label>("ShrinkText", LONG_TEXT);
    PlaceTop(shrink, 0.0f, 360.0f, {CONTENT_WIDTH, 50.0f});
    shrink.style.size = 32.0f;
    // With wrapping off the text has to stay on one line, so shrinking is what makes it fit the
    // 50-unit-high box.
    shrink.style.wrap = false;
    shrink.style.shrinkToFit = true;
    shrink.color = ui::Color{200, 220, 255, 255};

    auto& iconImage = Root().Create<ui::Image>("Icon", "dragon-head");
    PlaceTop(iconImage, 0.0f, 440.0f, {220.0f, 220.0f});
    iconImage.color = ICON_TINT;
    iconImage.Animation().Add(BounceAnimation());
    // Kept for the animate button, whose handler runs after this method has returned.
    icon = &iconImage;

    auto& group = Root().Create<ui::Node>("HalfOpacityGroup");
    PlaceTop(group, 0.0f, 690.0f, {CONTENT_WIDTH, 60.0f});
    // Set on the parent only; the panel and the label below keep their own colours at full alpha.
    group.opacity = 0.5f;
    auto& groupBack = group.Create<ui::Panel>("GroupBack");
    groupBack.fillParent = true;
    groupBack.color = ui::Color{90, 140, 90, 255};
    auto& groupText = group.Create<ui::Label>("GroupText", "半透明のグループ group at 50% opacity");
    groupText.fillParent = true;
    groupText.style.size = 26.0f;
}

void SampleScene::BuildControls() {
    // Column centres for two buttons with a gap of 20: (315 + 20) / 2 = 167.5 to either side. The
    // pair is 650 wide and so fits within CONTENT_WIDTH, which is 660.
    const float left = -(BUTTON_SIZE.x + 20.0f) * 0.5f;
    const float right = -left;

    auto& animate = MakeButton(Root(), "AnimateButton", "アニメ Animate", left, 780.0f);
    animate.click.Connect([this] {
        // The name must equal the one set in BounceAnimation.
        icon->Animation().Play("Bounce", [this] { SetStatus("アニメ終了 Animation ended"); });
        SetStatus("アニメ中 Animating…");
    });

    auto& sound = MakeButton(Root(), "SoundButton", "音 Sound", right, 780.0f);
    // `click` is created only at the end of this method; the handler reads the member when
    // pressed, so the order here does no harm.
    sound.click.Connect([this] {
        click->Play();
        SetStatus(App().Audio().IsMuted() ? "音なし（無音） Sound muted" : "音 Sound played");
    });

    auto& press = MakeButton(Root(), "LongPressButton", "長押し Long press", left, 900.0f);
    // This button gets no click handler of its own: the detector tells the two kinds of press
    // apart and reports each through its callback.
    auto& detector = AddBehaviour<ui::LongPressDetector>(App().Boundary(), "SampleLongPress");
    detector.Attach(press);
    detector.onShortPress = [this] { SetStatus("短押し Short press"); };
    detector.onLongPress = [this] {
        chime->Play();
        SetStatus("長押し Long press!");
    };

    auto& next = MakeButton(Root(), "NextButton", "次へ Next scene", right, 900.0f);
    next.click.Connect([this] {
        // Only the first press starts the fade; nothing here clears the flag again.
        if (isOperated) return;
        isOperated = true;
        App().Fader().FadeToScene(SAMPLE_CREDITS_SCENE, FADE_RATE);
    });

    auto& disabled = MakeButton(Root(), "DisabledButton", "無効 Disabled", 0.0f, 1020.0f);
    disabled.enabled = false;
    // Connected although the button is disabled, so that a press getting through would be visible
    // in the status line.
    disabled.click.Connect([this] { SetStatus("this never shows"); });

    auto& statusLabel = Root().Create<ui::Label>("Status", "準備完了 Ready");
    PlaceTop(statusLabel, 0.0f, 1150.0f, {CONTENT_WIDTH, 70.0f});
    statusLabel.style.size = 32.0f;
    statusLabel.color = ui::Color{255, 240, 160, 255};
    status = &statusLabel;

    // Two sources, so each sound keeps its own clip and the handlers only need to call Play.
    click = App().Audio().CreateSource();
    click->SetClip("sample_click");
    chime = App().Audio().CreateSource();
    chime->SetClip("sample_chime");
}

void SampleScene::Start() { App().Log().Info("[Sample] scene \"sample\" started"); }

// `status` is set in BuildControls, so this must not be called before that step.
void SampleScene::SetStatus(const std::string& text) { status->text = text; }

}  // namespace qb::sample
