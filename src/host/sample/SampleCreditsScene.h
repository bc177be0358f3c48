#pragma once

#include "host/ui/Scene.h"

namespace qb::sample {

// The second sample screen: the credits of what the game ships, a share button and the way back.
class SampleCreditsScene final : public ui::Scene {
public:
    explicit SampleCreditsScene(ui::Application& app);

    void Build() override;
    bool OnBack() override;

private:
    void GoBack();
    void ShareScreen();

    bool isOperated = false;
};

}  // namespace qb::sample
