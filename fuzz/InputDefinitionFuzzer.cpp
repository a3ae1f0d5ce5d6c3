// The input definition as the game reads it: InputActionAsset::FromText, then the look-ups the
// game's action set makes on what it gives.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/input/InputActionAsset.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::string error;
    const auto asset = engine::InputActionAsset::FromText(fuzz::AsText(data, size), &error);
    if (!asset) {
        if (error.empty()) {
            __builtin_trap();  // refused without a word
        }
        return 0;
    }
    for (const auto* action : asset->actions()) {
        (void)asset->FindAction(action->name());
    }
    for (const auto* binding : asset->bindings()) {
        (void)asset->FindBinding(binding->path);
    }
    for (const auto& scheme : asset->controlSchemes()) {
        (void)asset->FindControlSchemeIndex(scheme.name);
    }
    return 0;
}
