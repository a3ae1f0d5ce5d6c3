// Readers of the vehicle content files: definitions, makers, classes and ratings.
#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountryDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/AssetReaders.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleClass.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleManufacturer.h"

namespace VOXA {

using engine::ReadInto;

// Each rating is stored under a key equal to its member name, so renaming a key here cuts off
// content files that still use the old one.
void ReadFrom(const engine::Json& json, VehicleStats& stats) {
    ReadInto(json, "speed", stats.speed);
    ReadInto(json, "acceleration", stats.acceleration);
    ReadInto(json, "braking", stats.braking);
    ReadInto(json, "handling", stats.handling);
    ReadInto(json, "color", stats.color);
}

void ReadFrom(const engine::Json& json, VehicleManufacturer& manufacturer) {
    ReadInto(json, "displayName", manufacturer.displayName);
    // The country is a shared asset of its own, not a plain value like the texts around it, so it
    // goes through the asset reader.
    AssetReaders::ReadAsset(json, "country", manufacturer.country);
    ReadInto(json, "icon", manufacturer.icon);
    ReadInto(json, "description", manufacturer.description);
}

void ReadFrom(const engine::Json& json, VehicleClass& vehicleClass) {
    ReadInto(json, "displayName", vehicleClass.displayName);
    ReadInto(json, "icon", vehicleClass.icon);
    ReadInto(json, "performanceRating", vehicleClass.performanceRating);
    ReadInto(json, "description", vehicleClass.description);
}

// Fills the inherited item fields first and then the vehicle's own; the maker and the class are
// linked as assets, while the prefab has its own reader.
void ReadFrom(const engine::Json& json, VehicleDefinition& vehicle) {
    // The cast picks the overload for the base type. Without it the call would resolve to this
    // same function and recurse without end.
    ReadFrom(json, static_cast<ItemDefinition&>(vehicle));
    AssetReaders::ReadPrefab(json, "prefab", vehicle.prefab);
    AssetReaders::ReadAsset(json, "manufacturer", vehicle.manufacturer);
    AssetReaders::ReadAsset(json, "vehicleClass", vehicle.vehicleClass);
    ReadInto(json, "defaultStats", vehicle.defaultStats);
    ReadInto(json, "year", vehicle.year);
}

}  // namespace VOXA
