/*
 * Passes each call from the rules to the headless screen first and then, while `parts` is set, to
 * its drawn counterpart. Show sets `parts`; Hide and the destructor clear it, after which calls
 * reach the headless screens alone.
 */
#include "presentation/main/DrawnMainSceneScreens.h"

#include <utility>

#include "presentation/battle/BattleScreen.h"
#include "presentation/shared/Windows.h"

namespace qb::presentation {

ShownScreensFactory DrawnMainSceneScreens::Factory() {
    return [](std::unique_ptr<HeadlessMainSceneScreens> recorded) -> std::unique_ptr<ShownMainSceneScreens> {
        return std::make_unique<DrawnMainSceneScreens>(std::move(recorded));
    };
}

DrawnMainSceneScreens::DrawnMainSceneScreens(std::unique_ptr<HeadlessMainSceneScreens> headless)
    : ShownMainSceneScreens(std::move(headless)) {}

DrawnMainSceneScreens::~DrawnMainSceneScreens() {
    if (!parts) return;
    // The battle presentation goes with the scene: the drawn battle must not tell it anything more.
    parts->battle.Forget();
    // The callback is moved out because the reset destroys the Parts holding it. When it runs,
    // `parts` is already null, so a Hide called from it returns at once.
    const std::function<void()> gone = std::move(parts->onGone);
    parts.reset();
    if (gone) gone();
}

// Hide comes first so that a battle screen shown earlier stops driving before its Parts is
// replaced. Parts holds references, so the screens behind it must outlive it or be released
// through Hide.
void DrawnMainSceneScreens::Show(const Parts& shownOn) {
    Hide();
    parts = std::make_unique<Parts>(shownOn);
    // The battle's steps are paced by the drawn battle from now on.
    parts->battle.Drive(&Recorded().Battle());
    if (const HeadlessTouchScreenUI& rules = Recorded().Touch(); rules.IsActive())
        parts->touch.Activate(parts->onTouch, rules.GetGuideText());
    if (const HeadlessTipsWindow& rules = Recorded().Tips(); rules.IsOpen()) parts->tips.Activate(rules.Current());
}

void DrawnMainSceneScreens::Hide() {
    if (!parts) return;
    parts->battle.Drive(nullptr);
    parts.reset();
}

// The rules' callback stays with the headless screen; the drawn overlay gets `parts->onTouch`
// instead, just as in Show.
void DrawnMainSceneScreens::Touch::Activate(std::function<void()> onTouch, const std::string& guideText) {
    screens.Recorded().Touch().Activate(std::move(onTouch), guideText);
    if (screens.parts) screens.parts->touch.Activate(screens.parts->onTouch, guideText);
}

void DrawnMainSceneScreens::Touch::Deactivate() {
    screens.Recorded().Touch().Deactivate();
    if (screens.parts) screens.parts->touch.Deactivate();
}

void DrawnMainSceneScreens::Tips::Activate(const std::string& text) {
    screens.Recorded().Tips().Activate(text);
    if (screens.parts) screens.parts->tips.Activate(text);
}

void DrawnMainSceneScreens::Tips::Deactivate() {
    screens.Recorded().Tips().Deactivate();
    if (screens.parts) screens.parts->tips.Deactivate();
}

// Show carries over the touch overlay and the tips but not this panel, so an enemy entered while
// `parts` is null reaches only the headless one.
void DrawnMainSceneScreens::Info::EnterInfo(const EnemyParameter& enemy) {
    screens.Recorded().Info().EnterInfo(enemy);
    if (screens.parts) screens.parts->info.EnterInfo(enemy);
}

}  // namespace qb::presentation
