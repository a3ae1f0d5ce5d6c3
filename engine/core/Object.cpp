/*
 * Numbers objects from 1 upwards as they are constructed, copies included, and clears the shared
 * liveness flag on destruction.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int nextInstanceId = 0;
}  // namespace

Object::Object(std::string name)
    : life_(std::make_shared<detail::Liveness>()),
      liveness_(life_),
      instanceId_(++nextInstanceId),
      name_(std::move(name)) {}

Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() {
    life_->alive = false;
}

}  // namespace engine
