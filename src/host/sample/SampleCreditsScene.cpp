/*
 * Builds a fixed credits screen with a button that captures the screen to a PNG and shares it, and
 * a way back to the first sample screen. Build creates the nodes under Root and wires the buttons.
 * The back button and OnBack both end in GoBack, where `isOperated` lets only the first request
 * start the fade.
 */
#include "host/sample/SampleCreditsScene.h"

#include <filesystem>

#include "host/sample/SampleLayout.h"
#include "host/sample/SampleScenes.h"
#include "host/ui/Application.h"
#include "host/ui/Image.h"
#include "host/ui/SceneFader.h"

namespace qb::sample {

namespace {
constexpr const char* CREDITS =
    "アイコン Icons: Game Icons (game-icons.net) by Lorc, Delapouite and contributors, "
    "CC BY 3.0, from the npm package @iconify-json/game-icons\n\n"
    "フォント Font: Noto Sans CJK JP, SIL Open Font License 1.1\n\n"
    "効果音 Sounds: made for this game";
}

SampleCreditsScene::SampleCreditsScene(ui::Application& application) : ui::Scene(SAMPLE_CREDITS_SCENE, application) {}

void SampleCreditsScene::Build() {
    auto& background = Root().Create<ui::Panel>("Background");
    background.fillParent = true;
    background.color = CREDITS_BACKGROUND;

    auto& title = Root().Create<ui::Label>("Title", "クレジット Credits");
    PlaceTop(title, 0.0f, 60.0f, {CONTENT_WIDTH, 80.0f});
    title.style.size = 48.0f;

    auto& icon = Root().Create<ui::Image>("Icon", "crossed-swords");
    // Tops count down from the canvas top, so the blocks must not overlap by number: the icon
    // spans 170 to 330, the text 360 to 860, and the buttons start at 920 and 1040.
    PlaceTop(icon, 0.0f, 170.0f, {160.0f, 160.0f});
    icon.color = ui::Color{120, 200, 255, 255};

    auto& text = Root().Create<ui::Label>("CreditsText", CREDITS);
    PlaceTop(text, 0.0f, 360.0f, {CONTENT_WIDTH, 500.0f});
    text.style.size = 30.0f;
    text.style.horizontal = ui::HorizontalAlign::Left;
    text.style.vertical = ui::VerticalAlign::Top;
    text.style.shrinkToFit = true;

    auto& share = MakeButton(Root(), "ShareButton", "共有 Share", 0.0f, 920.0f);
    share.click.Connect([this] { ShareScreen(); });

    auto& back = MakeButton(Root(), "BackButton", "戻る Back", 0.0f, 1040.0f);
    back.click.Connect([this] { GoBack(); });
}

bool SampleCreditsScene::OnBack() {
    // True also when GoBack ignored a repeated request.
    GoBack();
    return true;
}

void SampleCreditsScene::GoBack() {
    if (isOperated) return;
    // Nothing here clears the flag, so further presses during the fade have no effect.
    isOperated = true;
    App().Fader().FadeToScene(SAMPLE_SCENE, FADE_RATE);
}

void SampleCreditsScene::ShareScreen() {
    ui::PlatformServices& platform = App().Platform();
    // Both services are needed, one to make the file and one to hand it on; if either is null, the
    // user gets a notice instead.
    if (!platform.capture || !platform.share) {
        App().ShowNotice("共有できません Sharing is not available here");
        return;
    }
    const std::string path = (std::filesystem::temp_directory_path() / "quendrabask-share.png").string();
    ui::IShareService* share = platform.share;
    // The callback copies the service pointer and the path rather than `this`, so it does not
    // depend on the scene still existing when the capture ends. A failed capture shares nothing.
    platform.capture->CaptureToPng(path, [share, path](bool ok) {
        if (ok) share->Share("Quendrabask host sample #Quendrabask", path);
    });
}

}  // namespace qb::sample
