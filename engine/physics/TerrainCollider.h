#pragma once
// A static collider from a height grid (terrain under and around a circuit). Cheaper than the
// same ground as a triangle mesh: no tree to build, and a body only meets the cells under it.
// For static geometry only: on a body it collides with nothing. Assign new data to re-cook.
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/TerrainData.h"

namespace engine {

class TerrainCollider final : public Collider {
public:
    TerrainCollider() = default;
    TerrainCollider(const TerrainCollider&) = default;

    const std::shared_ptr<const TerrainData>& terrainData() const { return data_; }
    void SetTerrainData(std::shared_ptr<const TerrainData> data);

    Geometry geometry() const override;

private:
    std::shared_ptr<const TerrainData> data_;
};

}  // namespace engine
