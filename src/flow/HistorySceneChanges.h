#pragma once

#include <memory>

#include "flow/SceneChanger.h"
#include "host/services/ISceneLoader.h"

namespace qb {

// The way back from the history to the title, which loads behind the history while it is shown.
class HistorySceneChanges {
public:
    explicit HistorySceneChanges(SceneChanger& sceneChanger) : scenes(sceneChanger) {}

    // When the scene starts: the title loads, its activation held.
    void Start();
    bool OnBack();
    // The return of one entry of the list (StatsMiniUI.OnReturn), once per entry (`entryIsOperated`,
    // the entry's own flag): the title held for the way back is given up, so it keeps no load waiting,
    // and the ending loads and is faded into at rate 3.
    bool OnEntryReturn(bool& entryIsOperated);
    bool IsOperated() const { return isOperated; }
    // The title's load, held until the way back uses it.
    const std::shared_ptr<ISceneLoad>& HeldTitle() const { return title; }

private:
    SceneChanger& scenes;
    std::shared_ptr<ISceneLoad> title;
    bool isOperated = false;
};

}  // namespace qb
