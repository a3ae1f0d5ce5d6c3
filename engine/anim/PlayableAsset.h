#pragma once
// Something a PlayableDirector can play, or a clip of a timeline track carries: a shared,
// read-only asset. A timeline is one kind; the clips of custom tracks derive from it to carry
// their own data.
#include <string>

namespace engine {

class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;

    std::string name;

    // Seconds; 0 when the asset has no length of its own.
    virtual double duration() const { return 0.0; }
};

}  // namespace engine
