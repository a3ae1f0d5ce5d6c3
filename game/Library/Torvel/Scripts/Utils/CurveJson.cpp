/*
 * Converts curves to and from JSON. Keys are collected in a local list and the caller's curve is
 * assigned only after the last one has parsed, so a bad key halfway through cannot leave it partly
 * changed. An empty array is accepted and gives a curve without keys.
 */
#include "game/Library/Torvel/Scripts/Utils/CurveJson.h"

#include <vector>

namespace Mek {

bool ReadCurve(const engine::Json& json, engine::AnimationCurve& curve) {
    if (!json.is_array()) {
        return false;
    }
    std::vector<engine::Keyframe> keys;
    bool pairs = true;
    for (const engine::Json& item : json) {
        engine::Keyframe key;
        if (item.is_array() && item.size() == 2) {
            if (!engine::ReadValue(item[0], key.time) || !engine::ReadValue(item[1], key.value)) {
                return false;
            }
        } else if (item.is_object()) {
            // A single object key turns off automatic tangents for the whole curve; pairs mixed in
            // with it keep the default tangents of a Keyframe.
            pairs = false;
            if (engine::ReadInto(item, "time", key.time) != engine::JsonRead::Read ||
                engine::ReadInto(item, "value", key.value) != engine::JsonRead::Read) {
                return false;
            }
            // Tangents are optional, unlike time and value: the results are ignored.
            engine::ReadInto(item, "inTangent", key.inTangent);
            engine::ReadInto(item, "outTangent", key.outTangent);
        } else {
            return false;
        }
        keys.push_back(key);
    }
    engine::AnimationCurve read(std::move(keys));
    if (pairs) {
        read.AutoTangents();
    }
    curve = std::move(read);
    return true;
}

// Writes the object form, so that reading the curve back keeps its tangents instead of computing
// new ones.
engine::Json CurveToJson(const engine::AnimationCurve& curve) {
    engine::Json keys = engine::Json::array();
    for (const engine::Keyframe& key : curve.keys()) {
        engine::Json item = engine::Json::object();
        item["time"] = engine::JsonFloat(key.time);
        item["value"] = engine::JsonFloat(key.value);
        item["inTangent"] = engine::JsonFloat(key.inTangent);
        item["outTangent"] = engine::JsonFloat(key.outTangent);
        keys.push_back(std::move(item));
    }
    return keys;
}

// The result tells an absent member from one that is present but unreadable.
engine::JsonRead ReadCurveInto(const engine::Json& object, std::string_view key,
                               engine::AnimationCurve& curve) {
    const engine::Json* member = engine::FindMember(object, key);
    if (member == nullptr) {
        return engine::JsonRead::Missing;
    }
    return ReadCurve(*member, curve) ? engine::JsonRead::Read : engine::JsonRead::WrongType;
}

}  // namespace Mek
