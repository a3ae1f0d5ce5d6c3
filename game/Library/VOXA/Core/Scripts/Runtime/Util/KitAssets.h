#pragma once
// The kit's asset database: data assets by path (relative to the content root, e.g.
// "VOXA/Settings/GeneralSettings.json"), each read once and shared. A file may name its concrete
// type ("type": "VehicleDefinition") so that a reference to a base type (an item of a reward)
// loads the right record. A missing or broken file, a reference loop or a type mismatch logs a
// warning and gives none, as does a path that would leave the content folder. Main thread only.
//
// Loading problems go to the engine log directly, never through the kit logger: the kit logger
// reads the settings hub, which may be the very asset being loaded.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

class KitAssets {
public:
    using Factory = std::function<std::shared_ptr<DataAsset>(const engine::Json&)>;

    // The asset at `path` as a T; none for an empty path.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        if (path.empty()) {
            return nullptr;
        }
        std::shared_ptr<DataAsset> asset =
            LoadErased(path, typeid(T), [](const engine::Json& json) {
                auto made = std::make_shared<T>();
                ReadFrom(json, *made);
                return std::shared_ptr<DataAsset>(std::move(made));
            });
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) {
            WarnWrongType(path, typeid(T).name());
        }
        return typed;
    }

    // Puts an asset made in code under a path (tests, tools); replaces what was there.
    static void Add(std::string path, std::shared_ptr<DataAsset> asset);
    static bool Has(std::string_view path);
    // Forgets every loaded asset; the next Load reads the files again.
    static void Clear();

    // Concrete types that a file can name in its "type" member.
    static void RegisterType(std::string typeName, Factory factory);

    // A relative path that stays inside the content folder: not absolute, no ".." part, no
    // backslash, drive colon or NUL. Anything else is refused before it reaches a file.
    static bool IsContentPath(std::string_view path);

private:
    static std::shared_ptr<DataAsset> LoadErased(std::string_view path, const std::type_info& type,
                                                 const Factory& makeRequested);
    static void WarnWrongType(std::string_view path, const char* typeName);
};

}  // namespace VOXA
