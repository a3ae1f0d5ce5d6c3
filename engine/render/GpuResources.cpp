/*
 * Queues the ids of dead meshes and textures until a back end takes them; ids are kept only while
 * collecting is on.
 */
#include "engine/render/GpuResources.h"

#include <utility>

namespace engine {
namespace {

struct Released {
    bool collecting = false;
    std::vector<std::uint64_t> meshes;
    std::vector<std::uint64_t> textures;
};

// Never destroyed: textures held in static storage report here while the program exits.
Released& State() {
    // Allocated once and deliberately left alive, so late destructors still find valid lists.
    static Released* state = new Released;
    return *state;
}

}  // namespace

void GpuResources::ReleaseMesh(std::uint64_t id) {
    if (State().collecting) {
        State().meshes.push_back(id);
    }
}

void GpuResources::ReleaseTexture(std::uint64_t id) {
    if (State().collecting) {
        State().textures.push_back(id);
    }
}

std::vector<std::uint64_t> GpuResources::TakeReleasedMeshes() {
    // Hands over the list and leaves an empty one, so each id is delivered once.
    return std::exchange(State().meshes, {});
}

std::vector<std::uint64_t> GpuResources::TakeReleasedTextures() {
    return std::exchange(State().textures, {});
}

void GpuResources::SetCollecting(bool collecting) {
    State().collecting = collecting;
    // Ids still queued are dropped, so a later collector does not receive ids from before it
    // started.
    if (!collecting) {
        State().meshes.clear();
        State().textures.clear();
    }
}

}  // namespace engine
