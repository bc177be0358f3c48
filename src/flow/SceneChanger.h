#pragma once

#include <memory>

#include "flow/SceneChange.h"
#include "host/services/ILog.h"
#include "host/services/ISceneLoader.h"

namespace qb {

// Carries out the changes of scene of the table: the next scene loads with its activation held, a
// black cover fades in at the change's rate, the scene is activated behind it and the cover fades out.
// A change asked for while another is still under way is refused before anything is loaded, so no
// stray held load is left to block the loads that follow.
class SceneChanger {
public:
    SceneChanger(ISceneLoader& sceneLoader, ILog& logSink) : loader(sceneLoader), log(logSink) {}

    // No cover is under way, so a change may begin now.
    bool CanChange() const { return !loader.IsFading(); }

    // The check of a screen's button that changes the scene: false when the screen's `isOperated` is
    // already set (a second press) or another change is under way; otherwise sets it and answers true.
    // A press refused only because a cover was still fading leaves the flag clear, so the button
    // works again once the cover is gone.
    bool TryBeginOperation(bool& isOperated) const;

    // Begins the trigger's change. False, with nothing started, while another change is under way.
    bool Change(SceneTrigger trigger);

    // Starts loading the trigger's scene with activation held, for a screen that waits for it.
    std::shared_ptr<ISceneLoad> Preload(SceneTrigger trigger);
    // Fades into a load made by Preload for the same trigger. False, with nothing started, while
    // another change is under way; a load of another scene is a std::logic_error.
    bool ChangeToLoaded(SceneTrigger trigger, const std::shared_ptr<ISceneLoad>& load);
    // Drops a load made by Preload whose change will not be made, so the loads behind it go on.
    void GiveUp(const std::shared_ptr<ISceneLoad>& load) { loader.GiveUp(load); }

private:
    bool Refuse(const SceneChange& change);
    void Report(const SceneChange& change);

    ISceneLoader& loader;
    ILog& log;
};

}  // namespace qb
