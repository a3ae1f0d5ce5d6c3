#pragma once
// Markers for how authoring tools edit a field; the running game ignores them. Declare one
// beside the field it describes, e.g. `RequireInterfaceAttribute<IVehicle> vehicleMarker;`.
// EnumFlagsAttribute: an enumeration edited as a bit set (read with EnumFlags).
// ExposedDataAssetAttribute: a data-asset field whose contents are edited in place.
// RequireInterfaceAttribute<T>: an assigned object must implement T; T must be an interface,
// which the compiler checks.
#include <type_traits>

namespace VOXA {

struct EnumFlagsAttribute {};

struct ExposedDataAssetAttribute {};

template <class T>
struct RequireInterfaceAttribute {
    static_assert(std::is_polymorphic_v<T> && std::is_abstract_v<T>, "Type must be an interface!");
    using type = T;
};

}  // namespace VOXA
