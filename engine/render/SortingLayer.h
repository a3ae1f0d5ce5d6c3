#pragma once
// Named sorting layers for sprites and other transparent renderers: a layer later in the list
// draws over an earlier one; inside a layer, sortingOrder decides. "Default" is always there,
// first unless layers are added in front of it with SetLayers.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // Back to front. "Default" is added at the front when missing.
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& layers();
    // The layer's place in the list; an unknown name sorts as "Default".
    static int GetLayerValueFromName(std::string_view name);
};

}  // namespace engine
