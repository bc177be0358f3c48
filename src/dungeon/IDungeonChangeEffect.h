#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qb {

// The change of level on screen: the fade to black, the level's lighting and its banner.
class IDungeonChangeEffect {
public:
    virtual ~IDungeonChangeEffect() = default;
    // Starts the change to level index nextLevel; action runs once the screen is black (and any
    // advertisement has closed), and the banner then shows nextLevelStr.
    virtual void OnChangeLevel(int32_t nextLevel, std::function<void()> action, std::string nextLevelStr) = 0;
    // A run was loaded: the lighting of its level.
    virtual void OnLoad(int32_t level) = 0;
};

}  // namespace qb
