/*
 * Points process-wide settings at the test's own folder and searches the captured log. The engine
 * is already built when the constructor body runs; the destructor resets PlayerPrefs before the
 * folder is removed with the members.
 */
#include "support/TestWorld.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"

namespace testing_support {

TestWorld::TestWorld(engine::EngineSettings settings) : engine_(std::move(settings)) {
    ::setenv("BIKERACE_DATA_DIR", data_.path().c_str(), 1);
    engine::Application::ResetToDefaults();
    engine::Application::SetPersistentDataPath(data_.path());
    engine::PlayerPrefs::UseFolder(data_.path());
    engine::Log::SetEnabled(true);
}

TestWorld::~TestWorld() { engine::PlayerPrefs::Reset(); }

std::vector<std::string> TestWorld::logLines() const {
    std::vector<std::string> lines;
    for (const auto& line : log_.lines()) {
        lines.push_back(line.text);
    }
    return lines;
}

// Matches any part of a line, case included.
bool TestWorld::Logged(const std::string& text) const {
    for (const auto& line : log_.lines()) {
        if (line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace testing_support
