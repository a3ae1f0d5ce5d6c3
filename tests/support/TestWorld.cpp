#include "support/TestWorld.h"

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"

#include <atomic>
#include <cstdlib>
#include <random>

namespace testing_support {
namespace {

std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    std::random_device device;
    const auto name = "bikerace-test-" + std::to_string(device()) + "-" + std::to_string(counter++);
    auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

TestWorld::TestWorld(engine::EngineSettings settings)
    : dataFolder_(FreshFolder()), engine_(std::move(settings)) {
    ::setenv("BIKERACE_DATA_DIR", dataFolder_.c_str(), 1);
    engine::Application::ResetToDefaults();
    engine::Application::SetPersistentDataPath(dataFolder_);
    engine::PlayerPrefs::UseFolder(dataFolder_);
    engine::Log::SetEnabled(true);
    engine::Log::SetSink(
        [this](engine::LogType, std::string_view line) { lines_.emplace_back(line); });
}

TestWorld::~TestWorld() {
    engine::Log::SetSink({});
    engine::PlayerPrefs::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

bool TestWorld::Logged(const std::string& text) const {
    for (const auto& line : lines_) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace testing_support
