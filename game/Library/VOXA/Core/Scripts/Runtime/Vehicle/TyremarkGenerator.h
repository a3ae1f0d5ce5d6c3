#pragma once
// The skid marks of one wheel surface as one mesh rebuilt in place: a fixed ring of mark
// sections, each joined to the previous section of its wheel's chain by one quad. Every
// slipping wheel adds a section per physics step and keeps the index of its last one, so many
// wheels share a generator without their strips crossing. All arrays are made once at start;
// the mesh is uploaded at most once a frame, after the frame's updates.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace VOXA {

class TyremarkGenerator : public engine::Behaviour {
public:
    struct MarkSection {
        engine::Vector3 Pos{0.0f};
        engine::Vector3 Normal{0.0f};
        engine::Vector4 Tangent{0.0f};
        engine::Vector3 Posl{0.0f};
        engine::Vector3 Posr{0.0f};
        std::uint8_t Intensity = 0;
        int LastIndex = 0;
    };

    TyremarkGenerator() = default;
    TyremarkGenerator(const TyremarkGenerator& other);
    TyremarkGenerator& operator=(const TyremarkGenerator&) = delete;

    // Adds a section after lastIndex (-1 starts a chain); returns the index to pass next time,
    // or -1 when a negative intensity added nothing.
    int Add(const engine::Vector3& pos, const engine::Vector3& normal, float intensity, float width,
            int lastIndex);
    // Blanks the mesh; the ring and its write position stay.
    void Clear();

    const MarkSection& Section(int index) const {
        return _marks.at(static_cast<std::size_t>(index));
    }
    int MarkIndex() const { return _markIndex; }
    const std::vector<engine::Vector3>& Vertices() const { return _vertices; }
    const std::vector<engine::Color32>& Colors() const { return _colors; }
    const std::vector<std::uint32_t>& Triangles() const { return _tris; }
    engine::Mesh* MarkMesh() const { return _markMesh.get(); }
    engine::MeshRenderer* Renderer() const { return _meshRenderer.get(); }

    void Start() override;
    void LateUpdate() override;

    int maxMarks = 1024;
    float groundOffset = 0.02f;
    float minDistance = 0.1f;
    std::shared_ptr<engine::Material> material;

private:
    void Setup();
    void UpdateMesh(int index);
    void Upload();

    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::MeshFilter> _meshFilter;
    std::shared_ptr<engine::Mesh> _markMesh;
    std::vector<MarkSection> _marks;
    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector3> _normal;
    std::vector<engine::Vector4> _tangents;
    std::vector<engine::Color32> _colors;
    std::vector<engine::Vector2> _uvs;
    std::vector<std::uint32_t> _tris;
    int _markIndex = 0;
    bool _updated = false;
    bool _setBounds = false;
    bool _ready = false;
};

}  // namespace VOXA
