#pragma once
// Random (version 4) GUID text in the usual 8-4-4-4-12 lower-case form, e.g.
// "3f2504e0-4f89-41d3-9a0c-0305e82c3301". The random source is a parameter so that tests and
// replays get the same ids; the overload without one draws from a generator seeded once from
// the device's entropy. Ids only: not for anything secret.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// `random64` is called twice and must return 64 random bits each time.
std::string NewGuidV4(const std::function<std::uint64_t()>& random64);
std::string NewGuidV4();

}  // namespace engine
