#pragma once
// Named properties of a type, read and written by name at run time, for the set-up tools that
// work on components they know only by name (see ZebFullscreenUIPanel). A type's properties
// are registered once with a getter and a setter over std::any; a missing property or a value
// of the wrong type gives none (or false) and a log line.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>

class ZebReflection {
public:
    // The name a type is found by (a component known to a tool only by name).
    template <class T>
    static void NameType(const std::string& name) {
        TypeNames()[std::type_index(typeid(T))] = name;
    }
    // The registered name of the object's own (most derived) type; empty when it has none.
    template <class T>
    static std::string TypeNameOf(const T& object) {
        const auto found = TypeNames().find(std::type_index(typeid(object)));
        return found == TypeNames().end() ? std::string() : found->second;
    }

    template <class T, class V>
    static void Register(const std::string& name, std::function<V(const T&)> get,
                         std::function<void(T&, const V&)> set) {
        Properties()[{std::type_index(typeid(T)), name}] = {
            [get](const void* object) { return std::any(get(*static_cast<const T*>(object))); },
            [set](void* object, const std::any& value) {
                const V* typed = std::any_cast<V>(&value);
                if (typed == nullptr) {
                    return false;
                }
                set(*static_cast<T*>(object), *typed);
                return true;
            }};
    }

    template <class T>
    static std::any GetPropValue(const T& object, const std::string& name) {
        const Property* property = Find(std::type_index(typeid(object)), name);
        return property ? property->get(&object) : std::any();
    }
    template <class T>
    static bool SetPropValue(T& object, const std::string& name, const std::any& value) {
        const Property* property = Find(std::type_index(typeid(object)), name);
        return property && Report(property->set(&object, value), name);
    }

private:
    struct Property {
        std::function<std::any(const void*)> get;
        std::function<bool(void*, const std::any&)> set;
    };
    using Key = std::pair<std::type_index, std::string>;

    static std::map<Key, Property>& Properties();
    static std::map<std::type_index, std::string>& TypeNames();
    static const Property* Find(std::type_index type, const std::string& name);
    static bool Report(bool set, const std::string& name);
};
