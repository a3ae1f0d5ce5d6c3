#pragma once
// Road geometry from a centre line: the surface (asphalt with white edge lines, a dashed
// centre line and a chequered start line), red-and-white kerbs on the bends, and a low wall
// on both sides behind a run-off. Each part is one mesh in world space, ready for a
// MeshRenderer and (later) a static mesh collider. Kept free of scene objects so that the
// level builder can use it as it stands.
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/Art/CentreLine.h"

namespace game {

struct RoadProfile {
    float edgeLineWidth = 0.25f;
    float centreDash = 3.0f;  // metres of paint, then twice that of gap
    float kerbWidth = 1.2f;
    float kerbHeight = 0.06f;  // at the outer edge; the inner edge is flush with the road
    float kerbBlock = 2.0f;    // metres of each colour
    // Kerbs run where the bend is tighter than this radius (with a few metres either side).
    float kerbRadius = 140.0f;
    float runoff = 4.0f;  // from the road's edge (or kerb) to the barrier's face
    float barrierHeight = 0.9f;
    float barrierThickness = 0.35f;
    float barrierBlock = 4.0f;   // metres of each colour of the barrier's top band
    float textureMetres = 8.0f;  // road texture repeat along and across
};

struct RoadMeshes {
    std::shared_ptr<engine::Mesh> surface;
    std::shared_ptr<engine::Mesh> kerbs;
    std::shared_ptr<engine::Mesh> barriers;
};

// The whole road, one mesh of each part (colliders want it so).
RoadMeshes BuildRoadMeshes(const CentreLine& line, const RoadProfile& profile = {});
// The road cut into sections of about chunkLength metres, so that a camera draws (and the
// shadow pass processes) only the sections it can see. Together they make the whole road.
std::vector<RoadMeshes> BuildRoadChunks(const CentreLine& line, float chunkLength,
                                        const RoadProfile& profile = {});

// Whether the road has kerbs at this sample (what BuildRoadMeshes decided), for scenery.
bool HasKerb(const CentreLine& line, std::size_t sample, const RoadProfile& profile = {});

// The distance from the centre line to the barrier's face at this sample.
float BarrierOffset(const CentreLineSample& sample, const RoadProfile& profile = {});

}  // namespace game
