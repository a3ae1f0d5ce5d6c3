/*
 * Reads colours, curves, vectors, integer pairs and prefab references out of JSON members. The
 * public readers find the member by key, and the file-local helpers convert a single value, so
 * single fields and lists share the same parsing. Results are built in locals and assigned at the
 * end, so a reader that returns false has left its field untouched.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/AssetReaders.h"

namespace VOXA::AssetReaders {
namespace {

// Accepts a colour string or an array of three or four numbers; out is written only on success.
bool ColorFrom(const engine::Json& value, engine::Color& out) {
    if (value.is_string()) {
        const auto parsed = engine::ParseHtmlColor(value.get_ref<const std::string&>());
        if (parsed) {
            out = *parsed;
        }
        return parsed.has_value();
    }
    if (!value.is_array() || value.size() < 3 || value.size() > 4) {
        return false;
    }
    // Alpha starts at 1, so [1, 0, 0] becomes opaque red.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!engine::ReadValue(value[i], channels[i])) {
            return false;
        }
    }
    out = engine::Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

// The array must have exactly count entries. The local buffer holds three, so count must not go
// above 3. Copying happens in a second loop so that a bad last entry can't leave out half written.
bool FloatsFrom(const engine::Json& value, float* out, std::size_t count) {
    if (!value.is_array() || value.size() != count) {
        return false;
    }
    float read[3] = {};
    for (std::size_t i = 0; i < count; ++i) {
        if (!engine::ReadValue(value[i], read[i])) {
            return false;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = read[i];
    }
    return true;
}

// Null counts as a successful read that clears the reference, unlike a missing member, which the
// callers report as false.
bool PrefabFrom(const engine::Json& value, PrefabReference& out) {
    if (value.is_null()) {
        out = PrefabReference{};
        return true;
    }
    if (!value.is_string()) {
        return false;
    }
    out = PrefabReference(value.get<std::string>());
    return true;
}

}  // namespace

bool ReadColor(const engine::Json& object, std::string_view key, engine::Color& field) {
    const engine::Json* member = engine::FindMember(object, key);
    return member != nullptr && ColorFrom(*member, field);
}

bool ReadColorList(const engine::Json& object, std::string_view key,
                   std::vector<engine::Color>& field) {
    const engine::Json* member = engine::FindMember(object, key);
    if (member == nullptr || !member->is_array()) {
        return false;
    }
    std::vector<engine::Color> colors;
    for (const engine::Json& entry : *member) {
        engine::Color color;
        // One bad entry rejects the whole list and keeps the old one, whereas an empty array
        // succeeds and empties the field.
        if (!ColorFrom(entry, color)) {
            return false;
        }
        colors.push_back(color);
    }
    field = std::move(colors);
    return true;
}

bool ReadCurve(const engine::Json& object, std::string_view key, engine::AnimationCurve& field) {
    const engine::Json* member = engine::FindMember(object, key);
    if (member == nullptr) {
        return false;
    }
    // Both layouts end up in keys: the member itself when it is an array, or its "keys" member
    // when it is an object.
    const engine::Json* keys = member;
    if (member->is_object()) {
        keys = engine::FindMember(*member, "keys");
    }
    if (keys == nullptr || !keys->is_array()) {
        return false;
    }
    std::vector<engine::Keyframe> frames;
    for (const engine::Json& entry : *keys) {
        if (!entry.is_object()) {
            return false;
        }
        engine::Keyframe frame;
        // Time and value are required, and a key lacking either rejects the whole curve.
        if (engine::ReadInto(entry, "time", frame.time) != engine::JsonRead::Read ||
            engine::ReadInto(entry, "value", frame.value) != engine::JsonRead::Read) {
            return false;
        }
        // Tangents are optional: the result is ignored, and a missing one keeps the Keyframe's
        // default.
        engine::ReadInto(entry, "inTangent", frame.inTangent);
        engine::ReadInto(entry, "outTangent", frame.outTangent);
        frames.push_back(frame);
    }
    field = engine::AnimationCurve(std::move(frames));
    return true;
}

bool ReadVector2(const engine::Json& object, std::string_view key, engine::Vector2& field) {
    const engine::Json* member = engine::FindMember(object, key);
    float values[2];
    // values has no initial contents and is read only after FloatsFrom returns true, which means
    // both entries were written.
    if (member == nullptr || !FloatsFrom(*member, values, 2)) {
        return false;
    }
    field = engine::Vector2{values[0], values[1]};
    return true;
}

bool ReadVector3(const engine::Json& object, std::string_view key, engine::Vector3& field) {
    const engine::Json* member = engine::FindMember(object, key);
    float values[3];
    if (member == nullptr || !FloatsFrom(*member, values, 3)) {
        return false;
    }
    field = engine::Vector3{values[0], values[1], values[2]};
    return true;
}

bool ReadIntPair(const engine::Json& object, std::string_view key, int& first, int& second) {
    const engine::Json* member = engine::FindMember(object, key);
    if (member == nullptr || !member->is_array() || member->size() != 2) {
        return false;
    }
    int a = 0;
    int b = 0;
    // Both numbers are read before either output is set, so [3, "x"] changes neither first nor
    // second.
    if (!engine::ReadValue((*member)[0], a) || !engine::ReadValue((*member)[1], b)) {
        return false;
    }
    first = a;
    second = b;
    return true;
}

bool ReadPrefab(const engine::Json& object, std::string_view key, PrefabReference& field) {
    const engine::Json* member = engine::FindMember(object, key);
    return member != nullptr && PrefabFrom(*member, field);
}

bool ReadPrefabList(const engine::Json& object, std::string_view key,
                    std::vector<PrefabReference>& field) {
    const engine::Json* member = engine::FindMember(object, key);
    if (member == nullptr || !member->is_array()) {
        return false;
    }
    std::vector<PrefabReference> prefabs;
    for (const engine::Json& entry : *member) {
        PrefabReference prefab;
        // The result is ignored: an entry that is neither a string nor null stays as an empty
        // reference, so later entries keep their index in the file.
        PrefabFrom(entry, prefab);
        prefabs.push_back(std::move(prefab));
    }
    field = std::move(prefabs);
    return true;
}

}  // namespace VOXA::AssetReaders
