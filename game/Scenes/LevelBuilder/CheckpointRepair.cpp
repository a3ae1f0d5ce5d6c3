/*
 * Rebuilds a level's checkpoint list against its first AI route. Each checkpoint is tied to its
 * nearest node, and that node's index then drives both the sorting and the search for duplicates.
 * Names, the sector flag and widths are settled last, once the final order is known. The level
 * itself is changed only at the very end.
 */
#include "game/Scenes/LevelBuilder/CheckpointRepair.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/Scenes/LevelBuilder/LevelBuilder.h"

namespace {

// A single bit of the checkpoint's type, tested and set on its own so that the other bits are
// kept.
constexpr int kSectorFlag = 1;

bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Squared distances are enough for a comparison. Of equally near nodes the first wins, and an
// empty list would give 0, so the caller rules that out beforehand.
std::size_t NearestNode(const std::vector<TemplateAINode>& nodes, const engine::Vector3& at) {
    std::size_t nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const float distance = engine::Vec3::SqrMagnitude(nodes[i].position - at);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

}  // namespace

std::vector<std::string> RepairCheckpoints(LevelTemplate& level,
                                           const VOXA::VOXAEditorSettings& templates) {
    std::vector<std::string> mended;
    if (level.aiRoutes.empty() || level.aiRoutes.front().nodes.empty()) {
        mended.push_back("no AI route to order the checkpoints by; left as they are");
        return mended;
    }
    const std::vector<TemplateAINode>& nodes = level.aiRoutes.front().nodes;

    struct Placed {
        std::size_t node;
        std::size_t stored;  // position in the file, to keep ties in their order
        TemplateCheckpoint checkpoint;
    };
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < level.checkpoints.size(); ++i) {
        const TemplateCheckpoint& checkpoint = level.checkpoints[i];
        if (!Finite(checkpoint.position)) {
            mended.push_back("dropped " + checkpoint.name + ": it has no usable position");
            continue;
        }
        placed.push_back({NearestNode(nodes, checkpoint.position), i, checkpoint});
    }
    // Asked before the sort, because afterwards there is no telling whether anything had to move.
    const bool inOrder =
        std::is_sorted(placed.begin(), placed.end(),
                       [](const Placed& a, const Placed& b) { return a.node < b.node; });
    // The sort must be stable: of two checkpoints on one node, the earlier in the file comes first
    // and survives the pass below. Nodes 5, 2, 5 become 2, 5, 5, and the file's third checkpoint
    // is dropped.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.node < b.node; });
    if (!inOrder) {
        mended.push_back("put the checkpoints in the route's driving order");
    }
    // The index moves on only when nothing was erased, so three checkpoints on one node shrink to
    // one.
    for (std::size_t i = 1; i < placed.size();) {
        if (placed[i].node == placed[i - 1].node) {
            mended.push_back("dropped " + placed[i].checkpoint.name + ": a second checkpoint at " +
                             nodes[placed[i].node].name);
            placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Also reached when every stored checkpoint was dropped for its position. The new ones get
    // their names in the loop below.
    if (placed.empty()) {
        for (const int index : CheckpointWaypoints(static_cast<int>(nodes.size()))) {
            const TemplateAINode& node = nodes[static_cast<std::size_t>(index)];
            TemplateCheckpoint checkpoint;
            checkpoint.position = node.position;
            checkpoint.rotation = node.rotation;
            checkpoint.combinedWidth = node.combinedWidth;
            placed.push_back({static_cast<std::size_t>(index), 0, checkpoint});
        }
        mended.push_back("laid " + std::to_string(placed.size()) +
                         " checkpoints along the AI route, which had none");
    }

    const float leastWidth = templates.checkpointRoute.combinedWidth;
    std::vector<TemplateCheckpoint> repaired;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        TemplateCheckpoint checkpoint = placed[i].checkpoint;
        const std::string name = "CP_node_" + std::to_string(i + 1);
        if (!checkpoint.name.empty() && checkpoint.name != name) {
            mended.push_back("renamed " + checkpoint.name + " to " + name);
        }
        checkpoint.name = name;
        if (i == 0 && (checkpoint.type & kSectorFlag) == 0) {
            checkpoint.type |= kSectorFlag;
            mended.push_back(name + " starts the lap: made a sector");
        }
        // The total width is settled before the halves are compared with it. Halves of 4 and 5
        // under a total of 10 miss by 1, so both become 5.
        if (!std::isfinite(checkpoint.combinedWidth) || checkpoint.combinedWidth < leastWidth) {
            checkpoint.combinedWidth = leastWidth;
            mended.push_back(name + " widened to " + std::to_string(static_cast<int>(leastWidth)) +
                             " m");
        }
        const float halves = checkpoint.leftWidth + checkpoint.rightWidth;
        if (!std::isfinite(halves) || std::fabs(halves - checkpoint.combinedWidth) > 0.01f) {
            checkpoint.leftWidth = checkpoint.combinedWidth * 0.5f;
            checkpoint.rightWidth = checkpoint.combinedWidth * 0.5f;
        }
        repaired.push_back(std::move(checkpoint));
    }
    level.checkpoints = std::move(repaired);
    return mended;
}
