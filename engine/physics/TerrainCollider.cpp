#include "engine/physics/TerrainCollider.h"

namespace engine {

void TerrainCollider::SetTerrainData(std::shared_ptr<const TerrainData> data) {
    data_ = std::move(data);
    ShapeChanged();
}

Collider::Geometry TerrainCollider::geometry() const {
    Geometry geometry;
    geometry.kind = Geometry::Kind::Terrain;
    geometry.terrain = data_;
    if (data_ && data_->Problem().empty()) {
        // The shape is centred on its grid and on the middle of its height range.
        const float low = data_->MinHeight();
        const float high = data_->MaxHeight();
        geometry.center = {
            data_->origin.x + 0.5f * data_->cellSize * static_cast<float>(data_->columns - 1),
            0.5f * (low + high),
            data_->origin.y + 0.5f * data_->cellSize * static_cast<float>(data_->rows - 1)};
    }
    return geometry;
}

}  // namespace engine
