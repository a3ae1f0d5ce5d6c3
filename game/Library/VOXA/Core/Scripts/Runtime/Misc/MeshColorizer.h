#pragma once
// One mesh's share of a vehicle's paint: when its paint slot is painted, the colour goes to one
// material slot of the mesh renderer on the same object as a property block, so the shared
// material is never copied. A vehicle may carry many, on several paint slots; the kit's colour
// helpers paint them all at once.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace VOXA {

class MeshColorizer : public engine::Component {
public:
    // Material slot of the renderer to colour.
    int materialIndex = 0;
    // Shader colour property the paint goes to.
    std::string property = "_Color";
    // The vehicle's paint slot this mesh belongs to.
    int colorIndex = 0;

    // Paints `col` when `index` is this mesh's paint slot; other slots are ignored. Nothing is
    // applied without a mesh renderer on the same object.
    void SetColor(const engine::Color& col, int index);
    // The colour of the last block applied; opaque black before any.
    engine::Color GetColor() const;
    // Re-applies the last paint with its alpha replaced (the ghost look's transparency), or as
    // painted with none. Nothing before the first paint.
    void ShowWithAlpha(std::optional<float> alpha);

private:
    std::optional<engine::MaterialPropertyBlock> _block;
};

}  // namespace VOXA
