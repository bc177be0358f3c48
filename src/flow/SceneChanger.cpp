/*
 * Turns a trigger into loader calls: the table row supplies the target scene and the rate, and the
 * loader's fading state is the one lock against overlapping changes. Change with a fading row
 * loads the scene itself, then joins the path that preloaded scenes take through ChangeToLoaded.
 */
#include "flow/SceneChanger.h"

#include <stdexcept>
#include <string>

namespace qb {

namespace {

std::string Describe(const SceneChange& change) {
    return std::string(change.from) + " -> " + std::string(change.to) + " (" + std::string(change.what) + ")";
}

}  // namespace

bool SceneChanger::TryBeginOperation(bool& isOperated) const {
    if (isOperated || !CanChange()) return false;
    isOperated = true;
    return true;
}

bool SceneChanger::Refuse(const SceneChange& change) {
    log.Warning("[Scene] " + Describe(change) + " ignored: another change of scene is under way");
    return false;
}

void SceneChanger::Report(const SceneChange& change) {
    log.Info("[Scene] " + Describe(change) + " at rate " + std::to_string(change.rate));
}

bool SceneChanger::Change(SceneTrigger trigger) {
    const SceneChange& change = FindSceneChange(trigger);
    // An immediate row returns before the fading check, so it goes ahead even during a fade.
    if (change.rate == SceneChange::IMMEDIATE) {
        Report(change);
        loader.LoadSceneImmediate(std::string(change.to));
        return true;
    }
    if (!CanChange()) return Refuse(change);
    return ChangeToLoaded(trigger, loader.LoadSceneHeld(std::string(change.to)));
}

std::shared_ptr<ISceneLoad> SceneChanger::Preload(SceneTrigger trigger) {
    return loader.LoadSceneHeld(std::string(FindSceneChange(trigger).to));
}

bool SceneChanger::ChangeToLoaded(SceneTrigger trigger, const std::shared_ptr<ISceneLoad>& load) {
    const SceneChange& change = FindSceneChange(trigger);
    // Tested before the fading check, so a null or mismatched load throws even while another
    // change is under way.
    if (!load || load->SceneName() != change.to) {
        throw std::logic_error("SceneChanger: " + Describe(change) + " was given the load of another scene");
    }
    // Needed for callers that bring their own preload; a refused load is not dropped here, so the
    // caller still has to retry or give it up.
    if (!CanChange()) return Refuse(change);
    Report(change);
    return loader.FadeToLoaded(load, change.rate, FadeColor::Black());
}

}  // namespace qb
