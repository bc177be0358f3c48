#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "host/sdl/PngFile.h"

namespace qb::test {

// How far a frame may stray from its golden picture: a pixel differs when any channel moves by more
// than `channelStep`, and at most `allowedPerMille` pixels in a thousand may differ. The default is an
// exact match.
struct GoldenTolerance {
    int channelStep = 0;
    size_t allowedPerMille = 0;
};
// Fonts and the rasterizer of another machine: half a percent of the pixels, by a small step.
inline constexpr GoldenTolerance SMALL_TOLERANCE{24, 5};

// Compares a frame with goldenDir/name.png. QB_UPDATE_GOLDEN=1 writes the frame as the golden picture
// instead; a frame that fails is written to actualDir/name.png for a look.
inline void ExpectGolden(const CanvasPixels& actual, const std::string& goldenDir, const std::string& actualDir,
                         const std::string& name, GoldenTolerance tolerance = {}) {
    const std::string golden = goldenDir + "/" + name + ".png";
    if (const char* update = std::getenv("QB_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
        ASSERT_TRUE(WritePng(actual, golden));
        return;
    }
    const std::optional<CanvasPixels> expected = ReadPng(golden);
    ASSERT_TRUE(expected.has_value()) << "no golden picture " << golden << " (QB_UPDATE_GOLDEN=1 makes it)";
    ASSERT_EQ(expected->width, actual.width);
    ASSERT_EQ(expected->height, actual.height);
    size_t differing = 0;
    for (size_t i = 0; i < actual.rgba.size(); i += 4) {
        for (size_t c = 0; c < 4; ++c) {
            if (std::abs(int(actual.rgba[i + c]) - int(expected->rgba[i + c])) > tolerance.channelStep) {
                ++differing;
                break;
            }
        }
    }
    const size_t allowed = actual.rgba.size() / 4 * tolerance.allowedPerMille / 1000;
    const std::string actualPath = actualDir + "/" + name + ".png";
    if (differing > allowed) {
        std::filesystem::create_directories(std::filesystem::path(actualPath).parent_path());
        WritePng(actual, actualPath);
    }
    EXPECT_LE(differing, allowed) << name << ": " << differing << " pixels differ from the golden; this frame is in "
                                  << actualPath;
}

}  // namespace qb::test
