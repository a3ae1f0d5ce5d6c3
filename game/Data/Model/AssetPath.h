#pragma once
// Paths that sheet rows carry. An asset path names a sprite or material that the reader loads
// when it shows it; a resource path names an object loaded through engine::Resources. Empty
// text means none.
#include <string>

namespace Data::Model {

using AssetPath = std::string;
using ResourcePath = std::string;

}  // namespace Data::Model
