/*
 * Sweeps cross-sections along the samples of a centre line to make the surface, kerb and barrier
 * meshes. Work is cut into Sections, ranges of segments: BuildRoadMeshes makes a single one for
 * the whole line, BuildRoadChunks several, and both pass through BuildSection, which runs the
 * three part builders on the same range. Neighbouring sections place their shared edge from the
 * same sample, so they meet without a gap. Colour blocks, dashes and texture coordinates are
 * worked out from the distance along the whole line, not from the section's start, so the patterns
 * run on across a cut.
 */
#include "game/Art/RoadBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/render/MeshBuilder.h"

namespace game {
namespace {

using engine::Color32;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;
namespace Vec3 = engine::Vec3;

// Vertex colours: alpha 255 takes the road material's colour; alpha 0 keeps the paint.
const Color32 kAsphalt{255, 255, 255, 255};
const Color32 kPaint{235, 235, 228, 0};
const Color32 kChequerDark{20, 20, 20, 0};
const Color32 kKerbRed{200, 30, 28, 0};
const Color32 kKerbWhite{236, 236, 236, 0};
const Color32 kWall{170, 172, 170, 0};
const Color32 kBandRed{190, 28, 30, 0};
const Color32 kBandWhite{235, 235, 235, 0};

// Paint sits a little above the asphalt so that the two never fight for the same depth.
constexpr float kPaintLift = 0.012f;
// Edge lines run this far inside the road's edges.
constexpr float kLineInset = 0.15f;
// Walls reach this far into the ground, so that no gap shows under them.
constexpr float kWallFooting = 0.2f;

// Positive offsets go to the road's right. The lift follows the sample's own up, so paint and
// kerbs tilt with the banking.
Vector3 Across(const CentreLineSample& s, float offset, float lift = 0.0f) {
    return s.position + s.right * offset + s.up * lift;
}

// Walls stand upright whatever the road's banking.
Vector3 Upright(const CentreLineSample& s, float offset, float height) {
    // The cross product with world up is level even where the road climbs or banks, so offset
    // moves a point sideways without changing its height.
    const Vector3 flatRight = Vec3::Normalized(Vec3::Cross(Vec3::Up, s.forward));
    return s.position + flatRight * offset + Vec3::Up * height;
}

// Segments [first, last) of the line; segment i joins sample i to the next (the first, for
// the closing segment of a closed line).
struct Section {
    std::size_t first = 0;
    std::size_t last = 0;
    // Distances along the line at the start of segment first and the end of segment last - 1; the
    // centre dashes are placed by them.
    float fromDistance = 0.0f;
    float toDistance = 0.0f;
};

// Five samples make five segments on a closed line and four on an open one. The zero check keeps
// the unsigned subtraction from wrapping on an empty line.
std::size_t SegmentCount(const CentreLine& line) {
    const std::size_t n = line.samples().size();
    return line.closed() ? n : (n > 0 ? n - 1 : 0);
}

// The remainder matters only for the closing segment, whose end is sample 0.
const CentreLineSample& SegmentEnd(const CentreLine& line, std::size_t segment) {
    const auto& samples = line.samples();
    return samples[(segment + 1) % samples.size()];
}

// The closing segment ends at the line's full length. Reading the distance of sample 0 there would
// give the start of the lap instead of its end.
float SegmentEndDistance(const CentreLine& line, std::size_t segment) {
    return segment + 1 >= line.samples().size() ? line.length()
                                                : line.samples()[segment + 1].distance;
}

// A smooth strip between two offsets across the road (from the centre, per sample), one row
// of shared vertices a sample.
template <class Offsets>
void AddStrip(MeshBuilder& builder, const CentreLine& line, const Section& section, Offsets offsets,
              float lift, float textureMetres) {
    const auto& samples = line.samples();
    // One row more than there are segments, since both ends need vertices. On a closed line the
    // last row repeats sample 0 with vertices of its own.
    const std::size_t rows = section.last - section.first + 1;
    std::vector<std::uint32_t> left(rows), right(rows);
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t index = section.first + r;
        const CentreLineSample& s = samples[index % samples.size()];
        // The repeated first sample takes the full length as its distance, so the texture runs on
        // through the closing segment instead of being squeezed back to zero within it.
        const float distance = index >= samples.size() ? line.length() : s.distance;
        const auto [a, b] = offsets(s);
        // Texture coordinates are metres over the repeat length: with a repeat of 8, a point 4 m
        // right of the centre gets u = 0.5.
        left[r] = builder.AddVertex(Across(s, a, lift), s.up,
                                    Vector2{a / textureMetres, distance / textureMetres});
        right[r] = builder.AddVertex(Across(s, b, lift), s.up,
                                     Vector2{b / textureMetres, distance / textureMetres});
    }
    for (std::size_t r = 0; r + 1 < rows; ++r) {
        // Clockwise from above: left, next left, next right.
        builder.AddIndices(left[r], left[r + 1], right[r + 1]);
        builder.AddIndices(left[r], right[r + 1], right[r]);
    }
}

}  // namespace

// Looks for a tight enough bend within about ten metres either side of the sample, so a straight
// sample close to a bend counts too. A kerbRadius of zero or less turns kerbs off.
bool HasKerb(const CentreLine& line, std::size_t index, const RoadProfile& profile) {
    const auto& samples = line.samples();
    if (samples.empty() || profile.kerbRadius <= 0.0f) {
        return false;
    }
    // Curvature is one over the radius, so a tighter bend has the larger value: a radius of 140
    // gives a threshold of about 0.0071.
    const float threshold = 1.0f / profile.kerbRadius;
    // Kerbs start a little before a bend and end a little after it.
    const float spacing = line.length() / static_cast<float>(samples.size());
    // Ten metres as a number of samples, from the average spacing: 500 samples over 1000 m lie 2 m
    // apart, giving a reach of 5. The floor on the spacing avoids a division by zero and holds the
    // reach to about 100.
    const long reach = static_cast<long>(std::ceil(10.0f / std::max(spacing, 0.1f)));
    const long n = static_cast<long>(samples.size());
    for (long k = -reach; k <= reach; ++k) {
        long i = static_cast<long>(index) + k;
        if (line.closed()) {
            // The remainder of a negative number is negative in C++, so n is added and the
            // remainder taken again: with 500 samples, -2 becomes 498.
            i = ((i % n) + n) % n;
        } else if (i < 0 || i >= n) {
            continue;
        }
        // The sign of the curvature only tells the bend's direction; left and right bends both
        // count.
        if (std::abs(samples[static_cast<std::size_t>(i)].curvature) > threshold) {
            return true;
        }
    }
    return false;
}

namespace {

std::shared_ptr<engine::Mesh> BuildSurface(const CentreLine& line, const Section& section,
                                           const RoadProfile& profile) {
    const float tile = std::max(profile.textureMetres, 0.1f);
    const float lineWidth = profile.edgeLineWidth;
    MeshBuilder road;
    road.SetColor(kAsphalt);
    AddStrip(
        road, line, section,
        [](const CentreLineSample& s) {
            return std::pair{-s.width * 0.5f, s.width * 0.5f};
        },
        0.0f, tile);
    road.SetColor(kPaint);
    AddStrip(
        road, line, section,
        [&](const CentreLineSample& s) {
            const float edge = -s.width * 0.5f + kLineInset;
            // On a road 10 m wide the left line covers -4.85 to -4.6 with the default width; the
            // right line mirrors it.
            return std::pair{edge, edge + lineWidth};
        },
        kPaintLift, tile);
    AddStrip(
        road, line, section,
        [&](const CentreLineSample& s) {
            const float edge = s.width * 0.5f - kLineInset;
            return std::pair{edge - lineWidth, edge};
        },
        kPaintLift, tile);
    // Dashes down the middle: paint, then twice as much gap.
    const float dash = std::max(profile.centreDash, 0.1f);
    const float period = dash * 3.0f;
    // The first dash starting at or after the section's start. With 3 m dashes they start at 3,
    // 12, 21 and so on, so a section from 100 m begins with the one at 102.
    const float firstDash = std::ceil((section.fromDistance - dash) / period) * period + dash;
    // A dash belongs to the section it starts in and may reach past that section's end, so no cut
    // doubles or drops one. A dash that would reach the end of the line is left out.
    for (float d = std::max(firstDash, dash); d < section.toDistance && d + dash < line.length();
         d += period) {
        const CentreLineSample a = line.SampleAt(d);
        const CentreLineSample c = line.SampleAt(d + dash);
        const float h = lineWidth * 0.5f;
        road.AddQuad(Across(a, -h, kPaintLift), Across(c, -h, kPaintLift), Across(c, h, kPaintLift),
                     Across(a, h, kPaintLift));
    }
    // The chequered start line across the road at distance 0.
    if (section.first == 0) {
        const CentreLineSample start = line.SampleAt(0.0f);
        const float square = 0.5f;
        // Whole squares only, laid from the left edge: a road 10.3 m wide gets 20 and leaves 0.3 m
        // bare on the right.
        const int across = static_cast<int>(std::floor(start.width / square));
        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i < across; ++i) {
                road.SetColor((i + row) % 2 == 0 ? kChequerDark : kPaint);
                const float x0 = -start.width * 0.5f + static_cast<float>(i) * square;
                const Vector3 along = start.forward * (static_cast<float>(row) * square);
                const Vector3 step = start.forward * square;
                // Half as high again as the other paint, because the squares cross the edge lines.
                const Vector3 p0 = Across(start, x0, kPaintLift * 1.5f) + along;
                const Vector3 p1 = Across(start, x0 + square, kPaintLift * 1.5f) + along;
                road.AddQuad(p0, p0 + step, p1 + step, p1);
            }
        }
    }
    return road.Build("Road");
}

// A wedge on each edge where the road bends, in blocks of alternating colour.
std::shared_ptr<engine::Mesh> BuildKerbs(const CentreLine& line, const Section& section,
                                         const RoadProfile& profile) {
    const auto& samples = line.samples();
    MeshBuilder kerbs;
    for (std::size_t i = section.first; i < section.last; ++i) {
        const std::size_t next = (i + 1) % samples.size();
        // Both ends must have a kerb, so a kerb starts and stops exactly at a sample.
        if (!HasKerb(line, i, profile) || !HasKerb(line, next, profile)) {
            continue;
        }
        const CentreLineSample& a = samples[i];
        const CentreLineSample& b = SegmentEnd(line, i);
        // A segment takes one colour, from the distance at its start: with 2 m blocks, 5 m falls
        // in block 2, which is red. Colours therefore change only at samples.
        const int block =
            static_cast<int>(std::floor(a.distance / std::max(profile.kerbBlock, 0.1f)));
        kerbs.SetColor(block % 2 == 0 ? kKerbRed : kKerbWhite);
        for (const float side : {-1.0f, 1.0f}) {
            const float innerA = side * a.width * 0.5f, innerB = side * b.width * 0.5f;
            const float outerA = innerA + side * profile.kerbWidth,
                        outerB = innerB + side * profile.kerbWidth;
            const Vector3 ia = Across(a, innerA, 0.005f), ib = Across(b, innerB, 0.005f);
            const Vector3 oa = Across(a, outerA, profile.kerbHeight),
                          ob = Across(b, outerB, profile.kerbHeight);
            // The outer lip goes down 5 cm below the road's plane, so the raised edge does not
            // float.
            const Vector3 ga = Across(a, outerA, -0.05f), gb = Across(b, outerB, -0.05f);
            // The top faces up, the outer lip away from the road.
            if (side > 0.0f) {
                kerbs.AddQuad(ia, ib, ob, oa);
                kerbs.AddQuad(oa, ob, gb, ga);
            } else {
                // Mirroring to the left side would reverse the winding, so the corners are listed
                // from the outer edge inwards to keep the top facing up.
                kerbs.AddQuad(oa, ob, ib, ia);
                kerbs.AddQuad(ga, gb, ob, oa);
            }
        }
    }
    return kerbs.Build("Kerbs");
}

// A wall on each side, its top band in alternating colours.
std::shared_ptr<engine::Mesh> BuildBarriers(const CentreLine& line, const Section& section,
                                            const RoadProfile& profile) {
    const auto& samples = line.samples();
    MeshBuilder walls;
    const float band = 0.18f;
    const float top = profile.barrierHeight;
    // The coloured band takes the top 0.18 m: a wall of 0.9 m is plain up to 0.72.
    const float mid = top - band;
    for (std::size_t i = section.first; i < section.last; ++i) {
        const CentreLineSample& a = samples[i];
        const CentreLineSample& b = SegmentEnd(line, i);
        const int block =
            static_cast<int>(std::floor(a.distance / std::max(profile.barrierBlock, 0.1f)));
        const Color32 bandColor = block % 2 == 0 ? kBandRed : kBandWhite;
        for (const float side : {-1.0f, 1.0f}) {
            const float faceA = side * BarrierOffset(a, profile);
            const float faceB = side * BarrierOffset(b, profile);
            const float backA = faceA + side * profile.barrierThickness;
            const float backB = faceB + side * profile.barrierThickness;
            const Vector3 fa0 = Upright(a, faceA, -kWallFooting),
                          fb0 = Upright(b, faceB, -kWallFooting);
            const Vector3 fa1 = Upright(a, faceA, mid), fb1 = Upright(b, faceB, mid);
            const Vector3 fa2 = Upright(a, faceA, top), fb2 = Upright(b, faceB, top);
            const Vector3 ba2 = Upright(a, backA, top), bb2 = Upright(b, backB, top);
            const Vector3 ba0 = Upright(a, backA, -kWallFooting),
                          bb0 = Upright(b, backB, -kWallFooting);
            // The face looks at the road, the back away from it, the top up: the left wall's
            // quads wind the other way round.
            const auto quad = [&](const Vector3& p, const Vector3& q, const Vector3& r,
                                  const Vector3& t) {
                if (side > 0.0f) {
                    walls.AddQuad(p, q, r, t);
                } else {
                    // Swapping the second and fourth corners reverses the winding but keeps the
                    // same four points.
                    walls.AddQuad(p, t, r, q);
                }
            };
            walls.SetColor(kWall);
            quad(fa0, fb0, fb1, fa1);
            walls.SetColor(bandColor);
            quad(fa1, fb1, fb2, fa2);
            quad(fa2, fb2, bb2, ba2);
            walls.SetColor(kWall);
            // Listed up first and then along, the opposite way round to the face, so that it looks
            // outwards.
            quad(ba0, ba2, bb2, bb0);
        }
    }
    return walls.Build("Barriers");
}

RoadMeshes BuildSection(const CentreLine& line, const Section& section,
                        const RoadProfile& profile) {
    return RoadMeshes{BuildSurface(line, section, profile), BuildKerbs(line, section, profile),
                      BuildBarriers(line, section, profile)};
}

}  // namespace

// The kerb's width counts even where there is no kerb, so the wall does not step in and out at
// bends. With the defaults, a road 10 m wide has its walls at 5 + 1.2 + 4 = 10.2 m.
float BarrierOffset(const CentreLineSample& sample, const RoadProfile& profile) {
    return sample.width * 0.5f + profile.kerbWidth + profile.runoff;
}

RoadMeshes BuildRoadMeshes(const CentreLine& line, const RoadProfile& profile) {
    const std::size_t segments = SegmentCount(line);
    // One sample cannot make a segment, even on a closed line, where it would join itself. The
    // result is empty meshes rather than null ones, as BuildCircuit reads the vertex count without
    // a null check.
    if (line.samples().size() < 2) {
        return RoadMeshes{std::make_shared<engine::Mesh>("Road"),
                          std::make_shared<engine::Mesh>("Kerbs"),
                          std::make_shared<engine::Mesh>("Barriers")};
    }
    return BuildSection(line, Section{0, segments, 0.0f, line.length()}, profile);
}

std::vector<RoadMeshes> BuildRoadChunks(const CentreLine& line, float chunkLength,
                                        const RoadProfile& profile) {
    std::vector<RoadMeshes> chunks;
    const std::size_t segments = SegmentCount(line);
    if (line.samples().size() < 2) {
        chunks.push_back(BuildRoadMeshes(line, profile));
        return chunks;
    }
    // At least a metre, so a zero or negative length still gives sensible chunks.
    const float span = std::max(chunkLength, 1.0f);
    std::size_t first = 0;
    while (first < segments) {
        const float from = line.samples()[first].distance;
        std::size_t last = first + 1;
        // Adds segments until the chunk is at least span long, so it can overrun by part of a
        // segment: with samples 50 m apart and a span of 120 it ends at 150.
        while (last < segments && SegmentEndDistance(line, last - 1) - from < span) {
            ++last;
        }
        // No sliver at the end: the last chunk takes what remains when it is short.
        if (segments - last > 0 &&
            SegmentEndDistance(line, segments - 1) - SegmentEndDistance(line, last - 1) <
                span * 0.3f) {
            // With a span of 120, a remainder under 36 m joins this chunk, while one of 40 m
            // becomes a chunk of its own.
            last = segments;
        }
        chunks.push_back(BuildSection(
            line, Section{first, last, from, SegmentEndDistance(line, last - 1)}, profile));
        // The next chunk starts at the sample where this one ended, so no segment is skipped or
        // built twice.
        first = last;
    }
    return chunks;
}

}  // namespace game
