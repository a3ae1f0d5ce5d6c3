#pragma once
// A track that only groups other tracks; it drives nothing and is no output track.
#include "engine/anim/TrackAsset.h"

namespace engine {

class GroupTrack : public TrackAsset {};

}  // namespace engine
