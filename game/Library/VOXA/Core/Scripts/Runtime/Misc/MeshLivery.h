#pragma once
// One mesh's livery: a full-body texture from the vehicle's livery list, set on one material
// slot of the mesh renderer on the same object as a property block (the shared material is never
// copied). Liveries are named by their texture's resource path.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace VOXA {

struct LiveryList;

class MeshLivery : public engine::Component {
public:
    // The liveries this vehicle can wear; none when it has no list.
    std::shared_ptr<const LiveryList> liveries;
    int materialIndex = 0;
    // Shader texture property the livery goes to.
    std::string property = "_MainTex";
    // Index in `liveries` of the livery last set.
    int CurrentLiveryIndex = 0;

    const std::shared_ptr<const LiveryList>& Liveries() const { return liveries; }

    // A path that names no texture is refused with the kit's warning and changes nothing.
    void SetLivery(const std::string& livery);

private:
    std::optional<engine::MaterialPropertyBlock> _block;
};

}  // namespace VOXA
