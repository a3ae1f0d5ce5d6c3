#pragma once
// The list of meshes and textures that died since a back end last looked, so that it can free
// their GPU copies. Meshes and textures report here from their destructors; the back end takes
// the lists once a frame. Main thread only.
#include <cstdint>
#include <vector>

namespace engine {

class GpuResources {
public:
    static void ReleaseMesh(std::uint64_t id);
    static void ReleaseTexture(std::uint64_t id);
    static std::vector<std::uint64_t> TakeReleasedMeshes();
    static std::vector<std::uint64_t> TakeReleasedTextures();
    // Whether a back end collects the lists; with none (headless) nothing is kept.
    static void SetCollecting(bool collecting);
};

}  // namespace engine
