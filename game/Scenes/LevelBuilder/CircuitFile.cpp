/*
 * Turns circuit JSON into a Circuit, from a path, from text or from parsed JSON, each entry point
 * handing on to the next. One JsonChecker gathers the faults of the whole file, so reading mostly
 * carries on after a fault and the report can list several at once. The order of reading matters:
 * the circuit's width comes before the waypoints that default to it, and the waypoints before the
 * branches and headlight stretches that refer to them by index.
 */
#include "game/Scenes/LevelBuilder/CircuitFile.h"

#include <algorithm>

#include "engine/core/Files.h"

namespace {

using namespace CircuitLimits;

// An unknown name still returns gravel, so the caller must look at `known` to tell it from a real
// "gravel". "grass" is the name for RoadGroundType::Ground.
RoadGroundType GroundByName(const std::string& name, bool& known) {
    known = true;
    if (name == "gravel") {
        return RoadGroundType::Gravel;
    }
    if (name == "grass") {
        return RoadGroundType::Ground;
    }
    if (name == "sand") {
        return RoadGroundType::Sand;
    }
    if (name == "dirt") {
        return RoadGroundType::Dirt;
    }
    known = false;
    return RoadGroundType::Gravel;
}

// An entry that is not an object is reported and left out, which shifts the indices of those after
// it. The list may therefore be matched to the file by index only while the checker has no faults.
std::vector<CircuitWaypoint> ReadWaypoints(const engine::Json& list, const std::string& path,
                                           float defaultWidth, JsonChecker& check) {
    std::vector<CircuitWaypoint> waypoints;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = JsonChecker::Path(path, i);
        const engine::Json& entry = list[i];
        if (!entry.is_object()) {
            check.Fail(at, "must be an object with a position");
            continue;
        }
        CircuitWaypoint waypoint;
        // Set before the optional member is read, so a waypoint without a width of its own takes
        // the circuit's.
        waypoint.width = defaultWidth;
        check.Vector(entry, at, "position", waypoint.position, kMaxCoordinate, true);
        check.Number(entry, at, "width", waypoint.width, kMinWidth, kMaxWidth, false);
        check.Number(entry, at, "bank", waypoint.bank, -kMaxBank, kMaxBank, false);
        waypoints.push_back(waypoint);
    }
    return waypoints;
}

// Neighbouring waypoints must be apart (a curve cannot turn on the spot) and not too far apart.
void CheckGaps(const std::vector<CircuitWaypoint>& waypoints, const std::string& path, bool closed,
               JsonChecker& check) {
    const std::size_t count = waypoints.size();
    // Five waypoints make five pairs when closed, the last running from 4 back to 0, and four when
    // open. The test for zero keeps the unsigned count - 1 from wrapping round on an empty open
    // list.
    const std::size_t pairs = closed ? count : (count == 0 ? 0 : count - 1);
    for (std::size_t i = 0; i < pairs; ++i) {
        const std::size_t j = (i + 1) % count;
        const float gap = engine::Vec3::Distance(waypoints[i].position, waypoints[j].position);
        // The gap is the straight line between the two points, not the length of the curve later
        // laid through them. A fault is reported at the second point of the pair, which for the
        // closing pair is waypoint 0.
        if (gap < kMinWaypointGap || gap > kMaxWaypointGap) {
            check.Fail(JsonChecker::Path(path, j),
                       "must lie " + std::to_string(static_cast<int>(kMinWaypointGap)) + " to " +
                           std::to_string(static_cast<int>(kMaxWaypointGap)) + " m from " +
                           JsonChecker::Path(path, i) + " (is " + std::to_string(gap) + " m)");
        }
    }
}

}  // namespace

// Only a root that is not an object ends the reading at once. Other faults are noted in `check`,
// and the half-filled circuit is thrown away at the end.
std::optional<Circuit> ReadCircuit(const engine::Json& root, JsonChecker& check) {
    if (!root.is_object()) {
        check.Fail("(file)", "must hold one JSON object");
        return std::nullopt;
    }
    Circuit circuit;
    check.Integer(root, "", "level", circuit.level, 1, kMaxLevel, true);
    check.String(root, "", "name", circuit.name, 64, true);
    check.String(root, "", "trackId", circuit.trackId, 64, true, true);
    check.String(root, "", "skybox", circuit.skybox, 128, false);
    check.Number(root, "", "width", circuit.width, kMinWidth, kMaxWidth, false);
    check.Number(root, "", "nodeSpacing", circuit.nodeSpacing, 4.0f, 50.0f, false);
    // A file that leaves out "loop" counts as closed. The value is only checked here and not kept
    // in the circuit.
    bool loop = true;
    check.Bool(root, "", "loop", loop, false);
    if (!loop) {
        check.Fail("loop", "only closed circuits can be built (point-to-point is not supported)");
    }

    if (const engine::Json* road = check.Member(root, "", "road", false)) {
        if (!road->is_object()) {
            check.Fail("road", "must be an object");
        } else {
            RoadStyle& style = circuit.road;
            check.Number(*road, "road", "kerbWidth", style.kerbWidth, 0.0f, 3.0f, false);
            check.Number(*road, "road", "vergeWidth", style.vergeWidth, 0.0f, 30.0f, false);
            check.Number(*road, "road", "barrierHeight", style.barrierHeight, 0.0f, 4.0f, false);
            std::string verge;
            check.String(*road, "road", "verge", verge, 16, false, true);
            // Without a verge name the ground type that RoadStyle starts with stays in place.
            if (!verge.empty()) {
                bool known = false;
                style.vergeGround = GroundByName(verge, known);
                if (!known) {
                    check.Fail("road.verge",
                               "must be gravel, grass, sand or dirt (got \"" + verge + "\")");
                }
            }
        }
    }

    if (const engine::Json* list = check.Array(root, "", "waypoints", true, kMinWaypoints)) {
        circuit.waypoints = ReadWaypoints(*list, "waypoints", circuit.width, check);
        // Gaps are measured only while the file has no fault so far, since a skipped or badly read
        // waypoint would lead to misleading distances.
        if (check.ok()) {
            CheckGaps(circuit.waypoints, "waypoints", true, check);
        }
    }

    // Upper bound for the indices below: eight waypoints allow 0 to 7. Where it is used, std::max
    // keeps the bound from falling to -1 when no waypoints were read.
    const int count = static_cast<int>(circuit.waypoints.size());
    if (const engine::Json* list = check.Array(root, "", "branches", false)) {
        for (std::size_t b = 0; b < list->size(); ++b) {
            const std::string at = JsonChecker::Path("branches", b);
            const engine::Json& entry = (*list)[b];
            if (!entry.is_object()) {
                check.Fail(at, "must be an object");
                continue;
            }
            CircuitBranch branch;
            check.String(entry, at, "name", branch.name, 64, true);
            check.Integer(entry, at, "from", branch.from, 0, std::max(count - 1, 0), true);
            check.Integer(entry, at, "to", branch.to, 0, std::max(count - 1, 0), true);
            check.Number(entry, at, "probability", branch.probability, 0.05f, 0.95f, false);
            // Indices follow the driving order, so a branch from 6 to 2 would pass the start line
            // and is refused, as is one that rejoins where it left.
            if (branch.to <= branch.from) {
                check.Fail(JsonChecker::Path(at, "to"),
                           "must come after \"from\" (a branch may not cross the start line)");
            }
            const std::string waypointsPath = JsonChecker::Path(at, "waypoints");
            if (const engine::Json* points = check.Array(entry, at, "waypoints", true, 1)) {
                branch.waypoints = ReadWaypoints(*points, waypointsPath, circuit.width, check);
            }
            // This test also guards the indexing below: `from` and `to` are sure to lie within the
            // waypoints only while nothing has failed.
            if (check.ok()) {
                // The branch runs from its fork waypoint through its own to the rejoin waypoint.
                std::vector<CircuitWaypoint> run{circuit.waypoints[branch.from]};
                run.insert(run.end(), branch.waypoints.begin(), branch.waypoints.end());
                run.push_back(circuit.waypoints[branch.to]);
                CheckGaps(run, waypointsPath, false, check);
            }
            circuit.branches.push_back(std::move(branch));
        }
    }
    if (const engine::Json* list = check.Array(root, "", "collectibles", false)) {
        for (std::size_t c = 0; c < list->size(); ++c) {
            const std::string at = JsonChecker::Path("collectibles", c);
            const engine::Json& entry = (*list)[c];
            if (!entry.is_object()) {
                check.Fail(at, "must be an object");
                continue;
            }
            CircuitCollectible collectible;
            check.String(entry, at, "kind", collectible.kind, 16, true, true);
            if (!collectible.kind.empty() && collectible.kind != "time" &&
                collectible.kind != "score" && collectible.kind != "nitrous") {
                check.Fail(JsonChecker::Path(at, "kind"),
                           "must be time, score or nitrous (got \"" + collectible.kind + "\")");
            }
            // The lap's length is not known at this point, so the distance is held only to a fixed
            // limit and may still lie beyond the end of the lap.
            check.Number(entry, at, "distance", collectible.distance, 0.0f, kMaxLapDistance, true);
            // Negative offsets lie to the left of the centre line, hence the range on both sides
            // of zero.
            check.Number(entry, at, "offset", collectible.offset, -kMaxWidth, kMaxWidth, false);
            check.Number(entry, at, "value", collectible.value, 0.0f, kMaxCollectibleValue, true);
            circuit.collectibles.push_back(std::move(collectible));
        }
    }
    if (const engine::Json* list = check.Array(root, "", "headlights", false)) {
        for (std::size_t h = 0; h < list->size(); ++h) {
            const std::string at = JsonChecker::Path("headlights", h);
            const engine::Json& entry = (*list)[h];
            if (!entry.is_object()) {
                check.Fail(at, "must be an object");
                continue;
            }
            CircuitHeadlightStretch stretch;
            check.Integer(entry, at, "from", stretch.from, 0, std::max(count - 1, 0), true);
            check.Integer(entry, at, "to", stretch.to, 0, std::max(count - 1, 0), true);
            // Unlike a branch, a stretch may run from 6 to 2 across the start line, so only equal
            // ends are refused.
            if (stretch.to == stretch.from) {
                check.Fail(JsonChecker::Path(at, "to"), "must differ from \"from\"");
            }
            circuit.headlights.push_back(stretch);
        }
    }
    // Callers get either a circuit without a single reported fault or none at all, never a partly
    // read one.
    if (!check.ok()) {
        return std::nullopt;
    }
    return circuit;
}

// `error` is written only on failure and keeps its old content on success, so callers should go by
// the returned optional. Broken JSON gives the parser's message, while sound JSON with bad members
// gives the checker's full report.
std::optional<Circuit> ParseCircuit(std::string_view text, std::string_view source,
                                    std::string& error) {
    std::string parseError;
    const std::optional<engine::Json> root = engine::TryParse(text, &parseError);
    if (!root) {
        error = "Circuit file '" + std::string(source) + "' is not valid JSON: " + parseError;
        return std::nullopt;
    }
    JsonChecker check;
    std::optional<Circuit> circuit = ReadCircuit(*root, check);
    if (!circuit) {
        error = "Circuit file '" + std::string(source) + "' is malformed:\n" + check.Report();
    }
    return circuit;
}

// A file that cannot be read gets a message of its own. The path is passed on as the source, so
// the later messages name the file too.
std::optional<Circuit> LoadCircuitFile(const std::filesystem::path& path, std::string& error) {
    const std::optional<std::string> text = engine::ReadFile(path);
    if (!text) {
        error = "Circuit file '" + path.string() + "' cannot be read";
        return std::nullopt;
    }
    return ParseCircuit(*text, path.string(), error);
}
