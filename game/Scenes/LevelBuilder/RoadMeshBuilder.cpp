/*
 * Walks a road's sections in pairs and appends separate quads for each pair to four surfaces.
 * BuildRoadMesh carries the running distance along the centre line, which drives both the texture
 * coordinates and the stripe colours. EmitStrip lays quads on the banked surface and EmitBarrier
 * stands them upright; both end in EmitQuad, which alone writes the vertex and index arrays. Each
 * band outside the asphalt starts at the offset where the previous one ends, so a change to one
 * width moves everything further out.
 */
#include "game/Scenes/LevelBuilder/RoadMeshBuilder.h"

#include <array>
#include <cmath>

namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

constexpr Color32 kAsphalt{68, 68, 72, 255};
constexpr Color32 kStartLine{235, 235, 235, 255};
constexpr Color32 kKerbRed{200, 30, 30, 255};
constexpr Color32 kKerbWhite{235, 235, 235, 255};
constexpr Color32 kGravel{176, 156, 116, 255};
constexpr Color32 kGrass{82, 132, 60, 255};
constexpr Color32 kSand{214, 196, 140, 255};
constexpr Color32 kBarrierWhite{225, 225, 225, 255};
constexpr Color32 kBarrierBlue{40, 80, 200, 255};
constexpr float kKerbStripe = 3.0f;     // metres per kerb colour
constexpr float kBarrierStripe = 6.0f;  // metres per barrier colour
// One texture unit covers this many metres both across and along the road, so a point 10 m along
// has the coordinate 2.5.
constexpr float kTextureMetres = 4.0f;

// The values are positions in RoadMesh::surfaces, and SurfaceCount gives that vector its size, so
// it must stay last.
enum SurfaceIndex { Asphalt, Kerbs, Verges, Barriers, SurfaceCount };

struct Corner {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

// Four corners wound clockwise as seen from the side the quad faces.
void EmitQuad(RoadSurfaceMesh& surface, const std::array<Corner, 4>& corners, Color32 color) {
    // Indices count from the vertices already present: the second quad of a surface has base 4 and
    // adds 4, 5, 6 and 4, 6, 7. Quads share no vertices, so neighbours can differ in colour and
    // normal without blending.
    const auto base = static_cast<std::uint32_t>(surface.vertices.size());
    for (const Corner& corner : corners) {
        surface.vertices.push_back(corner.position);
        surface.normals.push_back(corner.normal);
        surface.uvs.push_back(corner.uv);
        surface.colors.push_back(color);
    }
    for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) {
        surface.triangles.push_back(base + index);
    }
}

Color32 VergeColor(RoadGroundType ground) {
    switch (ground) {
        case RoadGroundType::Ground:
        case RoadGroundType::Dirt:
            return kGrass;
        case RoadGroundType::Sand:
        case RoadGroundType::Desert:
            return kSand;
        // Gravel, Asphalt and Default all end up here.
        default:
            return kGravel;
    }
}

// The whole segment takes the colour found at its start, so colours change only at section
// boundaries. With a 3 m stripe, a start at 2 m gives 0 (even, true), 4 m gives 1 (false) and 7 m
// gives 2 (true).
bool Striped(float distance, float stripe) {
    return static_cast<long>(std::floor(distance / stripe)) % 2 == 0;
}

// Offsets across the road, left to right, at the near and the far end of a segment (a width
// change tapers along it).
struct Span {
    float nearLeft;
    float nearRight;
    float farLeft;
    float farRight;
};

void EmitStrip(RoadSurfaceMesh& surface, const RoadSection& near, const RoadSection& far,
               float nearDistance, float farDistance, const Span& span, Color32 color) {
    const Vector3 nearUp = near.Up();
    const Vector3 farUp = far.Up();
    const float v0 = nearDistance / kTextureMetres;
    const float v1 = farDistance / kTextureMetres;
    // Near left, far left, far right, near right is clockwise seen from above, provided that each
    // left offset is smaller than its right one. The normals come from each section's own bank, so
    // shading follows a twisting road.
    EmitQuad(surface,
             {Corner{near.Point(span.nearLeft), nearUp, {span.nearLeft / kTextureMetres, v0}},
              Corner{far.Point(span.farLeft), farUp, {span.farLeft / kTextureMetres, v1}},
              Corner{far.Point(span.farRight), farUp, {span.farRight / kTextureMetres, v1}},
              Corner{near.Point(span.nearRight), nearUp, {span.nearRight / kTextureMetres, v0}}},
             color);
}

// A wall standing on the offsets `nearAcross`/`farAcross`, facing the road centre.
void EmitBarrier(RoadSurfaceMesh& surface, const RoadSection& near, const RoadSection& far,
                 float nearDistance, float farDistance, float nearAcross, float farAcross,
                 float height, Color32 color) {
    // The near offset alone picks the side, so both offsets must have the same sign. Here u runs
    // along the road and v up the wall, unlike the strips, where v runs along the road.
    const bool leftSide = nearAcross < 0.0f;
    const Vector3 nearFacing = leftSide ? near.Right() : -near.Right();
    const Vector3 farFacing = leftSide ? far.Right() : -far.Right();
    const float v0 = nearDistance / kTextureMetres;
    const float v1 = farDistance / kTextureMetres;
    const float top = height / kTextureMetres;
    const Corner nb{near.Point(nearAcross), nearFacing, {v0, 0.0f}};
    const Corner fb{far.Point(farAcross), farFacing, {v1, 0.0f}};
    const Corner ft{far.Point(farAcross, height), farFacing, {v1, top}};
    const Corner nt{near.Point(nearAcross, height), nearFacing, {v0, top}};
    // Seen from the road, forward points to the right on the left wall and to the left on the
    // right wall. The corner order is mirrored to match, which keeps both walls clockwise towards
    // the centre.
    if (leftSide) {
        EmitQuad(surface, {nb, nt, ft, fb}, color);
    } else {
        EmitQuad(surface, {nb, fb, ft, nt}, color);
    }
}

}  // namespace

RoadMesh BuildRoadMesh(const LevelRoad& road) {
    RoadMesh mesh;
    mesh.surfaces.resize(SurfaceCount);
    mesh.surfaces[Asphalt].name = "Road";
    mesh.surfaces[Asphalt].groundType = RoadGroundType::Asphalt;
    mesh.surfaces[Kerbs].name = "Kerbs";
    mesh.surfaces[Kerbs].groundType = RoadGroundType::Asphalt;
    mesh.surfaces[Verges].name = "Verges";
    mesh.surfaces[Verges].groundType = road.style.vergeGround;
    mesh.surfaces[Barriers].name = "Barriers";
    mesh.surfaces[Barriers].groundType = RoadGroundType::Default;

    const std::vector<RoadSection>& sections = road.sections;
    const std::size_t count = sections.size();
    // A single section spans no segment. The result still holds all four named surfaces, so Find
    // succeeds and returns empty ones.
    if (count < 2) {
        return mesh;
    }
    // Five sections give four segments on an open road and five on a loop, where the modulo below
    // joins section 4 back to section 0.
    const std::size_t segments = road.loop ? count : count - 1;
    const RoadStyle& style = road.style;
    const Color32 verge = VergeColor(style.vergeGround);
    float distance = 0.0f;
    for (std::size_t i = 0; i < segments; ++i) {
        const RoadSection& near = sections[i];
        const RoadSection& far = sections[(i + 1) % count];
        // Length is the straight line between section centres, so both edges share one distance
        // even in a bend.
        const float farDistance = distance + engine::Vec3::Distance(near.position, far.position);
        const float nearEdge = near.width * 0.5f;
        const float farEdge = far.width * 0.5f;
        // The first segment of a circuit is its start-and-finish line.
        const bool startLine = road.loop && i == 0;
        EmitStrip(mesh.surfaces[Asphalt], near, far, distance, farDistance,
                  {-nearEdge, nearEdge, -farEdge, farEdge}, startLine ? kStartLine : kAsphalt);

        for (const float sign : {-1.0f, 1.0f}) {
            // Offsets measured outwards on this side, turned into left-to-right spans.
            auto side = [sign](float nearIn, float nearOut, float farIn, float farOut) {
                // The left side swaps inner and outer as well as negating them. With an edge at 6
                // and a kerb ending at 7, the left span is -7 to -6 and the right one 6 to 7;
                // without the swap the left quads would face down.
                return sign < 0.0f ? Span{-nearOut, -nearIn, -farOut, -farIn}
                                   : Span{nearIn, nearOut, farIn, farOut};
            };
            const auto kerbFlag = sign < 0.0f ? KerbLeft : KerbRight;
            const auto barrierFlag = sign < 0.0f ? BarrierLeft : BarrierRight;
            const float nearKerb = nearEdge + style.kerbWidth;
            const float farKerb = farEdge + style.kerbWidth;
            if (style.kerbWidth > 0.0f) {
                // A kerb needs its flag at both ends of the segment. Otherwise the same strip is
                // laid as verge, so the ground has no gap where a kerb stops.
                const bool kerbed = (near.flags & kerbFlag) && (far.flags & kerbFlag);
                const Color32 color =
                    kerbed ? (Striped(distance, kKerbStripe) ? kKerbRed : kKerbWhite) : verge;
                EmitStrip(mesh.surfaces[kerbed ? Kerbs : Verges], near, far, distance, farDistance,
                          side(nearEdge, nearKerb, farEdge, farKerb), color);
            }
            const float nearOuter = nearKerb + style.vergeWidth;
            const float farOuter = farKerb + style.vergeWidth;
            if (style.vergeWidth > 0.0f) {
                EmitStrip(mesh.surfaces[Verges], near, far, distance, farDistance,
                          side(nearKerb, nearOuter, farKerb, farOuter), verge);
            }
            if (style.barrierHeight > 0.0f && (near.flags & barrierFlag) &&
                (far.flags & barrierFlag)) {
                EmitBarrier(mesh.surfaces[Barriers], near, far, distance, farDistance,
                            sign * nearOuter, sign * farOuter, style.barrierHeight,
                            Striped(distance, kBarrierStripe) ? kBarrierWhite : kBarrierBlue);
            }
        }
        distance = farDistance;
    }
    return mesh;
}
