#pragma once

namespace qb::presentation::debugpanel {

// The developers' panel, in the window's pixels.
inline constexpr float LEFT = 8.0f;
inline constexpr float TOP = 8.0f;
inline constexpr float WIDTH = 430.0f;
inline constexpr float HEIGHT = 760.0f;
inline constexpr float BACKGROUND_ALPHA = 0.9f;
inline constexpr int GRAPH_SAMPLES = 120;
inline constexpr float GRAPH_HEIGHT = 48.0f;
inline constexpr float LOG_HEIGHT = 120.0f;
inline constexpr float FRAME_MS_MAX = 50.0f;  // the top of the frame-time graph
inline constexpr float TIME_SCALE_MIN = 0.1f;
inline constexpr float TIME_SCALE_MAX = 8.0f;

}  // namespace qb::presentation::debugpanel
