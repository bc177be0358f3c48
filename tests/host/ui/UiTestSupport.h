#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/null/MemoryLog.h"
#include "host/ui/Application.h"
#include "host/ui/ICanvas.h"
#include "host/ui/NullAudio.h"
#include "host/ui/Utf8.h"

namespace qb::ui::test {

// Text measured without fonts: a Latin character is half the pixel size wide, any other a full size;
// a line is 1.25 sizes high.
class FakeTextEngine final : public ITextEngine {
public:
    TextExtent Measure(const std::string&, int32_t px, std::string_view utf8) override {
        float width = 0.0f;
        for (const char32_t c : DecodeUtf8(utf8)) width += static_cast<float>(px) * (c < 0x2E80 ? 0.5f : 1.0f);
        return {width, static_cast<float>(px) * 1.25f, static_cast<float>(px)};
    }
};

// An application without a machine behind it.
struct AppFixture {
    std::vector<std::string> journal;  // first, so that scenes still write to it while the app goes
    MemoryLog log;
    NullAudio audio;
    Application app{log, audio};

    void Frames(int n, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) app.Frame(seconds);
    }
};

// A scene made from a function, for tests of scene changes.
class ScriptedScene final : public Scene {
public:
    ScriptedScene(std::string sceneName, Application& application, int32_t stepCount, std::vector<std::string>& log)
        : Scene(std::move(sceneName), application), steps(stepCount), journal(log) {
        journal.push_back("made " + Name());
    }
    ~ScriptedScene() override { journal.push_back("gone " + Name()); }
    int32_t LoadStepCount() const override { return steps; }
    void LoadStep(int32_t index) override {
        if (failAtStep == index) throw std::runtime_error("broken step");
        journal.push_back("step " + Name() + " " + std::to_string(index));
    }
    void Start() override { journal.push_back("start " + Name()); }

    int32_t failAtStep = -1;

private:
    int32_t steps;
    std::vector<std::string>& journal;
};

}  // namespace qb::ui::test
