#pragma once
// The kit's editor settings: the templates the level builder lays a level's kit objects from
// (the track, its checkpoint and AI routes, the trackside camera route, the standing and
// rolling grids, the respawn trigger and the intro camera sequence). Authoring only: the game
// reads the built levels, never these. Defaults are the kit's own templates; a JSON file may
// change any member (FromJson), a faulty member keeps its default with a log line.
#include <string>

#include "engine/core/Json.h"
#include "engine/math/Vector.h"

namespace VOXA {

struct VOXAEditorSettings {
    struct ObjectTemplate {
        std::string name;
    };
    struct RouteTemplate {
        std::string name;
        float combinedWidth = 20.0f;  // least width of a node across the road, metres
        bool loop = true;
    };
    struct GridTemplate {
        std::string name;
        int slots = 20;           // the player and up to 19 opponents
        float rowSpacing = 5.0f;  // metres between slots, back from the line
        float firstRow = 2.0f;    // metres from the line (or the set-back) to the first slot
        float lane = 4.0f;        // metres either side of the centre
        float setBack = 0.0f;     // metres back from the line to the grid's front
        engine::Vector3 slotScale{2.0f, 0.5f, 4.0f};  // the gizmo box of a slot
    };
    struct RespawnTemplate {
        std::string name = "RespawnTrigger";
        float depth = 50.0f;  // below the lowest road point
        float thickness = 20.0f;
        float minSize = 3000.0f;  // the least width and length of the plane
    };

    ObjectTemplate trackTemplate{"Track"};
    RouteTemplate checkpointRoute{"Route [Checkpoint]", 40.0f, true};
    RouteTemplate aiRoute{"Route [AI]", 15.0f, true};
    ObjectTemplate cinematicCameraTemplate{"Route [Camera]"};
    GridTemplate standingStartGridTemplate{"Grid [Standing Start]"};
    GridTemplate rollingStartGridTemplate{"Grid [Rolling Start]", 20, 5.0f, 2.0f, 4.0f, 120.0f};
    RespawnTemplate respawnTrigger;
    ObjectTemplate introCameraSequence{"IntroCameraSequence"};

    // The kit's own templates.
    static const VOXAEditorSettings& Defaults();
    // The defaults with what the JSON object gives; `source` names it in log lines.
    static VOXAEditorSettings FromJson(const engine::Json& json, const std::string& source);
};

}  // namespace VOXA
