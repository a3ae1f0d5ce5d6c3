#pragma once
// Readers for the member kinds of the kit's asset files that the engine's JSON readers do not
// know: references to other assets (a path string, null for none), colours, curves, pairs and
// templates. Like engine::ReadInto, each leaves the field as it is when the member is missing or
// of the wrong kind, and never throws.
//
//   colour:   [r, g, b] or [r, g, b, a] (0..1), or "#RRGGBB" / "#RRGGBBAA" / a colour name
//   curve:    [{"time": 0, "value": 5, "inTangent": 0, "outTangent": 0}, ...] or {"keys": [...]}
//   pair:     [x, y]
//   template: "path/of/registered/template" (empty or null for none)
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace VOXA::AssetReaders {

bool ReadColor(const engine::Json& object, std::string_view key, engine::Color& field);
bool ReadColorList(const engine::Json& object, std::string_view key,
                   std::vector<engine::Color>& field);
bool ReadCurve(const engine::Json& object, std::string_view key, engine::AnimationCurve& field);
bool ReadVector2(const engine::Json& object, std::string_view key, engine::Vector2& field);
bool ReadVector3(const engine::Json& object, std::string_view key, engine::Vector3& field);
bool ReadIntPair(const engine::Json& object, std::string_view key, int& first, int& second);
bool ReadPrefab(const engine::Json& object, std::string_view key, PrefabReference& field);
bool ReadPrefabList(const engine::Json& object, std::string_view key,
                    std::vector<PrefabReference>& field);

// A path string loads the asset; null or "" empties the field.
template <class T>
bool ReadAsset(const engine::Json& object, std::string_view key, std::shared_ptr<T>& field) {
    const engine::Json* member = engine::FindMember(object, key);
    if (member == nullptr) {
        return false;
    }
    if (member->is_null()) {
        field = nullptr;
        return true;
    }
    if (!member->is_string()) {
        return false;
    }
    field = KitAssets::Load<T>(member->get_ref<const std::string&>());
    return true;
}

// An array of path strings; an entry that is null or names nothing loadable stays as an empty
// entry, as an unassigned slot of an asset list does.
template <class T>
bool ReadAssetList(const engine::Json& object, std::string_view key,
                   std::vector<std::shared_ptr<T>>& field) {
    const engine::Json* member = engine::FindMember(object, key);
    if (member == nullptr || !member->is_array()) {
        return false;
    }
    std::vector<std::shared_ptr<T>> items;
    for (const engine::Json& entry : *member) {
        items.push_back(entry.is_string() ? KitAssets::Load<T>(entry.get_ref<const std::string&>())
                                          : nullptr);
    }
    field = std::move(items);
    return true;
}

}  // namespace VOXA::AssetReaders
