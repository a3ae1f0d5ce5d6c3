/*
 * Keeps the one PreferenceStore in a function-local static, made by the first call that needs it
 * unless UseFolder has already put one there.
 */
#include "engine/core/PlayerPrefs.h"

#include <memory>

#include "engine/core/Application.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& Instance() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

}  // namespace

PreferenceStore& PlayerPrefs::Store() {
    auto& store = Instance();
    if (!store) {
        store = std::make_unique<PreferenceStore>(Application::persistentDataPath() /
                                                  PreferenceStore::kFileName);
    }
    return *store;
}

void PlayerPrefs::UseFolder(const std::filesystem::path& folder) {
    // The new store reads its file before the old one is released.
    Instance() = std::make_unique<PreferenceStore>(folder / PreferenceStore::kFileName);
}

void PlayerPrefs::Reset() {
    Instance().reset();
}

}  // namespace engine
