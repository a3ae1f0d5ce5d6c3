/*
 * Sorts a mesh's triangles into x-z cells and finds a segment's nearest hit by testing the cells
 * along its way. Build fills the flat arrays and Raycast only reads them; until Build has stored a
 * triangle, columns_ is 0 and a ray finds nothing. Raycast clips the segment to the grid, then
 * steps from cell to cell, while TestCell lowers a shared best fraction that tells the walk when
 * to stop. Both sides turn a coordinate into a cell with the same minX_, minZ_ and invCell_, or a
 * ray would seek a triangle in a cell that does not list it.
 */
#include "engine/physics/detail/MeshRayGrid.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {
namespace {

// The grid never takes more cells than this; a wider mesh gets coarser cells.
constexpr double kMaxCells = 4.0e6;

btVector3 ToBtVector(const Vector3& v) {
    return {v.x, v.y, v.z};
}

}  // namespace

void MeshRayGrid::Build(const std::vector<Vector3>& vertices,
                        const std::vector<std::uint32_t>& indices) {
    // Zero columns is the mark of an empty grid that Raycast tests first, so it has to be set
    // before the early return for a mesh with no triangles.
    columns_ = 0;
    rows_ = 0;
    starts_.clear();
    entries_.clear();
    // One or two indices left over at the end are dropped. Index values are not checked: each must
    // be below vertices.size().
    const std::size_t count = indices.size() / 3;
    if (count == 0) {
        return;
    }
    triangles_.clear();
    triangles_.reserve(count);
    for (std::size_t t = 0; t < count; ++t) {
        const btVector3 a = ToBtVector(vertices[indices[3 * t]]);
        triangles_.push_back({a, ToBtVector(vertices[indices[3 * t + 1]]) - a,
                              ToBtVector(vertices[indices[3 * t + 2]]) - a});
    }
    float minX = vertices[indices[0]].x;
    float maxX = minX;
    float minZ = vertices[indices[0]].z;
    float maxZ = minZ;
    double area = 0.0;
    for (std::size_t t = 0; t < count; ++t) {
        const Vector3& a = vertices[indices[3 * t]];
        const Vector3& b = vertices[indices[3 * t + 1]];
        const Vector3& c = vertices[indices[3 * t + 2]];
        const float lowX = std::min({a.x, b.x, c.x});
        const float highX = std::max({a.x, b.x, c.x});
        const float lowZ = std::min({a.z, b.z, c.z});
        const float highZ = std::max({a.z, b.z, c.z});
        minX = std::min(minX, lowX);
        maxX = std::max(maxX, highX);
        minZ = std::min(minZ, lowZ);
        maxZ = std::max(maxZ, highZ);
        // Summed in double, since a large mesh adds many small areas to a big total. An upright
        // triangle may add nothing, which is why the cell size below has a lower bound.
        area += static_cast<double>(highX - lowX) * (highZ - lowZ);
    }
    // About a triangle's box per cell: a few cells per triangle, a few triangles per cell.
    double cell = std::clamp(std::sqrt(area / static_cast<double>(count)), 0.25, 64.0);
    // A mesh with no extent on an axis still gets a small positive width, and so one column or
    // row.
    const double width = std::max(1e-3, static_cast<double>(maxX - minX));
    const double depth = std::max(1e-3, static_cast<double>(maxZ - minZ));
    // For a mesh 1000 by 1000 with cells of 0.25, the estimate is 4001 squared, about 16 million;
    // 0.375 gives 7.1 million and 0.5625 gives 3.2 million, where the loop stops.
    while ((width / cell + 1.0) * (depth / cell + 1.0) > kMaxCells) {
        cell *= 1.5;
    }
    cell_ = static_cast<float>(cell);
    invCell_ = 1.0f / cell_;
    minX_ = minX;
    minZ_ = minZ;
    // The extra column keeps the far edge inside: width 8 with cells of 4 gives 3 columns, and a
    // vertex at the maximum x falls in column 2.
    columns_ = static_cast<int>(width / cell) + 1;
    rows_ = static_cast<int>(depth / cell) + 1;
    // The block of cells under the triangle's x-z box, both ends included. With minX_ -4 and cells
    // of 2, a triangle from x -1 to 3 covers columns 1 to 3. The clamp catches a float rounding
    // past the last cell.
    const auto cellRange = [&](std::size_t t, int& c0, int& c1, int& r0, int& r1) {
        const Vector3& a = vertices[indices[3 * t]];
        const Vector3& b = vertices[indices[3 * t + 1]];
        const Vector3& c = vertices[indices[3 * t + 2]];
        c0 = std::clamp(static_cast<int>((std::min({a.x, b.x, c.x}) - minX_) * invCell_), 0,
                        columns_ - 1);
        c1 = std::clamp(static_cast<int>((std::max({a.x, b.x, c.x}) - minX_) * invCell_), 0,
                        columns_ - 1);
        r0 = std::clamp(static_cast<int>((std::min({a.z, b.z, c.z}) - minZ_) * invCell_), 0,
                        rows_ - 1);
        r1 = std::clamp(static_cast<int>((std::max({a.z, b.z, c.z}) - minZ_) * invCell_), 0,
                        rows_ - 1);
    };
    starts_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
    for (std::size_t t = 0; t < count; ++t) {
        int c0, c1, r0, r1;
        cellRange(t, c0, c1, r0, r1);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                // Counts go one slot late, so that the running sum turns them into start offsets.
                // Counts of 2, 0 and 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5: the middle
                // cell is empty and the last holds entries 2 to 4.
                ++starts_[static_cast<std::size_t>(r) * columns_ + c + 1];
            }
        }
    }
    for (std::size_t i = 1; i < starts_.size(); ++i) {
        starts_[i] += starts_[i - 1];
    }
    entries_.resize(starts_.back());
    // A copy of the starts serves as each cell's write position, because starts_ itself must stay
    // as it is for TestCell.
    std::vector<std::uint32_t> fill(starts_.begin(), starts_.end() - 1);
    for (std::size_t t = 0; t < count; ++t) {
        int c0, c1, r0, r1;
        cellRange(t, c0, c1, r0, r1);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                entries_[fill[static_cast<std::size_t>(r) * columns_ + c]++] =
                    static_cast<std::uint32_t>(t);
            }
        }
    }
}

bool MeshRayGrid::TestCell(int column, int row, const btVector3& from, const btVector3& direction,
                           float& best, btVector3& normal, int& triangle) const {
    // Row-major, the same numbering Build uses; column and row must lie inside the grid.
    const std::size_t cell = static_cast<std::size_t>(row) * columns_ + column;
    bool found = false;
    for (std::uint32_t at = starts_[cell]; at < starts_[cell + 1]; ++at) {
        const std::uint32_t t = entries_[at];
        const Triangle& shape = triangles_[t];
        const btVector3& v0 = shape.corner;
        const btVector3& e1 = shape.edge1;
        const btVector3& e2 = shape.edge2;
        // Moller-Trumbore, both faces, with the division left until the ray is known to cross
        // the triangle (most cell neighbours are missed).
        const btVector3 p = direction.cross(e2);
        const float det = e1.dot(p);
        // The ray runs along the triangle's plane, or the triangle has no area; dividing by det
        // would give nothing usable.
        if (std::fabs(det) < 1e-12f) {
            continue;
        }
        // Moving the sign of det into u, v and hit lets one set of comparisons serve both faces.
        // With det -2 and a raw u of -1, size is 2 and u is 1, halfway along edge1.
        const float sign = det > 0.0f ? 1.0f : -1.0f;
        const float size = det * sign;
        const btVector3 s = from - v0;
        const float u = s.dot(p) * sign;
        // The slight slack, in proportion to size, keeps rounding from letting a ray slip between
        // two triangles at their shared edge.
        if (u < -1e-6f * size || u > size * (1.0f + 1e-6f)) {
            continue;
        }
        const btVector3 q = s.cross(e1);
        const float v = direction.dot(q) * sign;
        if (v < -1e-6f * size || u + v > size * (1.0f + 1e-6f)) {
            continue;
        }
        const float hit = e2.dot(q) * sign / size;
        const int number = static_cast<int>(t);
        // An equal fraction goes to the lower triangle number, so the answer does not depend on
        // which cell was walked first. It also skips a triangle met again in a second cell. While
        // triangle is -1, a hit exactly at the limit is accepted.
        if (hit < 0.0f || hit > best || (hit == best && triangle >= 0 && number >= triangle)) {
            continue;
        }
        best = hit;
        triangle = number;
        normal = e1.cross(e2).normalized();
        if (normal.dot(direction) > 0.0f) {
            normal = -normal;  // facing the ray's origin
        }
        found = true;
    }
    return found;
}

bool MeshRayGrid::Raycast(const btVector3& from, const btVector3& to, float limit, float& fraction,
                          btVector3& normal, int& triangle) const {
    if (columns_ == 0) {
        return false;
    }
    const btVector3 direction = to - from;
    // Clip the segment to the grid's x-z box.
    float enter = 0.0f;
    float leave = limit;
    const float low[2] = {minX_, minZ_};
    const float high[2] = {minX_ + cell_ * columns_, minZ_ + cell_ * rows_};
    const int axes[2] = {0, 2};
    for (int i = 0; i < 2; ++i) {
        const float o = from[axes[i]];
        const float d = direction[axes[i]];
        // The segment stays at one value on this axis, so it is either between the two sides
        // throughout or never; dividing by d could give infinity or NaN.
        if (std::fabs(d) < 1e-20f) {
            if (o < low[i] || o > high[i]) {
                return false;
            }
            continue;
        }
        float a = (low[i] - o) / d;
        float b = (high[i] - o) / d;
        if (a > b) {
            std::swap(a, b);
        }
        enter = std::max(enter, a);
        leave = std::min(leave, b);
    }
    if (enter > leave) {
        return false;
    }
    const btVector3 start = from + direction * enter;
    int column = std::clamp(static_cast<int>((start.x() - minX_) * invCell_), 0, columns_ - 1);
    int row = std::clamp(static_cast<int>((start.z() - minZ_) * invCell_), 0, rows_ - 1);
    // Walk the cells in the order the ray meets them (Amanatides and Woo).
    const auto setup = [&](float d, float o, float origin, int index, int& step, float& next,
                           float& delta) {
        if (std::fabs(d) < 1e-20f) {
            step = 0;
            next = BT_LARGE_FLOAT;
            delta = BT_LARGE_FLOAT;
            return;
        }
        step = d > 0 ? 1 : -1;
        const float boundary = origin + cell_ * static_cast<float>(index + (d > 0 ? 1 : 0));
        next = (boundary - o) / d;
        delta = cell_ / std::fabs(d);
    };
    int stepX;
    int stepZ;
    float nextX;
    float nextZ;
    float deltaX;
    float deltaZ;
    setup(direction.x(), from.x(), minX_, column, stepX, nextX, deltaX);
    setup(direction.z(), from.z(), minZ_, row, stepZ, nextZ, deltaZ);
    float best = limit;
    triangle = -1;
    bool found = false;
    while (true) {
        // TestCell stands first in the expression: with found on the left, a cell after the first
        // hit would not be tested, though a triangle spanning several cells can be hit beyond this
        // one.
        found = TestCell(column, row, from, direction, best, normal, triangle) || found;
        const float next = std::min(nextX, nextZ);
        // Every hit beyond the next boundary is no nearer than one already found there.
        if (next > best || next > leave) {
            break;
        }
        if (nextX < nextZ) {
            column += stepX;
            nextX += deltaX;
        } else {
            row += stepZ;
            nextZ += deltaZ;
        }
        // The walk moves one way on each axis, so once outside it cannot come back.
        if (column < 0 || column >= columns_ || row < 0 || row >= rows_) {
            break;
        }
    }
    // On a miss fraction keeps the caller's value, while triangle has been set to -1.
    if (found) {
        fraction = best;
    }
    return found;
}

}  // namespace engine::physics_detail
