/*
 * Holds one global list of layer names, where a name's position is its sorting value.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

}  // namespace

// Replaces the whole list, so values obtained earlier may no longer match. {"Back", "Front"}
// becomes "Default" 0, "Back" 1, "Front" 2.
void SortingLayer::SetLayers(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) {
        names.insert(names.begin(), "Default");
    }
    Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayer::layers() {
    return Layers();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& layers = Layers();
    auto found = std::find(layers.begin(), layers.end(), name);
    if (found == layers.end()) {
        // SetLayers guarantees this second search succeeds, so the result is a valid index.
        found = std::find(layers.begin(), layers.end(), "Default");
    }
    return static_cast<int>(found - layers.begin());
}

}  // namespace engine
