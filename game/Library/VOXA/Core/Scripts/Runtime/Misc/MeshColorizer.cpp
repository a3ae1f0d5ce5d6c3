/*
 * Each accepted paint builds a new property block, which is stored here and handed to the
 * renderer. The colour getter and the alpha variant work from the stored block, so nothing is read
 * back from the renderer.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MeshColorizer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace VOXA {

void MeshColorizer::SetColor(const engine::Color& col, int index) {
    if (index != colorIndex) {
        return;
    }
    engine::MaterialPropertyBlock block;
    block.SetColor(property, col);
    _block = block;
    if (auto* mesh = gameObject().GetComponent<engine::MeshRenderer>()) {
        mesh->SetPropertyBlock(block, materialIndex);
    }
}

void MeshColorizer::ShowWithAlpha(std::optional<float> alpha) {
    if (!_block) {
        return;
    }
    // A copy is changed, so the stored paint keeps its alpha and a later call without one restores
    // it.
    engine::MaterialPropertyBlock shown = *_block;
    if (alpha) {
        engine::Color color = GetColor();
        color.a = *alpha;
        shown.SetColor(property, color);
    }
    if (auto* mesh = gameObject().GetComponent<engine::MeshRenderer>()) {
        mesh->SetPropertyBlock(shown, materialIndex);
    }
}

engine::Color MeshColorizer::GetColor() const {
    return _block ? _block->GetColor(property, engine::Color::black) : engine::Color::black;
}

}  // namespace VOXA
