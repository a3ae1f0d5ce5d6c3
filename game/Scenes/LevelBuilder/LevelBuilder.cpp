#include "game/Scenes/LevelBuilder/LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/math/Mathf.h"
#include "game/Scenes/LevelBuilder/CircuitPath.h"
#include "game/Scenes/LevelBuilder/LevelTerrain.h"

namespace {

using namespace LevelBuilderRules;
using engine::Quaternion;
using engine::Vector3;

// Where bends get kerbs: tighter than this radius, and this far either side of it.
constexpr float kKerbRadius = 120.0f;
constexpr float kKerbRunOn = 10.0f;
// A bike's speed envelope for the AI's speed zones and the player's hints, in m/s and m/s².
constexpr float kLateralGrip = 7.5f;
constexpr float kBraking = 5.0f;
constexpr float kAcceleration = 4.0f;
constexpr float kTopSpeed = 300.0f / 3.6f;
constexpr float kFreeSpeedKmh = 180.0f;  // no speed zone at or above this
constexpr float kSpeedBandKmh = 10.0f;
constexpr float kBoostStraight = 250.0f;  // metres at top speed that make a boost zone
constexpr float kBoostProbability = 0.4f;
// Hints: bends tighter than this radius get a turn hint; a drop of this much a brake hint.
constexpr float kHintRadius = 100.0f;
constexpr float kHintBrakeDropKmh = 30.0f;
constexpr float kHintMinLength = 15.0f;
// Racing line: how far towards the inside of a bend, and over how long a stretch it eases.
constexpr float kRacingLineReach = 0.8f;
constexpr float kAIEdgeMargin = 2.0f;  // metres of asphalt the AI route's widths leave out
constexpr float kMinAIHalfWidth = 1.0f;
constexpr float kRacingLineRadius = 40.0f;  // a bend this tight takes the line fully inside
constexpr float kCurvatureSmoothing = 20.0f;
// Trackside cameras: one per this much lap, stood this far outside the barrier and up.
constexpr float kCameraStretch = 400.0f;
constexpr float kCameraSetOff = 10.0f;
constexpr float kCameraHeight = 6.0f;
// Marshal boards stand this far beyond the outer edge at the checkpoints, the turning signs
// beside the start line; the headlight switches reach this far beyond the road on both sides.
constexpr float kBoardSetOff = 3.0f;
constexpr float kSignSetOff = 5.0f;
constexpr float kSwitchReach = 4.0f;
constexpr float kSwitchHeight = 6.0f;
constexpr float kSwitchDepth = 2.0f;
constexpr float kMainRoutePriority = 10.0f;
constexpr float kBranchRoutePriority = 5.0f;
constexpr float kMainBranchWeight = 0.5f;
constexpr float kMeetEase =
    40.0f;  // metres of branch over which it comes to the main road's height

constexpr float kCollectibleHeight = 1.0f;

constexpr int kSectorFlag = 1;
constexpr int kBrakeHint = 1;
constexpr int kTurnLeftHint = 2;
constexpr int kTurnRightHint = 4;

struct SampledRoad {
    PathSamples path;
    std::vector<float> curvature;  // smoothed, per section
    bool closed = true;
    RoadStyle style;
};

float Wrap(float s, float length) {
    return engine::Mathf::Repeat(s, length);
}

// The road section at arc length s, blended between the samples either side.
RoadSection SectionAt(const SampledRoad& road, float s) {
    const std::vector<RoadSection>& sections = road.path.sections;
    const std::vector<float>& at = road.path.distances;
    const std::size_t count = sections.size();
    const float length = road.closed ? road.path.length : at.back();
    s = road.closed ? Wrap(s, length) : engine::Mathf::Clamp(s, 0.0f, length);
    const auto upper = std::upper_bound(at.begin(), at.end(), s);
    const std::size_t i =
        upper == at.begin() ? 0 : static_cast<std::size_t>(upper - at.begin()) - 1;
    const std::size_t j = road.closed ? (i + 1) % count : std::min(i + 1, count - 1);
    const float next = (j == 0 && road.closed) ? length : at[j];
    const float span = next - at[i];
    const float u = span > 0.0f ? engine::Mathf::Clamp01((s - at[i]) / span) : 0.0f;
    const RoadSection& a = sections[i];
    const RoadSection& b = sections[j];
    RoadSection section = u < 0.5f ? a : b;
    section.position = a.position + (b.position - a.position) * u;
    section.forward = engine::Vec3::Normalized(a.forward + (b.forward - a.forward) * u);
    section.width = a.width + (b.width - a.width) * u;
    section.bank = a.bank + (b.bank - a.bank) * u;
    return section;
}

float ValueAt(const SampledRoad& road, const std::vector<float>& values, float s) {
    const float length = road.closed ? road.path.length : road.path.distances.back();
    s = road.closed ? Wrap(s, length) : engine::Mathf::Clamp(s, 0.0f, length);
    const auto& at = road.path.distances;
    const auto upper = std::upper_bound(at.begin(), at.end(), s);
    const std::size_t i =
        upper == at.begin() ? 0 : static_cast<std::size_t>(upper - at.begin()) - 1;
    return values[i];
}

// Gaussian smoothing over the samples (wrapping on a closed road).
std::vector<float> Smooth(const std::vector<float>& values, float sigmaSamples, bool closed) {
    const int count = static_cast<int>(values.size());
    const int reach = std::max(1, static_cast<int>(std::ceil(sigmaSamples * 3.0f)));
    std::vector<float> weights;
    for (int k = -reach; k <= reach; ++k) {
        const float x = static_cast<float>(k) / sigmaSamples;
        weights.push_back(std::exp(-0.5f * x * x));
    }
    std::vector<float> smoothed(values.size(), 0.0f);
    for (int i = 0; i < count; ++i) {
        float sum = 0.0f;
        float total = 0.0f;
        for (int k = -reach; k <= reach; ++k) {
            int j = i + k;
            if (closed) {
                j = ((j % count) + count) % count;
            } else if (j < 0 || j >= count) {
                continue;
            }
            const float w = weights[static_cast<std::size_t>(k + reach)];
            sum += values[static_cast<std::size_t>(j)] * w;
            total += w;
        }
        smoothed[static_cast<std::size_t>(i)] = total > 0.0f ? sum / total : 0.0f;
    }
    return smoothed;
}

SampledRoad SampleRoad(PathSamples path, bool closed, const RoadStyle& style) {
    SampledRoad road;
    road.closed = closed;
    road.style = style;
    road.path = std::move(path);
    road.curvature = Smooth(Curvature(road.path.sections, closed),
                            kCurvatureSmoothing / (2.0f * kSectionSpacing), closed);
    return road;
}

// Kerbs on both sides of every bend tighter than kKerbRadius, run on a little either side.
void LayKerbs(SampledRoad& road) {
    std::vector<RoadSection>& sections = road.path.sections;
    const int count = static_cast<int>(sections.size());
    const int runOn = static_cast<int>(std::ceil(kKerbRunOn / kSectionSpacing));
    std::vector<bool> bend(sections.size(), false);
    for (int i = 0; i < count; ++i) {
        bend[static_cast<std::size_t>(i)] =
            std::fabs(road.curvature[static_cast<std::size_t>(i)]) > 1.0f / kKerbRadius;
    }
    for (int i = 0; i < count; ++i) {
        bool kerbed = false;
        for (int k = -runOn; k <= runOn && !kerbed; ++k) {
            int j = i + k;
            if (road.closed) {
                j = ((j % count) + count) % count;
            } else if (j < 0 || j >= count) {
                continue;
            }
            kerbed = bend[static_cast<std::size_t>(j)];
        }
        if (kerbed) {
            sections[static_cast<std::size_t>(i)].flags |= KerbLeft | KerbRight;
        }
    }
}

float OuterEdge(const RoadSection& section, const RoadStyle& style) {
    return section.width * 0.5f + style.kerbWidth + style.vergeWidth;
}

// A barrier is dropped where it would stand on another road's asphalt or kerbs (at a fork or a
// rejoin), so the roads open into each other; one beside the other road's run-off stays.
void OpenJunctions(std::vector<SampledRoad>& roads) {
    for (std::size_t a = 0; a < roads.size(); ++a) {
        for (RoadSection& section : roads[a].path.sections) {
            for (const float sign : {-1.0f, 1.0f}) {
                const auto flag = sign < 0.0f ? BarrierLeft : BarrierRight;
                const Vector3 foot = section.Point(sign * OuterEdge(section, roads[a].style));
                for (std::size_t b = 0; b < roads.size() && (section.flags & flag); ++b) {
                    if (b == a) {
                        continue;
                    }
                    const RoadSection* nearest = nullptr;
                    float best = engine::Mathf::Infinity;
                    for (const RoadSection& other : roads[b].path.sections) {
                        const float d = engine::Vec3::SqrMagnitude(other.position - foot);
                        if (d < best) {
                            best = d;
                            nearest = &other;
                        }
                    }
                    if (!nearest) {
                        continue;
                    }
                    const Vector3 offset = foot - nearest->position;
                    const float across = std::fabs(engine::Vec3::Dot(offset, nearest->Right()));
                    const float along = std::fabs(engine::Vec3::Dot(offset, nearest->forward));
                    const float paved = nearest->width * 0.5f + roads[b].style.kerbWidth;
                    if (along <= kSectionSpacing && across < paved + 0.5f) {
                        section.flags &= static_cast<std::uint8_t>(~flag);
                    }
                }
            }
        }
    }
}

// Where a branch's footprint overlaps the main road's (by its fork and its rejoin), it takes the
// main road's surface height and banking there, eased in over kMeetEase of its own length: two
// road surfaces crossing each other a metre apart wedge a bike between them.
void MeetMainRoad(std::vector<SampledRoad>& roads) {
    const SampledRoad& main = roads.front();
    for (std::size_t b = 1; b < roads.size(); ++b) {
        std::vector<RoadSection>& sections = roads[b].path.sections;
        const std::size_t count = sections.size();
        std::vector<float> rise(count, 0.0f);
        std::vector<float> bank(count, 0.0f);
        std::vector<bool> over(count, false);
        for (std::size_t i = 0; i < count; ++i) {
            RoadSection& section = sections[i];
            const RoadSection* nearest = nullptr;
            float best = engine::Mathf::Infinity;
            for (const RoadSection& other : main.path.sections) {
                const float dx = other.position.x - section.position.x;
                const float dz = other.position.z - section.position.z;
                if (dx * dx + dz * dz < best) {
                    best = dx * dx + dz * dz;
                    nearest = &other;
                }
            }
            const Vector3 offset = section.position - nearest->position;
            const Vector3 right = nearest->Right();
            const float level = std::hypot(right.x, right.z);  // the bank's cosine
            const float across = (offset.x * right.x + offset.z * right.z) / level;  // in plan
            // Where the two footprints (asphalt, kerbs, verges) overlap at all.
            const float apart =
                OuterEdge(*nearest, main.style) + OuterEdge(section, roads[b].style);
            if (std::fabs(across) < apart) {
                // The main surface right above or below this section's centre.
                const Vector3 surface = nearest->Point(across / level);
                over[i] = true;
                rise[i] = surface.y - section.position.y;
                bank[i] = nearest->bank;
            }
        }
        // Spread each end's change along the branch, fading over the ease.
        const std::vector<float>& at = roads[b].path.distances;
        std::vector<float> applied(count, 0.0f);
        std::vector<float> applyBank(count, 0.0f);
        std::vector<float> weight(count, 0.0f);
        for (std::size_t i = 0; i < count; ++i) {
            if (over[i]) {
                applied[i] = rise[i];
                applyBank[i] = bank[i];
                weight[i] = 1.0f;
                continue;
            }
            for (std::size_t j = 0; j < count; ++j) {
                if (!over[j]) {
                    continue;
                }
                const float t = 1.0f - std::fabs(at[i] - at[j]) / kMeetEase;
                const float w = t <= 0.0f ? 0.0f : t * t * (3.0f - 2.0f * t);
                if (w > weight[i]) {
                    weight[i] = w;
                    applied[i] = rise[j] * w;
                    applyBank[i] = bank[j];
                }
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            sections[i].position.y += applied[i];
            sections[i].bank = engine::Mathf::Lerp(sections[i].bank, applyBank[i], weight[i]);
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (weight[i] > 0.0f) {
                const Vector3 ahead = sections[std::min(i + 1, count - 1)].position;
                const Vector3 behind = sections[i > 0 ? i - 1 : 0].position;
                sections[i].forward = engine::Vec3::Normalized(ahead - behind);
            }
        }
    }
}

// Fastest speed (m/s) a bike can hold at each section: the bend limit, reached by braking before
// it and accelerating out of it.
std::vector<float> SpeedProfile(const SampledRoad& road, std::optional<float> startSpeed,
                                std::optional<float> endSpeed) {
    const std::size_t count = road.path.sections.size();
    std::vector<float> v(count, kTopSpeed);
    for (std::size_t i = 0; i < count; ++i) {
        const float k = std::fabs(road.curvature[i]);
        if (k > 1e-5f) {
            v[i] = std::min(kTopSpeed, std::sqrt(kLateralGrip / k));
        }
    }
    if (startSpeed) {
        v.front() = std::min(v.front(), *startSpeed);
    }
    if (endSpeed) {
        v.back() = std::min(v.back(), *endSpeed);
    }
    const int passes = road.closed ? 2 : 1;
    const float ds = kSectionSpacing;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t n = count; n-- > 0;) {
            const std::size_t next = n + 1 < count ? n + 1 : (road.closed ? 0 : n);
            if (next != n) {
                v[n] = std::min(v[n], std::sqrt(v[next] * v[next] + 2.0f * kBraking * ds));
            }
        }
    }
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t n = 0; n < count; ++n) {
            const std::size_t previous = n > 0 ? n - 1 : (road.closed ? count - 1 : n);
            if (previous != n) {
                v[n] = std::min(v[n],
                                std::sqrt(v[previous] * v[previous] + 2.0f * kAcceleration * ds));
            }
        }
    }
    return v;
}

// Linear map from one run of distances to another, through matching marks (ascending).
float MapDistance(const std::vector<float>& from, const std::vector<float>& to, float s) {
    if (from.empty()) {
        return s;
    }
    if (s <= from.front()) {
        return to.front();
    }
    for (std::size_t i = 1; i < from.size(); ++i) {
        if (s <= from[i]) {
            const float span = from[i] - from[i - 1];
            const float u = span > 0.0f ? (s - from[i - 1]) / span : 0.0f;
            return to[i - 1] + (to[i] - to[i - 1]) * u;
        }
    }
    return to.back();
}

// Cumulative straight-line distances along a run of node positions (a loop adds the closing
// stretch as one more mark).
std::vector<float> ChordDistances(const std::vector<Vector3>& points, bool closed) {
    std::vector<float> distances{0.0f};
    for (std::size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + engine::Vec3::Distance(points[i - 1], points[i]));
    }
    if (closed && points.size() > 1) {
        distances.push_back(distances.back() +
                            engine::Vec3::Distance(points.back(), points.front()));
    }
    return distances;
}

// The route's nodes at even steps of centre-line distance, with their centre-line marks.
struct NodeRun {
    std::vector<TemplateAINode> nodes;
    std::vector<float> centre;  // centre-line metres of each node (a loop: one more, the lap)
    std::vector<float> route;   // route metres at the same marks
};

NodeRun LayNodes(const SampledRoad& road, int count) {
    NodeRun run;
    const float length = road.closed ? road.path.length : road.path.distances.back();
    const int steps = road.closed ? count : count - 1;
    std::vector<Vector3> positions;
    for (int i = 0; i < count; ++i) {
        const float s = length * static_cast<float>(i) / static_cast<float>(std::max(steps, 1));
        const RoadSection section = SectionAt(road, s);
        TemplateAINode node;
        node.name = "AI_node_" + std::to_string(i + 1);
        node.position = section.position;
        node.rotation = section.Rotation();
        node.combinedWidth = section.width;
        // The AI's usable width stops short of the edges: riders aimed at the edge of the
        // asphalt cut a bend's inside onto the kerb and the barrier.
        const float usable = std::max(kMinAIHalfWidth, section.width * 0.5f - kAIEdgeMargin);
        node.leftWidth = usable;
        node.rightWidth = usable;
        // Towards the inside of a bend (right of centre for a right-hander).
        const float bend = ValueAt(road, road.curvature, s) * kRacingLineRadius;
        node.racingLineOffset = engine::Mathf::Clamp(bend, -kRacingLineReach, kRacingLineReach);
        run.nodes.push_back(node);
        run.centre.push_back(s);
        positions.push_back(node.position);
    }
    if (road.closed) {
        run.centre.push_back(length);
    }
    run.route = ChordDistances(positions, road.closed);
    return run;
}

// Speed zones in route metres: a staircase of 10 km/h bands under the free speed, and boost
// zones on long stretches at top speed.
std::vector<VOXA::AISpeedZone> SpeedZones(const SampledRoad& road, const std::vector<float>& v,
                                          const NodeRun& run) {
    std::vector<VOXA::AISpeedZone> zones;
    const std::vector<float>& at = road.path.distances;
    const float end = road.closed ? road.path.length : at.back();
    auto band = [&](std::size_t i) {
        const float kmh = v[i] * 3.6f;
        if (kmh >= kFreeSpeedKmh) {
            return kmh >= kTopSpeed * 3.6f - 0.5f ? -2.0f : -1.0f;
        }
        return std::floor(kmh / kSpeedBandKmh) * kSpeedBandKmh;
    };
    std::size_t start = 0;
    for (std::size_t i = 1; i <= v.size(); ++i) {
        if (i < v.size() && band(i) == band(start)) {
            continue;
        }
        const float limit = band(start);
        const float from = at[start];
        const float to = i < v.size() ? at[i] : end;
        const float fromRoute = MapDistance(run.centre, run.route, from);
        const float toRoute = MapDistance(run.centre, run.route, to);
        if (limit >= 0.0f) {
            zones.push_back({fromRoute, toRoute, limit, 0.0f});
        } else if (limit == -2.0f && to - from >= kBoostStraight) {
            zones.push_back({fromRoute, toRoute, -1.0f, kBoostProbability});
        }
        start = i;
    }
    return zones;
}

struct Bend {
    float start;
    float end;
    float curvature;  // mean, signed
};

// Stretches tighter than the hint radius, neighbours less than a hint length apart merged.
std::vector<Bend> FindBends(const SampledRoad& road) {
    std::vector<Bend> bends;
    const std::vector<float>& at = road.path.distances;
    const std::size_t count = at.size();
    std::size_t i = 0;
    while (i < count) {
        const float k = road.curvature[i];
        if (std::fabs(k) <= 1.0f / kHintRadius) {
            ++i;
            continue;
        }
        const float sign = k > 0.0f ? 1.0f : -1.0f;
        std::size_t j = i;
        float sum = 0.0f;
        while (j < count && road.curvature[j] * sign > 1.0f / kHintRadius) {
            sum += road.curvature[j];
            ++j;
        }
        const float end = j < count ? at[j] : road.path.length;
        if (!bends.empty() && at[i] - bends.back().end < kHintMinLength &&
            bends.back().curvature * sign > 0.0f) {
            bends.back().end = end;
        } else {
            bends.push_back({at[i], end, sum / static_cast<float>(j - i)});
        }
        i = j;
    }
    std::erase_if(bends, [](const Bend& b) { return b.end - b.start < kHintMinLength; });
    return bends;
}

// Turn hints through each bend and a brake hint over the braking before it, in lap metres of
// the checkpoint route.
std::vector<TemplateRecommendZone> RecommendZones(const SampledRoad& road,
                                                  const std::vector<float>& v,
                                                  const std::vector<float>& checkpointCentre,
                                                  const std::vector<float>& checkpointRoute) {
    std::vector<TemplateRecommendZone> zones;
    const std::vector<float>& at = road.path.distances;
    const auto index = [&](float s) {
        const auto upper = std::upper_bound(at.begin(), at.end(), s);
        return upper == at.begin() ? std::size_t{0}
                                   : static_cast<std::size_t>(upper - at.begin()) - 1;
    };
    const auto lap = [&](float s) { return MapDistance(checkpointCentre, checkpointRoute, s); };
    for (const Bend& bend : FindBends(road)) {
        std::size_t entry = index(bend.start);
        std::size_t brake = entry;
        // Back up the braking: while the speed still rises going backwards.
        while (brake > 0 && v[brake - 1] > v[brake] + 0.01f) {
            --brake;
        }
        const float drop = (v[brake] - v[entry]) * 3.6f;
        if (brake < entry && drop >= kHintBrakeDropKmh) {
            zones.push_back({lap(at[brake]), lap(at[entry]), kBrakeHint});
        }
        zones.push_back({lap(bend.start), lap(bend.end),
                         bend.curvature > 0.0f ? kTurnRightHint : kTurnLeftHint});
    }
    return zones;
}

TemplateCheckpoint MakeCheckpoint(const TemplateAINode& node, const RoadStyle& style, int number,
                                  float leastWidth) {
    TemplateCheckpoint checkpoint;
    checkpoint.name = "CP_node_" + std::to_string(number);
    checkpoint.position = node.position;
    checkpoint.rotation = node.rotation;
    const float reach = node.combinedWidth + 2.0f * (style.kerbWidth + style.vergeWidth);
    checkpoint.combinedWidth = std::max(leastWidth, reach);
    checkpoint.leftWidth = checkpoint.combinedWidth * 0.5f;
    checkpoint.rightWidth = checkpoint.combinedWidth * 0.5f;
    checkpoint.type = number == 1 ? kSectorFlag : 0;
    return checkpoint;
}

TemplateGrid MakeGrid(const SampledRoad& road, const VOXA::VOXAEditorSettings::GridTemplate& from,
                      int gridType) {
    TemplateGrid grid;
    grid.name = from.name;
    grid.gridType = gridType;
    for (int h = 1; h <= from.slots; ++h) {
        // Two staggered columns behind the line, following the road back from it.
        const float back = from.setBack + from.rowSpacing * static_cast<float>(h) + from.firstRow;
        const float lane = (h % 2 == 1) ? from.lane : -from.lane;
        const RoadSection section = SectionAt(road, road.path.length - back);
        TemplateGridSlot slot;
        slot.name = "GridPos_" + std::to_string(h);
        slot.position = section.Point(lane, 0.1f);
        slot.rotation = section.Rotation();
        slot.scale = from.slotScale;
        grid.slots.push_back(slot);
    }
    return grid;
}

TemplatePose LookingAt(std::string name, const Vector3& from, const Vector3& target) {
    TemplatePose pose;
    pose.name = std::move(name);
    pose.position = from;
    pose.rotation = engine::Quat::LookRotation(target - from, engine::Vec3::Up);
    return pose;
}

std::vector<TemplateCamera> TracksideCameras(const SampledRoad& road, const NodeRun& run) {
    std::vector<TemplateCamera> cameras;
    const float length = road.path.length;
    const int count = std::clamp(static_cast<int>(std::lround(length / kCameraStretch)), 6, 14);
    for (int i = 0; i < count; ++i) {
        const float begin = length * static_cast<float>(i) / static_cast<float>(count);
        const float middle = length * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const RoadSection section = SectionAt(road, middle);
        const float bend = ValueAt(road, road.curvature, middle);
        // Outside the bend, where the camera sees the bikes lean in; alternate on straights.
        float side = bend > 1e-3f ? -1.0f : (bend < -1e-3f ? 1.0f : (i % 2 == 0 ? -1.0f : 1.0f));
        const Vector3 at = section.Point(side * (OuterEdge(section, road.style) + kCameraSetOff)) +
                           Vector3{0.0f, kCameraHeight, 0.0f};
        TemplateCamera camera;
        static_cast<TemplatePose&>(camera) = LookingAt(
            "Camera_" + std::to_string(i + 1), at, section.position + Vector3{0.0f, 1.0f, 0.0f});
        camera.routeDistance = i == 0 ? 0.0f : MapDistance(run.centre, run.route, begin);
        cameras.push_back(camera);
    }
    return cameras;
}

std::vector<TemplatePose> IntroShots(const SampledRoad& road) {
    const float lap = road.path.length;
    const RoadSection line = SectionAt(road, 0.0f);
    const RoadSection grid = SectionAt(road, lap - 50.0f);
    const RoadSection back = SectionAt(road, lap - 110.0f);
    const RoadSection ahead = SectionAt(road, 25.0f);
    const Vector3 up{0.0f, 1.0f, 0.0f};
    return {
        LookingAt("Shot_1", back.position + up * 25.0f, line.position),
        LookingAt("Shot_2", grid.Point(grid.width * 0.5f + 6.0f, 1.5f), grid.position + up),
        LookingAt("Shot_3", ahead.position + up * 3.0f, grid.position + up),
    };
}

TemplateBox RespawnPlane(const std::vector<SampledRoad>& roads,
                         const VOXA::VOXAEditorSettings::RespawnTemplate& from) {
    Vector3 low{engine::Mathf::Infinity};
    Vector3 high{-engine::Mathf::Infinity};
    for (const SampledRoad& road : roads) {
        for (const RoadSection& section : road.path.sections) {
            for (const float sign : {-1.0f, 1.0f}) {
                const Vector3 edge = section.Point(sign * OuterEdge(section, road.style));
                low = engine::Vec3::Min(low, edge);
                high = engine::Vec3::Max(high, edge);
            }
        }
    }
    TemplateBox box;
    box.name = from.name;
    // Far enough under the lowest point of the road, and thick enough that a falling bike is
    // inside it for at least one physics step.
    const float y = std::min(0.0f, low.y) - from.depth;
    box.position = {(low.x + high.x) * 0.5f, y, (low.z + high.z) * 0.5f};
    box.rotation = engine::Quat::Euler(0.0f, 0.0f, 90.0f);
    const float sizeX = std::max(from.minSize, high.x - low.x + 1000.0f);
    const float sizeZ = std::max(from.minSize, high.z - low.z + 1000.0f);
    box.scale = {from.thickness, sizeX, sizeZ};
    return box;
}

// The circuit's pick-ups on the main road, at their lap distance and offset, a rider's chest
// height above the asphalt.
std::vector<TemplateCollectible> Collectibles(const SampledRoad& road,
                                              const std::vector<CircuitCollectible>& authored) {
    std::vector<TemplateCollectible> placed;
    for (const CircuitCollectible& collectible : authored) {
        const RoadSection section = SectionAt(road, collectible.distance);
        TemplateCollectible pickup;
        pickup.kind = collectible.kind == "score" ? 1 : collectible.kind == "nitrous" ? 2 : 0;
        pickup.name =
            "Collectible_" + std::to_string(placed.size() + 1) + " [" + collectible.kind + "]";
        pickup.position = section.Point(collectible.offset, kCollectibleHeight);
        pickup.rotation = section.Rotation();
        pickup.value = collectible.value;
        placed.push_back(std::move(pickup));
    }
    return placed;
}

// Boards on the left of the road at every checkpoint after the line, a turning sign either side
// of the line, and a headlight switch across the road at each end of the dark stretches.
void AddTracksideProps(const SampledRoad& main, const std::vector<float>& checkpointCentre,
                       const Circuit& circuit, LevelTemplate& level) {
    for (std::size_t i = 1; i + 1 < checkpointCentre.size(); ++i) {
        const RoadSection section = SectionAt(main, checkpointCentre[i]);
        level.billboards.push_back({"Board_" + std::to_string(i),
                                    section.Point(-(OuterEdge(section, main.style) + kBoardSetOff)),
                                    section.Rotation()});
    }
    const RoadSection line = SectionAt(main, 0.0f);
    for (const float side : {-1.0f, 1.0f}) {
        level.rotators.push_back({side < 0.0f ? "Sign_Left" : "Sign_Right",
                                  line.Point(side * (OuterEdge(line, main.style) + kSignSetOff)),
                                  line.Rotation()});
    }
    int number = 0;
    for (const CircuitHeadlightStretch& stretch : circuit.headlights) {
        for (const bool on : {true, false}) {
            const int waypoint = on ? stretch.from : stretch.to;
            const RoadSection section =
                SectionAt(main, main.path.waypointDistances[static_cast<std::size_t>(waypoint)]);
            TemplateHeadlightTrigger trigger;
            trigger.name =
                std::string(on ? "HeadlightsOn_" : "HeadlightsOff_") + std::to_string(number + 1);
            trigger.position = section.Point(0.0f, kSwitchHeight * 0.5f);
            trigger.rotation = section.Rotation();
            trigger.scale = {2.0f * (OuterEdge(section, main.style) + kSwitchReach), kSwitchHeight,
                             kSwitchDepth};
            trigger.on = on;
            level.headlightTriggers.push_back(trigger);
        }
        ++number;
    }
}

LevelRoad ToLevelRoad(const SampledRoad& road, std::string name) {
    LevelRoad level;
    level.name = std::move(name);
    level.loop = road.closed;
    level.style = road.style;
    level.sections = road.path.sections;
    return level;
}

}  // namespace

std::vector<int> CheckpointWaypoints(int count) {
    std::vector<int> indices;
    if (count <= 0) {
        return indices;
    }
    const int k = count / 10;
    if (k == 0) {
        indices.push_back(0);
        return indices;
    }
    for (int i = 0; i < count; ++i) {
        if (i % k == 0) {
            indices.push_back(i);
        }
    }
    return indices;
}

LevelTemplate BuildLevelTemplate(const Circuit& circuit,
                                 const VOXA::VOXAEditorSettings& templates) {
    LevelTemplate level;
    level.level = circuit.level;
    level.name = circuit.name;
    level.trackId = circuit.trackId;
    level.skybox = circuit.skybox;

    std::vector<SampledRoad> roads;
    roads.push_back(
        SampleRoad(SampleClosedPath(circuit.waypoints, kSectionSpacing), true, circuit.road));
    for (const CircuitBranch& branch : circuit.branches) {
        std::vector<CircuitWaypoint> run{circuit.waypoints[static_cast<std::size_t>(branch.from)]};
        run.insert(run.end(), branch.waypoints.begin(), branch.waypoints.end());
        run.push_back(circuit.waypoints[static_cast<std::size_t>(branch.to)]);
        const std::size_t n = circuit.waypoints.size();
        const CircuitWaypoint before =
            circuit.waypoints[(static_cast<std::size_t>(branch.from) + n - 1) % n];
        const CircuitWaypoint after =
            circuit.waypoints[(static_cast<std::size_t>(branch.to) + 1) % n];
        roads.push_back(
            SampleRoad(SampleOpenPath(run, kSectionSpacing, before, after), false, circuit.road));
    }
    MeetMainRoad(roads);
    for (SampledRoad& road : roads) {
        LayKerbs(road);
    }
    OpenJunctions(roads);

    SampledRoad& main = roads.front();
    const float lap = main.path.length;
    level.lapLength = lap;

    // The waypoint circuit: evenly spaced, a multiple of ten so the checkpoints split it evenly.
    const int tens =
        std::max(1, static_cast<int>(std::lround(lap / (10.0f * circuit.nodeSpacing))));
    NodeRun mainRun = LayNodes(main, tens * 10);
    const std::vector<float> mainSpeed = SpeedProfile(main, std::nullopt, std::nullopt);

    TemplateAIRoute mainRoute;
    mainRoute.name = templates.aiRoute.name;
    mainRoute.loop = templates.aiRoute.loop;
    mainRoute.priority = kMainRoutePriority;
    mainRoute.branchProbability = kMainBranchWeight;
    mainRoute.speedZones = SpeedZones(main, mainSpeed, mainRun);
    mainRoute.nodes = mainRun.nodes;
    level.aiRoutes.push_back(std::move(mainRoute));

    // Branch spans on the main route, in centre-line metres: no checkpoint may sit inside one,
    // or a rider who takes the branch could never pass it.
    std::vector<std::pair<float, float>> spans;
    for (std::size_t b = 0; b < circuit.branches.size(); ++b) {
        const CircuitBranch& branch = circuit.branches[b];
        SampledRoad& road = roads[b + 1];
        const float fork = main.path.waypointDistances[static_cast<std::size_t>(branch.from)];
        const float rejoin = main.path.waypointDistances[static_cast<std::size_t>(branch.to)];
        spans.emplace_back(fork, rejoin);

        const float length = road.path.distances.back();
        const int count =
            std::max(2, static_cast<int>(std::lround(length / circuit.nodeSpacing)) + 1);
        NodeRun run = LayNodes(road, count);
        const float entrySpeed = ValueAt(main, mainSpeed, fork);
        const float exitSpeed = ValueAt(main, mainSpeed, rejoin);
        const std::vector<float> speed = SpeedProfile(road, entrySpeed, exitSpeed);

        TemplateAIRoute route;
        route.name = templates.aiRoute.name + " " + branch.name;
        route.loop = false;
        route.priority = kBranchRoutePriority;
        // Against the main route's weight, the branch is taken with the authored chance.
        route.branchProbability =
            kMainBranchWeight * branch.probability / std::max(1.0f - branch.probability, 0.01f);
        route.speedZones = SpeedZones(road, speed, run);
        route.nodes = run.nodes;
        const int index = static_cast<int>(level.aiRoutes.size());
        route.nodes.back().branchRoutes.push_back(0);  // back onto the main route at the end
        level.aiRoutes.push_back(std::move(route));

        // The fork: the last main node at or before the branch leaves.
        std::size_t forkNode = 0;
        for (std::size_t i = 0; i < mainRun.nodes.size(); ++i) {
            if (mainRun.centre[i] <= fork + 0.01f) {
                forkNode = i;
            }
        }
        level.aiRoutes.front().nodes[forkNode].branchRoutes.push_back(index);
    }

    // Checkpoints: every (n / 10)th node; one inside a branch span moves to the first node at
    // or after the rejoin.
    const int nodeCount = static_cast<int>(mainRun.nodes.size());
    std::vector<int> checkpointNodes;
    for (int index : CheckpointWaypoints(nodeCount)) {
        const float s = mainRun.centre[static_cast<std::size_t>(index)];
        for (const auto& [fork, rejoin] : spans) {
            if (s > fork && s < rejoin) {
                while (index < nodeCount &&
                       mainRun.centre[static_cast<std::size_t>(index)] < rejoin - 0.01f) {
                    ++index;
                }
            }
        }
        if (index < nodeCount && std::find(checkpointNodes.begin(), checkpointNodes.end(), index) ==
                                     checkpointNodes.end()) {
            checkpointNodes.push_back(index);
        }
    }
    std::vector<float> checkpointCentre;
    std::vector<Vector3> checkpointPositions;
    for (const int index : checkpointNodes) {
        const TemplateAINode& node = mainRun.nodes[static_cast<std::size_t>(index)];
        level.checkpoints.push_back(MakeCheckpoint(node, circuit.road,
                                                   static_cast<int>(level.checkpoints.size()) + 1,
                                                   templates.checkpointRoute.combinedWidth));
        checkpointCentre.push_back(mainRun.centre[static_cast<std::size_t>(index)]);
        checkpointPositions.push_back(node.position);
    }
    checkpointCentre.push_back(lap);
    const std::vector<float> checkpointRoute = ChordDistances(checkpointPositions, true);
    level.checkpointLoop = true;
    level.recommendZones = RecommendZones(main, mainSpeed, checkpointCentre, checkpointRoute);

    level.startGrid =
        TemplatePose{"StartGrid", mainRun.nodes.front().position, mainRun.nodes.front().rotation};
    level.grids.push_back(MakeGrid(main, templates.standingStartGridTemplate, 0));
    level.grids.push_back(MakeGrid(main, templates.rollingStartGridTemplate, 1));
    level.cameraRoute = 0;
    level.cameras = TracksideCameras(main, mainRun);
    level.introShots = IntroShots(main);
    level.respawnTrigger = RespawnPlane(roads, templates.respawnTrigger);
    level.collectibles = Collectibles(main, circuit.collectibles);
    AddTracksideProps(main, checkpointCentre, circuit, level);

    level.roads.push_back(ToLevelRoad(main, "Road"));
    for (std::size_t b = 0; b < circuit.branches.size(); ++b) {
        level.roads.push_back(ToLevelRoad(roads[b + 1], "Road"));
    }
    level.terrain = BuildLevelTerrain(level.roads);
    return level;
}
