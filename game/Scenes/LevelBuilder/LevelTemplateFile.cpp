/*
 * Converts level templates to JSON and back, and loads and saves them as files. Writing builds the
 * JSON from small helpers, and reading mirrors them with functions that take the same keys and
 * list positions, so a change on one side needs its match on the other. While reading, one
 * JsonChecker is passed through all parts and gathers the faults, so reading can go on past a bad
 * value and report several at once. References between routes are checked last, when the whole
 * level is known. A level is returned only if no fault was recorded.
 */
#include "game/Scenes/LevelBuilder/LevelTemplateFile.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/Files.h"
#include "game/Scenes/LevelBuilder/JsonChecker.h"

namespace {

using engine::Json;
using engine::JsonFloat;

// Numbers applies the same bound to list entries, and ReadTerrain to heights. A value of exactly
// 100000 still passes.
constexpr float kLimit = 100000.0f;  // coordinates and distances
constexpr float kMaxWidth = 500.0f;
// Matches LevelLibrary, which accepts file names of up to three digits.
constexpr int kMaxLevel = 999;

// ---- writing ----

Json PoseJson(const TemplatePose& pose) {
    // ReadPose looks these three keys up by name.
    Json json = Json::object();
    json["name"] = pose.name;
    json["position"] = VectorJson(pose.position);
    json["rotation"] = RotationJson(pose.rotation);
    return json;
}

Json NodeJson(const TemplateRouteNode& node) {
    // The widths are added to the pose's own object, so a node stays one flat object and ReadNode
    // can hand the same object on to ReadPose. Checkpoints and AI nodes add their further keys in
    // the same way.
    Json json = PoseJson(node);
    json["leftWidth"] = JsonFloat(node.leftWidth);
    json["rightWidth"] = JsonFloat(node.rightWidth);
    json["combinedWidth"] = JsonFloat(node.combinedWidth);
    return json;
}

Json SectionJson(const RoadSection& section) {
    // A section is a bare list of nine numbers without keys, as a road has a great many of them.
    // The order is the format: 0-2 position, 3-5 forward, 6 width, 7 bank, 8 flags. ReadRoad picks
    // them out by these indices.
    return Json::array({JsonFloat(section.position.x), JsonFloat(section.position.y),
                        JsonFloat(section.position.z), JsonFloat(section.forward.x),
                        JsonFloat(section.forward.y), JsonFloat(section.forward.z),
                        JsonFloat(section.width), JsonFloat(section.bank),
                        static_cast<int>(section.flags)});
}

Json RoadJson(const LevelRoad& road) {
    Json json = Json::object();
    json["name"] = road.name;
    json["loop"] = road.loop;
    json["kerbWidth"] = JsonFloat(road.style.kerbWidth);
    json["vergeWidth"] = JsonFloat(road.style.vergeWidth);
    json["barrierHeight"] = JsonFloat(road.style.barrierHeight);
    // Stored as the enum's number, so renumbering RoadGroundType would change the ground of
    // templates already saved.
    json["vergeGround"] = static_cast<int>(road.style.vergeGround);
    Json sections = Json::array();
    for (const RoadSection& section : road.sections) {
        sections.push_back(SectionJson(section));
    }
    json["sections"] = std::move(sections);
    return json;
}

Json AIRouteJson(const TemplateAIRoute& route) {
    Json json = Json::object();
    json["name"] = route.name;
    json["loop"] = route.loop;
    json["priority"] = JsonFloat(route.priority);
    json["branchProbability"] = JsonFloat(route.branchProbability);
    json["speedLimit"] = JsonFloat(route.speedLimit);
    Json zones = Json::array();
    for (const VOXA::AISpeedZone& zone : route.speedZones) {
        // Four numbers by position: start, end, speed limit, boost probability. ReadAIRoute relies
        // on this order.
        zones.push_back(
            Json::array({JsonFloat(zone.startDistance), JsonFloat(zone.endDistance),
                         JsonFloat(zone.speedLimit), JsonFloat(zone.boostProbability)}));
    }
    json["speedZones"] = std::move(zones);
    Json nodes = Json::array();
    for (const TemplateAINode& node : route.nodes) {
        Json entry = NodeJson(node);
        entry["racingLineOffset"] = JsonFloat(node.racingLineOffset);
        // Branches are stored as indices into the level's list of routes, so reordering aiRoutes
        // means renumbering these too.
        entry["branchRoutes"] = engine::ToJson(node.branchRoutes);
        nodes.push_back(std::move(entry));
    }
    json["nodes"] = std::move(nodes);
    return json;
}

// ---- reading ----

void ReadPose(const Json& json, const std::string& at, TemplatePose& pose, JsonChecker& check) {
    check.String(json, at, "name", pose.name, 64, true);
    check.Vector(json, at, "position", pose.position, kLimit, true);
    check.Rotation(json, at, "rotation", pose.rotation, true);
}

void ReadNode(const Json& json, const std::string& at, TemplateRouteNode& node,
              JsonChecker& check) {
    // A derived node is read into its base part here, and the caller then reads the keys that
    // belong to the derived type.
    ReadPose(json, at, node, check);
    check.Number(json, at, "leftWidth", node.leftWidth, 0.0f, kMaxWidth, true);
    check.Number(json, at, "rightWidth", node.rightWidth, 0.0f, kMaxWidth, true);
    // The combined width covers both sides, so its limit is twice that of one side, 1000.
    check.Number(json, at, "combinedWidth", node.combinedWidth, 0.0f, 2.0f * kMaxWidth, true);
}

// Calls read(element, path) for each object in the named list.
template <class Read>
void EachObject(const Json& parent, std::string_view parentPath, std::string_view key,
                std::size_t minCount, JsonChecker& check, Read&& read, bool required = true) {
    const Json* list = check.Array(parent, parentPath, key, required, minCount);
    if (!list) {
        return;
    }
    const std::string path = JsonChecker::Path(parentPath, key);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string at = JsonChecker::Path(path, i);
        if (!(*list)[i].is_object()) {
            // The other elements are still read, so that their faults can be reported too.
            // Skipping one shifts the places of those after it in the list being filled, but the
            // recorded fault already means that the template will be refused.
            check.Fail(at, "must be an object");
            continue;
        }
        read((*list)[i], at);
    }
}

// A fixed-length list of finite numbers.
bool Numbers(const Json& json, const std::string& at, std::size_t count, std::vector<float>& out,
             JsonChecker& check) {
    // Once this has returned true, callers may index `out` from 0 to count - 1 without a check of
    // their own.
    if (!engine::ReadValue(json, out) || out.size() != count) {
        check.Fail(at, "must be a list of " + std::to_string(count) + " numbers");
        return false;
    }
    for (const float value : out) {
        // Both tests are needed: a NaN compares false with kLimit, so the size test alone would
        // let it through.
        if (!std::isfinite(value) || std::fabs(value) > kLimit) {
            check.Fail(at, "holds a number out of range");
            return false;
        }
    }
    return true;
}

void ReadRoad(const Json& json, const std::string& at, LevelRoad& road, JsonChecker& check) {
    check.String(json, at, "name", road.name, 64, true);
    check.Bool(json, at, "loop", road.loop, true);
    check.Number(json, at, "kerbWidth", road.style.kerbWidth, 0.0f, 10.0f, true);
    check.Number(json, at, "vergeWidth", road.style.vergeWidth, 0.0f, 100.0f, true);
    check.Number(json, at, "barrierHeight", road.style.barrierHeight, 0.0f, 10.0f, true);
    // The checker fills an int, so the enum goes through one and is cast back after the range
    // check. A new ground numbered above 6 would be refused until the range here is raised.
    int ground = static_cast<int>(road.style.vergeGround);
    check.Integer(json, at, "vergeGround", ground, 0, 6, true);
    road.style.vergeGround = static_cast<RoadGroundType>(ground);
    // A road needs two sections at least, as one alone spans no stretch.
    const Json* list = check.Array(json, at, "sections", true, 2);
    if (!list) {
        return;
    }
    const std::string path = JsonChecker::Path(at, "sections");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string entry = JsonChecker::Path(path, i);
        std::vector<float> v;
        if (!Numbers((*list)[i], entry, 9, v, check)) {
            return;  // one fault is enough for a list this long
        }
        RoadSection section;
        section.position = {v[0], v[1], v[2]};
        const engine::Vector3 forward{v[3], v[4], v[5]};
        const float length = engine::Vec3::Magnitude(forward);
        const float flags = v[8];
        // The direction may be off unit length by up to 0.01: 0.995 passes and 0.98 is refused.
        // This also refuses a zero vector, so the division below can't be by zero. The flags
        // arrive as a float and must be whole: 5 passes, 2.5 differs from its floor of 2 and
        // fails. The 0-15 range has to hold before the cast to an 8-bit integer, because casting a
        // float that doesn't fit is undefined.
        if (std::fabs(length - 1.0f) > 0.01f || v[6] <= 0.0f || v[6] > kMaxWidth ||
            std::fabs(v[7]) > 45.0f || flags < 0.0f || flags > 15.0f ||
            flags != std::floor(flags)) {
            check.Fail(entry, "is not a road section (unit direction, width, bank, flags 0-15)");
            return;
        }
        // A direction that is unit to float precision is kept bit for bit, as rotations are:
        // dividing by its length again would move its last bits on every write and read.
        constexpr float kUnitTolerance = 4.0f * std::numeric_limits<float>::epsilon();
        // The tolerance is about 4.8e-7, so a length of 1.0000002 is kept as it stands while 1.005
        // is divided out.
        section.forward = std::fabs(length - 1.0f) <= kUnitTolerance ? forward : forward / length;
        section.width = v[6];
        section.bank = v[7];
        section.flags = static_cast<std::uint8_t>(flags);
        road.sections.push_back(section);
    }
}

void ReadAIRoute(const Json& json, const std::string& at, TemplateAIRoute& route,
                 JsonChecker& check) {
    check.String(json, at, "name", route.name, 96, true);
    check.Bool(json, at, "loop", route.loop, true);
    check.Number(json, at, "priority", route.priority, -kLimit, kLimit, true);
    check.Number(json, at, "branchProbability", route.branchProbability, 0.0f, kLimit, true);
    // The lower bound is -1 and not 0 because -1 is the default of TemplateAIRoute and has to
    // survive being saved and read.
    check.Number(json, at, "speedLimit", route.speedLimit, -1.0f, 1000.0f, true);
    if (const Json* zones = check.Array(json, at, "speedZones", true)) {
        const std::string path = JsonChecker::Path(at, "speedZones");
        for (std::size_t i = 0; i < zones->size(); ++i) {
            std::vector<float> v;
            if (!Numbers((*zones)[i], JsonChecker::Path(path, i), 4, v, check)) {
                // Leaves the zones at the first fault, but the route's nodes are still read and
                // checked below.
                break;
            }
            // The braces fill AISpeedZone in its member order, which has to stay the order
            // AIRouteJson writes.
            route.speedZones.push_back({v[0], v[1], v[2], v[3]});
        }
    }
    EachObject(json, at, "nodes", 2, check, [&](const Json& entry, const std::string& path) {
        TemplateAINode node;
        ReadNode(entry, path, node, check);
        check.Number(entry, path, "racingLineOffset", node.racingLineOffset, -1.0f, 1.0f, true);
        if (const Json* branches = check.Member(entry, path, "branchRoutes", true)) {
            // Only the shape is checked here. A node of route 0 may branch to route 2, which
            // hasn't been read yet, so CheckReferences tests the numbers once all the routes are
            // in.
            if (!engine::ReadValue(*branches, node.branchRoutes)) {
                check.Fail(JsonChecker::Path(path, "branchRoutes"),
                           "must be a list of route numbers");
            }
        }
        route.nodes.push_back(std::move(node));
    });
}

// The ground's height grid: optional, as a template may have no ground.
void ReadTerrain(const Json& json, const std::string& at, engine::TerrainData& terrain,
                 JsonChecker& check) {
    // Bounds the grid at 4096 x 4096, which is 16,777,216 heights.
    constexpr int kMaxSide = 4096;
    check.Integer(json, at, "columns", terrain.columns, 2, kMaxSide, true);
    check.Integer(json, at, "rows", terrain.rows, 2, kMaxSide, true);
    check.Number(json, at, "cellSize", terrain.cellSize, 0.1f, 1000.0f, true);
    if (const Json* origin = check.Member(json, at, "origin", true)) {
        std::vector<float> v;
        if (Numbers(*origin, JsonChecker::Path(at, "origin"), 2, v, check)) {
            terrain.origin = {v[0], v[1]};
        }
    }
    // The checker is shared, so a fault anywhere earlier in the template ends the ground here as
    // well. The product of columns and rows sizes the reserve below, so both must have passed
    // their range first; the template is refused in any case.
    if (!check.ok()) {
        return;
    }
    if (const Json* heights = check.Member(json, at, "heights", true)) {
        const std::size_t count =
            static_cast<std::size_t>(terrain.columns) * static_cast<std::size_t>(terrain.rows);
        const std::string path = JsonChecker::Path(at, "heights");
        const std::string* text = heights->get_ptr<const std::string*>();
        if (text == nullptr) {
            check.Fail(path, "must be a string of " + std::to_string(count) +
                                 " heights in whole centimetres");
            return;
        }
        terrain.heights.reserve(count);
        const char* next = text->data();
        const char* const end = text->data() + text->size();
        // Reads whole numbers parted by one or more spaces, straight from the string and without a
        // copy for each. "12 -340 5" gives 0.12, -3.4 and 0.05.
        while (next < end) {
            while (next < end && *next == ' ') {
                ++next;
            }
            // Reached when the string ends in spaces, or holds nothing else.
            if (next == end) {
                break;
            }
            long centimetres = 0;
            const auto [stop, fault] = std::from_chars(next, end, centimetres);
            // The number has to be followed by a space or the end: "12.5" stops at the point and
            // is refused, not read as 12. `stop < end` comes first so that `*stop` is never read
            // at the end of the text. The last test keeps heights within 100000 metres either way.
            if (fault != std::errc{} || (stop < end && *stop != ' ') ||
                std::labs(centimetres) > static_cast<long>(kLimit) * 100) {
                check.Fail(path, "holds something that is no height in whole centimetres");
                terrain.heights.clear();
                return;
            }
            terrain.heights.push_back(static_cast<float>(centimetres) / 100.0f);
            next = stop;
        }
        // Too few and too many heights are both faults, as the grid needs one for each of its
        // columns x rows points: 3 columns and 2 rows need 6.
        if (terrain.heights.size() != count) {
            check.Fail(path, "must be a string of " + std::to_string(count) +
                                 " heights in whole centimetres, not " +
                                 std::to_string(terrain.heights.size()));
            terrain.heights.clear();
        }
    }
}

// References between the parts of a template, checked once every part is read.
void CheckReferences(const LevelTemplate& level, JsonChecker& check) {
    // Compared as an int because the stored branch numbers are signed and may be negative.
    const int routes = static_cast<int>(level.aiRoutes.size());
    for (std::size_t r = 0; r < level.aiRoutes.size(); ++r) {
        for (std::size_t n = 0; n < level.aiRoutes[r].nodes.size(); ++n) {
            for (const int branch : level.aiRoutes[r].nodes[n].branchRoutes) {
                // With three routes, a node of route 1 may name 0 or 2. It may not name 3, which
                // doesn't exist, or 1, its own route.
                if (branch < 0 || branch >= routes || branch == static_cast<int>(r)) {
                    check.Fail(
                        JsonChecker::Path(
                            JsonChecker::Path(
                                JsonChecker::Path(JsonChecker::Path("aiRoutes", r), "nodes"), n),
                            "branchRoutes"),
                        "names route " + std::to_string(branch) +
                            ", which is not another route of this level");
                }
            }
        }
    }
    // The first read allows up to 1000 whatever the number of routes; the true upper bound is
    // applied here.
    if (level.cameraRoute < 0 || level.cameraRoute >= routes) {
        check.Fail("cameraRoute", "names no route of this level");
    }
}

}  // namespace

std::string LevelTemplateFileName(int level) {
    // LevelLibrary finds files by this same pattern and compares the number with the level inside,
    // so the two have to change together.
    return "Level_" + std::to_string(level) + ".json";
}

Json LevelTemplateToJson(const LevelTemplate& level) {
    Json json = Json::object();
    // The reader accepts this one number and no other, so raising kLevelTemplateFormat makes it
    // refuse files saved under the old one. A part that may be absent can instead be an optional
    // key, as the ground is.
    json["format"] = kLevelTemplateFormat;
    json["level"] = level.level;
    json["name"] = level.name;
    json["trackId"] = level.trackId;
    json["skybox"] = level.skybox;
    json["raceStartOffsetDuration"] = JsonFloat(level.raceStartOffsetDuration);
    json["lapLength"] = JsonFloat(level.lapLength);
    Json roads = Json::array();
    for (const LevelRoad& road : level.roads) {
        roads.push_back(RoadJson(road));
    }
    json["roads"] = std::move(roads);
    json["startGrid"] = PoseJson(level.startGrid);
    json["checkpointLoop"] = level.checkpointLoop;
    Json checkpoints = Json::array();
    for (const TemplateCheckpoint& checkpoint : level.checkpoints) {
        // `type` holds the flags added together, for instance 5 for a sector (1) that is also a
        // speed trap (4).
        Json entry = NodeJson(checkpoint);
        entry["type"] = checkpoint.type;
        entry["timeExtend"] = JsonFloat(checkpoint.timeExtend);
        checkpoints.push_back(std::move(entry));
    }
    json["checkpoints"] = std::move(checkpoints);
    Json zones = Json::array();
    for (const TemplateRecommendZone& zone : level.recommendZones) {
        Json entry = Json::object();
        entry["startDistance"] = JsonFloat(zone.startDistance);
        entry["endDistance"] = JsonFloat(zone.endDistance);
        entry["type"] = zone.type;
        zones.push_back(std::move(entry));
    }
    json["recommendZones"] = std::move(zones);
    Json routes = Json::array();
    for (const TemplateAIRoute& route : level.aiRoutes) {
        routes.push_back(AIRouteJson(route));
    }
    json["aiRoutes"] = std::move(routes);
    json["cameraRoute"] = level.cameraRoute;
    Json cameras = Json::array();
    for (const TemplateCamera& camera : level.cameras) {
        Json entry = PoseJson(camera);
        entry["routeDistance"] = JsonFloat(camera.routeDistance);
        cameras.push_back(std::move(entry));
    }
    json["cameras"] = std::move(cameras);
    Json shots = Json::array();
    for (const TemplatePose& shot : level.introShots) {
        shots.push_back(PoseJson(shot));
    }
    json["introShots"] = std::move(shots);
    Json grids = Json::array();
    for (const TemplateGrid& grid : level.grids) {
        Json entry = Json::object();
        entry["name"] = grid.name;
        entry["gridType"] = grid.gridType;
        Json slots = Json::array();
        for (const TemplateGridSlot& slot : grid.slots) {
            Json slotJson = PoseJson(slot);
            slotJson["scale"] = VectorJson(slot.scale);
            slots.push_back(std::move(slotJson));
        }
        entry["slots"] = std::move(slots);
        grids.push_back(std::move(entry));
    }
    json["grids"] = std::move(grids);
    Json respawn = PoseJson(level.respawnTrigger);
    respawn["scale"] = VectorJson(level.respawnTrigger.scale);
    json["respawnTrigger"] = std::move(respawn);
    // Optional: a level without pick-ups keeps the file as it was.
    if (!level.collectibles.empty()) {
        Json collectibles = Json::array();
        for (const TemplateCollectible& collectible : level.collectibles) {
            Json entry = PoseJson(collectible);
            entry["kind"] = collectible.kind;
            entry["value"] = JsonFloat(collectible.value);
            collectibles.push_back(std::move(entry));
        }
        json["collectibles"] = std::move(collectibles);
    }
    // Both lists have the same shape and share one loop, which holds pointers so that the lists
    // aren't copied. Unlike the pick-ups, they are written even when empty.
    for (const auto& [key, list] :
         {std::pair{"billboards", &level.billboards}, std::pair{"rotators", &level.rotators}}) {
        Json poses = Json::array();
        for (const TemplatePose& pose : *list) {
            poses.push_back(PoseJson(pose));
        }
        json[key] = std::move(poses);
    }
    Json triggers = Json::array();
    for (const TemplateHeadlightTrigger& trigger : level.headlightTriggers) {
        Json entry = PoseJson(trigger);
        entry["scale"] = VectorJson(trigger.scale);
        entry["on"] = trigger.on;
        triggers.push_back(std::move(entry));
    }
    json["headlightTriggers"] = std::move(triggers);
    // A level without ground must leave the key out. The reader asks for at least 2 x 2 points, so
    // an empty heights string would always fail its count.
    if (!level.terrain.heights.empty()) {
        Json terrain = Json::object();
        terrain["columns"] = level.terrain.columns;
        terrain["rows"] = level.terrain.rows;
        terrain["cellSize"] = JsonFloat(level.terrain.cellSize);
        terrain["origin"] =
            Json::array({JsonFloat(level.terrain.origin.x), JsonFloat(level.terrain.origin.y)});
        // Whole centimetres in one string: a list of numbers would cost a JSON value each when
        // read, for tens of thousands of heights.
        std::string heights;
        // An estimate of six characters a height, for instance five digits and a space; longer
        // numbers just make the string grow.
        heights.reserve(level.terrain.heights.size() * 6);
        for (const float height : level.terrain.heights) {
            if (!heights.empty()) {
                heights += ' ';
            }
            // Rounded to the nearest centimetre, so 1.234 m is written as 123 and comes back as
            // 1.23.
            heights += std::to_string(std::lround(height * 100.0f));
        }
        terrain["heights"] = std::move(heights);
        json["terrain"] = std::move(terrain);
    }
    return json;
}

std::optional<LevelTemplate> ParseLevelTemplate(std::string_view text, std::string_view source,
                                                std::string& error) {
    // `source` serves the messages alone; the text is parsed without touching a file.
    std::string parseError;
    const std::optional<Json> root = engine::TryParse(text, &parseError);
    if (!root) {
        error = "Level template '" + std::string(source) + "' is not valid JSON: " + parseError;
        return std::nullopt;
    }
    JsonChecker check;
    // Starts from the defaults in LevelTemplate.h. A part that is optional and absent, such as the
    // ground, keeps them.
    LevelTemplate level;
    if (!root->is_object()) {
        check.Fail("(file)", "must hold one JSON object");
    } else {
        const Json& json = *root;
        int format = 0;
        // Lower and upper bound are the same, so exactly one format passes. A wrong one is
        // recorded and reading goes on, so faults in the rest can be reported beside it.
        check.Integer(json, "", "format", format, kLevelTemplateFormat, kLevelTemplateFormat, true);
        check.Integer(json, "", "level", level.level, 1, kMaxLevel, true);
        check.String(json, "", "name", level.name, 64, true);
        check.String(json, "", "trackId", level.trackId, 64, true, true);
        check.String(json, "", "skybox", level.skybox, 128, false);
        check.Number(json, "", "raceStartOffsetDuration", level.raceStartOffsetDuration, 0.0f,
                     600.0f, true);
        check.Number(json, "", "lapLength", level.lapLength, 0.0f, kLimit, true);
        EachObject(json, "", "roads", 1, check, [&](const Json& entry, const std::string& at) {
            LevelRoad road;
            ReadRoad(entry, at, road, check);
            level.roads.push_back(std::move(road));
        });
        if (const Json* start = check.Member(json, "", "startGrid", true)) {
            ReadPose(*start, "startGrid", level.startGrid, check);
        }
        check.Bool(json, "", "checkpointLoop", level.checkpointLoop, true);
        EachObject(
            json, "", "checkpoints", 1, check, [&](const Json& entry, const std::string& at) {
                TemplateCheckpoint checkpoint;
                ReadNode(entry, at, checkpoint, check);
                // Four flags make 0-15 the full range of combinations.
                check.Integer(entry, at, "type", checkpoint.type, 0, 15, true);
                check.Number(entry, at, "timeExtend", checkpoint.timeExtend, 0.0f, 3600.0f, true);
                level.checkpoints.push_back(std::move(checkpoint));
            });
        EachObject(
            json, "", "recommendZones", 0, check, [&](const Json& entry, const std::string& at) {
                TemplateRecommendZone zone;
                check.Number(entry, at, "startDistance", zone.startDistance, -kLimit, kLimit, true);
                check.Number(entry, at, "endDistance", zone.endDistance, -kLimit, kLimit, true);
                // Three flags, so 0-7: a value of 3 means brake (1) and turn left (2).
                check.Integer(entry, at, "type", zone.type, 0, 7, true);
                level.recommendZones.push_back(zone);
            });
        // One route at least is needed, as cameraRoute has to name one.
        EachObject(json, "", "aiRoutes", 1, check, [&](const Json& entry, const std::string& at) {
            TemplateAIRoute route;
            ReadAIRoute(entry, at, route, check);
            level.aiRoutes.push_back(std::move(route));
        });
        check.Integer(json, "", "cameraRoute", level.cameraRoute, 0, 1000, true);
        EachObject(json, "", "cameras", 0, check, [&](const Json& entry, const std::string& at) {
            TemplateCamera camera;
            ReadPose(entry, at, camera, check);
            check.Number(entry, at, "routeDistance", camera.routeDistance, 0.0f, kLimit, true);
            level.cameras.push_back(std::move(camera));
        });
        EachObject(json, "", "introShots", 0, check, [&](const Json& entry, const std::string& at) {
            TemplatePose shot;
            ReadPose(entry, at, shot, check);
            level.introShots.push_back(std::move(shot));
        });
        EachObject(json, "", "grids", 1, check, [&](const Json& entry, const std::string& at) {
            TemplateGrid grid;
            check.String(entry, at, "name", grid.name, 64, true);
            check.Integer(entry, at, "gridType", grid.gridType, 0, 1, true);
            // The slots are gathered in the local grid before it is moved into the level, so this
            // call has to come before that push_back.
            EachObject(entry, at, "slots", 1, check,
                       [&](const Json& slotJson, const std::string& slotAt) {
                           TemplateGridSlot slot;
                           ReadPose(slotJson, slotAt, slot, check);
                           check.Vector(slotJson, slotAt, "scale", slot.scale, kLimit, true);
                           grid.slots.push_back(std::move(slot));
                       });
            level.grids.push_back(std::move(grid));
        });
        if (const Json* respawn = check.Member(json, "", "respawnTrigger", true)) {
            ReadPose(*respawn, "respawnTrigger", level.respawnTrigger, check);
            check.Vector(*respawn, "respawnTrigger", "scale", level.respawnTrigger.scale, kLimit,
                         true);
        }
        // EachObject treats a list as required unless told otherwise, so the key is looked for
        // first. When it is there, it has to be a proper list.
        if (json.contains("collectibles")) {
            EachObject(json, "", "collectibles", 0, check,
                       [&](const Json& entry, const std::string& at) {
                           TemplateCollectible collectible;
                           ReadPose(entry, at, collectible, check);
                           check.Integer(entry, at, "kind", collectible.kind, 0, 2, true);
                           check.Number(entry, at, "value", collectible.value, 0.0f, kLimit, true);
                           level.collectibles.push_back(std::move(collectible));
                       });
        }
        // The props came later than the rest: a template without them has none.
        EachObject(
            json, "", "billboards", 0, check,
            [&](const Json& entry, const std::string& at) {
                TemplatePose pose;
                ReadPose(entry, at, pose, check);
                level.billboards.push_back(std::move(pose));
            },
            false);
        EachObject(
            json, "", "rotators", 0, check,
            [&](const Json& entry, const std::string& at) {
                TemplatePose pose;
                ReadPose(entry, at, pose, check);
                level.rotators.push_back(std::move(pose));
            },
            false);
        EachObject(
            json, "", "headlightTriggers", 0, check,
            [&](const Json& entry, const std::string& at) {
                TemplateHeadlightTrigger trigger;
                ReadPose(entry, at, trigger, check);
                check.Vector(entry, at, "scale", trigger.scale, kLimit, true);
                check.Bool(entry, at, "on", trigger.on, true);
                level.headlightTriggers.push_back(std::move(trigger));
            },
            false);
        if (const Json* terrain = check.Member(json, "", "terrain", false)) {
            ReadTerrain(*terrain, "terrain", level.terrain, check);
        }
        // Run on a fault-free read only. An element that was skipped would have shifted the route
        // indices, and sound branches could then be reported as wrong.
        if (check.ok()) {
            CheckReferences(level, check);
        }
    }
    // All or nothing: one fault refuses the whole template, so callers never get a level that is
    // partly filled.
    if (!check.ok()) {
        error = "Level template '" + std::string(source) + "' is malformed:\n" + check.Report();
        return std::nullopt;
    }
    return level;
}

std::optional<LevelTemplate> LoadLevelTemplateFile(const std::filesystem::path& path,
                                                   std::string& error) {
    // `error` is set on failure and left as it was on success, so callers should go by the
    // returned optional and not by the text.
    const std::optional<std::string> text = engine::ReadFile(path);
    if (!text) {
        error = "Level template '" + path.string() + "' cannot be read";
        return std::nullopt;
    }
    return ParseLevelTemplate(*text, path.string(), error);
}

std::optional<std::filesystem::path> SaveLevelTemplateFile(const LevelTemplate& level,
                                                           const std::filesystem::path& folder,
                                                           std::string& error) {
    // The folder has to exist before the file can be written into it.
    if (!engine::MakeDirectories(folder)) {
        error = "cannot make the folder '" + folder.string() + "'";
        return std::nullopt;
    }
    // The name is made from the level's own number, so the name and the content agree when
    // LevelLibrary compares them. Saving a level of the same number to the same folder replaces
    // the earlier file.
    const std::filesystem::path path = folder / LevelTemplateFileName(level.level);
    if (!engine::WriteFileAtomic(path, engine::DumpCompact(LevelTemplateToJson(level)) + "\n")) {
        error = "cannot write '" + path.string() + "'";
        return std::nullopt;
    }
    return path;
}
