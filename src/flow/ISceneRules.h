#pragma once

namespace qb {

// The rule objects of one scene, made when the scene becomes current and dropped when it goes
// (GameScenes). A front end's own main scene derives from it.
class ISceneRules {
public:
    virtual ~ISceneRules() = default;
};

}  // namespace qb
