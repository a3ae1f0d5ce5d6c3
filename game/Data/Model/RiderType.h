#pragma once
// The kind of a rider part. The names are also the type texts shown for rider parts.
#include <string_view>

namespace Data::Model {

enum class RiderType : int { Helmet = 0, Suit = 1 };

// "Helmet", "Suit"; "Other" for any other value.
std::string_view RiderTypeName(RiderType type);

}  // namespace Data::Model
