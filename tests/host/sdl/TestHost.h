#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "host/sdl/SdlHost.h"
#include "host/ui/Scene.h"

namespace qb::test_support {

// A scene whose nodes a test builds with a function.
class BuiltScene final : public ui::Scene {
public:
    BuiltScene(ui::Application& a, std::function<void(ui::Node&)> buildWith) : ui::Scene("built", a), build(std::move(buildWith)) {}
    void Build() override { build(Root()); }

private:
    std::function<void(ui::Node&)> build;
};

// A silent headless host of the given window size (software renderer, offscreen).
inline HostOptions HeadlessWindow(int32_t width, int32_t height) {
    HostOptions o;
    o.headless = true;
    o.windowWidth = width;
    o.windowHeight = height;
    o.sound = false;
    return o;
}

#if defined(QB_DATA_DIR) && defined(QB_FONT_DIR)
// The same with the game's data and the fonts the build makes, for pictures of the game's screens.
inline HostOptions HeadlessGameWindow(int32_t width, int32_t height) {
    HostOptions o = HeadlessWindow(width, height);
    o.dataDir = QB_DATA_DIR;
    o.fontDir = QB_FONT_DIR;
    return o;
}
#endif

}  // namespace qb::test_support
