/*
 * Holds the tables behind the ZebReflection templates and logs failed look-ups and mismatched
 * values. The tables are function-local statics, so registrations made during static
 * initialisation find them already built.
 */
#include "game/Plugins/ZebSystem/Scripts/Utils/ZebReflection.h"

#include "engine/core/Log.h"

std::map<ZebReflection::Key, ZebReflection::Property>& ZebReflection::Properties() {
    static std::map<Key, Property> properties;
    return properties;
}

std::map<std::type_index, std::string>& ZebReflection::TypeNames() {
    static std::map<std::type_index, std::string> names;
    return names;
}

// Matches the exact type only: a property registered for a base class is not found on a derived
// object. The returned pointer stays valid when more properties are registered, because std::map
// does not move its entries.
const ZebReflection::Property* ZebReflection::Find(std::type_index type, const std::string& name) {
    const auto found = Properties().find({type, name});
    if (found == Properties().end()) {
        engine::Log::Warning(std::string("No property ") + name + " on " + type.name());
        return nullptr;
    }
    return &found->second;
}

bool ZebReflection::Report(bool set, const std::string& name) {
    if (!set) {
        engine::Log::Warning("Property " + name + " takes another type of value");
    }
    return set;
}
