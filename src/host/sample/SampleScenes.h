#pragma once

#include "host/ui/Application.h"

namespace qb::sample {

// The host's own sample: two scenes ("sample" and "sample-credits") that show every kind of node,
// rich text in both languages, a tinted icon, an animation, a long press, a sound and a fade.
inline constexpr const char* SAMPLE_SCENE = "sample";
inline constexpr const char* SAMPLE_CREDITS_SCENE = "sample-credits";

void RegisterSampleScenes(ui::Application& app);

}  // namespace qb::sample
