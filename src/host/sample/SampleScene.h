#pragma once

#include <memory>

#include "host/ui/IAudio.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/Scene.h"

namespace qb::sample {

// The first sample screen: texts, a tinted icon with an animation, buttons (one disabled, one with a
// long press), a sound, a group at half opacity and the way to the credits.
class SampleScene final : public ui::Scene {
public:
    explicit SampleScene(ui::Application& app);

    int32_t LoadStepCount() const override { return 2; }
    void LoadStep(int32_t index) override;
    void Start() override;

private:
    void BuildTexts();
    void BuildControls();
    void SetStatus(const std::string& text);

    ui::Label* status = nullptr;
    ui::Image* icon = nullptr;
    std::unique_ptr<ui::IAudioSource> click;
    std::unique_ptr<ui::IAudioSource> chime;
    bool isOperated = false;
};

}  // namespace qb::sample
