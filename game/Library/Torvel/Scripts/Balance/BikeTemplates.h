#pragma once
// The bikes as resource templates: every path of content/bikes/templates.json (the vehicle
// catalogue's prefab paths, "Bike/Bike_n") is registered with a builder that stands the named
// set-up on the physics engine. A path whose set-up cannot be read is logged and left out.
#include <string>
#include <utility>
#include <vector>

namespace Mek {

class BikeTemplates {
public:
    // Registers every listed template; returns the paths registered, in file order.
    static std::vector<std::string> RegisterAll();
    // The listed template paths with the set-up each names, in file order (logged and empty
    // when the list is unreadable).
    static std::vector<std::pair<std::string, std::string>> Listed();
};

}  // namespace Mek
