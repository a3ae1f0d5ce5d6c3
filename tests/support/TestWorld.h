#pragma once
// One running engine on the virtual clock, for a test: log lines captured, the persistent data
// folder pointed at a fresh temporary folder. Step() runs frames of 1/60 s by default.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace testing_support {

class TestWorld {
public:
    explicit TestWorld(engine::EngineSettings settings = {});
    ~TestWorld();

    engine::Engine& engine() { return engine_; }
    void Step(int frames = 1, double seconds = 1.0 / 60.0) { engine_.Step(seconds, frames); }
    // Runs frames until the predicate holds; false if it did not within the limit.
    template <class Predicate>
    bool StepUntil(Predicate&& done, int maxFrames = 10000, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            Step(1, seconds);
        }
        return done();
    }

    const test::LogCapture& log() const { return log_; }
    std::vector<std::string> logLines() const;
    bool Logged(const std::string& text) const;
    const std::filesystem::path& dataFolder() const { return data_.path(); }

private:
    test::TempFolder data_;
    test::LogCapture log_;
    engine::Engine engine_;
};

}  // namespace testing_support
