#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qb {

// A picture in memory, RGBA, row by row from the top.
struct CanvasPixels {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgba;
};

// Writes the picture as a PNG file, making its folder; false when that fails.
bool WritePng(const CanvasPixels& pixels, const std::string& path);
// Reads a PNG file; nothing when it cannot be read.
std::optional<CanvasPixels> ReadPng(const std::string& path);

}  // namespace qb
