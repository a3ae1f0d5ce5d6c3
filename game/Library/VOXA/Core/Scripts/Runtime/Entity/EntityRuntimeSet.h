#pragma once
// The registry of every racer of the run, in registration order (which breaks ranking ties).
// One asset, referenced by the general settings, serves the whole run. Entries whose object has
// been destroyed read empty and drop out at the next access.
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/RuntimeSet.h"

namespace VOXA {

class VOXAEntity;

class EntityRuntimeSet : public RuntimeSet<VOXAEntity> {
public:
    // The index of the first entity whose own object is `object`; -1 when none is.
    int GetIndexOf(const engine::GameObject& object);
};

// The set's file holds nothing but its name: the list lives only in memory.
inline void ReadFrom(const engine::Json& /*json*/, EntityRuntimeSet& /*set*/) {}

}  // namespace VOXA
