/*
 * Binds the two sample scene names to factories, each building its scene from the application it
 * is handed when called.
 */
#include "host/sample/SampleScenes.h"

#include "host/sample/SampleCreditsScene.h"
#include "host/sample/SampleScene.h"

namespace qb::sample {

void RegisterSampleScenes(ui::Application& app) {
    app.Scenes().Register(SAMPLE_SCENE, [](ui::Application& a) { return std::make_unique<SampleScene>(a); });
    app.Scenes().Register(SAMPLE_CREDITS_SCENE, [](ui::Application& a) { return std::make_unique<SampleCreditsScene>(a); });
}

}  // namespace qb::sample
