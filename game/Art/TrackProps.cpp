/*
 * Walks the direct children of a level's Scene/TrackProps node and hangs a visible mesh under each
 * one that carries a billboard or rotator component. The two meshes and the material are built on
 * the first call that finds the node, then shared by the props of later levels too. Each call adds
 * new children, so a level is to be dressed once.
 */
#include "game/Art/TrackProps.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/BillboardObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Rotator.h"

namespace game {
namespace {

using engine::Color32;
using engine::Vector3;

std::shared_ptr<engine::Mesh> BoardMesh() {
    engine::MeshBuilder b;
    b.SetColor({70, 70, 74, 0});
    b.AddCylinder({0.0f, 0.0f, 0.0f}, {0.0f, 2.2f, 0.0f}, 0.06f, 0.05f, 6, false, true);
    // A chequered board, four squares by two, thick enough to read from either side.
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 2; ++y) {
            const bool dark = (x + y) % 2 == 0;
            b.SetColor(dark ? Color32{20, 20, 22, 0} : Color32{240, 240, 236, 0});
            b.AddBox(
                {-0.75f + 0.5f * static_cast<float>(x), 2.45f + 0.5f * static_cast<float>(y), 0.0f},
                {0.5f, 0.5f, 0.06f});
        }
    }
    return b.Build("Marshal Board");
}

std::shared_ptr<engine::Mesh> SignMesh() {
    engine::MeshBuilder b;
    b.SetColor({90, 92, 98, 0});
    b.AddCylinder({0.0f, 0.0f, 0.0f}, {0.0f, 5.0f, 0.0f}, 0.12f, 0.1f, 8, false, true);
    b.SetColor({214, 40, 32, 0});
    // Two panels cross at right angles, red along X and white along Z, so a broad side shows as
    // the prop turns.
    b.AddBox({0.0f, 5.6f, 0.0f}, {2.6f, 1.0f, 0.12f});
    b.SetColor({245, 245, 240, 0});
    b.AddBox({0.0f, 5.6f, 0.0f}, {0.12f, 1.0f, 2.6f});
    return b.Build("Turning Sign");
}

void Show(engine::GameObject& prop, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
          const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& part = engine::GameObject::CreateChild(prop, name);
    part.AddComponent<engine::MeshFilter>(mesh);
    part.AddComponent<engine::MeshRenderer>(material);
}

}  // namespace

void DressTrackProps(engine::GameObject& level) {
    const engine::Transform* props = level.transform().Find("Scene/TrackProps");
    if (props == nullptr) {
        return;
    }
    static const std::shared_ptr<engine::Mesh> board = BoardMesh();
    static const std::shared_ptr<engine::Mesh> sign = SignMesh();
    // Vertex colours carry the look (alpha 0: no tint of the material's).
    static const auto material = std::make_shared<engine::Material>("Lit", "Trackside Prop");
    for (int i = 0; i < props->childCount(); ++i) {
        engine::GameObject& prop = props->GetChild(i).gameObject();
        // A prop carrying both components counts as a board; one with neither is left as it is.
        if (prop.GetComponent<VOXA::BillboardObject>() != nullptr) {
            Show(prop, "Board", board, material);
        } else if (prop.GetComponent<VOXA::Rotator>() != nullptr) {
            Show(prop, "Sign", sign, material);
        }
    }
}

}  // namespace game
