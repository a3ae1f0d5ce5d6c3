#pragma once
// Whether a physics query reports trigger colliders: as the world's setting says (triggers are hit
// by default), never, or always.
namespace engine {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
