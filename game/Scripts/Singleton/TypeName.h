#pragma once
// The plain class name of a type (no namespace), as auto-created singleton objects are named.
#include <string>
#include <typeinfo>

namespace GameSDK::Singleton {

std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName() {
    const std::string full = DemangledName(typeid(T));
    const auto templateStart = full.find('<');
    const auto lastScope = full.rfind("::", templateStart);
    return lastScope == std::string::npos ? full : full.substr(lastScope + 2);
}

}  // namespace GameSDK::Singleton
