/*
 * Loads a livery texture by its resource path, puts it into a new property block for the renderer
 * on the same object, and then records the livery's list index.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MeshLivery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/LiveryList.h"

namespace VOXA {

void MeshLivery::SetLivery(const std::string& livery) {
    std::shared_ptr<engine::Texture2D> texture =
        livery.empty() ? nullptr : engine::Resources::Load<engine::Texture2D>(livery);
    if (!texture) {
        Logger::LogWarning(*this, "The livery you are trying to assign is null!");
        return;
    }
    engine::MaterialPropertyBlock block;
    block.SetTexture(property, texture);
    _block = block;
    if (auto* mesh = gameObject().GetComponent<engine::MeshRenderer>()) {
        mesh->SetPropertyBlock(block, materialIndex);
        // Without a list the index becomes 0; without a renderer it keeps its former value.
        CurrentLiveryIndex = liveries ? liveries->GetIndexOf(livery) : 0;
    }
}

}  // namespace VOXA
