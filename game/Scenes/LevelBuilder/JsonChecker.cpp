/*
 * Checks the members of parsed JSON one at a time and hands the caller only values that pass. Each
 * typed reader looks its member up through Member, tests the kind, then the range where it has
 * one, and assigns `out` as its last step, so an early return leaves the caller's default
 * standing. A fault goes into one shared list and does not stop the reading, so a single pass over
 * a file can collect several. The writers at the end put the components in the order the readers
 * take them.
 */
#include "game/Scenes/LevelBuilder/JsonChecker.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace {

// Quotes the faulty value in a message, cut to 40 bytes so a large list or object cannot swamp it:
// 41 bytes become the first 40 plus "...", while exactly 40 stay whole.
std::string Describe(const engine::Json& value) {
    std::string text = engine::DumpCompact(value);
    constexpr std::size_t limit = 40;
    if (text.size() > limit) {
        text = text.substr(0, limit) + "...";
    }
    return text;
}

// A stream prints a float without trailing zeros, so a limit of 0.5 reads "0.5" where
// std::to_string would give "0.500000".
std::string FormatNumber(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

std::string JsonChecker::Path(std::string_view parent, std::string_view key) {
    if (parent.empty()) {
        return std::string(key);
    }
    return std::string(parent) + "." + std::string(key);
}

std::string JsonChecker::Path(std::string_view parent, std::size_t index) {
    return std::string(parent) + "[" + std::to_string(index) + "]";
}

void JsonChecker::Fail(std::string_view path, std::string_view message) {
    _errors.push_back(std::string(path) + ": " + std::string(message));
}

std::string JsonChecker::Report() const {
    std::string report;
    for (const std::string& error : _errors) {
        if (!report.empty()) {
            report += "\n";
        }
        report += error;
    }
    return report;
}

const engine::Json* JsonChecker::Member(const engine::Json& object, std::string_view parent,
                                        std::string_view key, bool required) {
    // No fault is recorded here, even for a required member: whoever passes the value in has to
    // check that it is an object.
    if (!object.is_object()) {
        return nullptr;
    }
    const engine::Json* member = engine::FindMember(object, key);
    if (!member && required) {
        Fail(Path(parent, key), "missing");
    }
    return member;
}

const engine::Json* JsonChecker::Array(const engine::Json& object, std::string_view parent,
                                       std::string_view key, bool required, std::size_t minCount) {
    const engine::Json* member = Member(object, parent, key, required);
    if (!member) {
        return nullptr;
    }
    if (!member->is_array()) {
        Fail(Path(parent, key), "must be a list (got " + Describe(*member) + ")");
        return nullptr;
    }
    // A list that is too short comes back as null as well, so a caller holding a pointer may index
    // the first minCount elements. With the default of 0 an empty list passes.
    if (member->size() < minCount) {
        Fail(Path(parent, key), "needs at least " + std::to_string(minCount) + " entries (got " +
                                    std::to_string(member->size()) + ")");
        return nullptr;
    }
    return member;
}

void JsonChecker::Number(const engine::Json& object, std::string_view parent, std::string_view key,
                         float& out, float min, float max, bool required) {
    const engine::Json* member = Member(object, parent, key, required);
    if (!member) {
        return;
    }
    float value = 0.0f;
    // NaN has to be caught here: both comparisons of the range test below are false for it, so it
    // would pass as in range. Reading into a local keeps `out` untouched on failure.
    if (!engine::ReadValue(*member, value) || !std::isfinite(value)) {
        Fail(Path(parent, key), "must be a number (got " + Describe(*member) + ")");
        return;
    }
    // Both ends are allowed: with 0 to 10, 10 passes and 10.5 is refused rather than clamped.
    if (value < min || value > max) {
        Fail(Path(parent, key), "must be between " + FormatNumber(min) + " and " +
                                    FormatNumber(max) + " (got " + FormatNumber(value) + ")");
        return;
    }
    out = value;
}

void JsonChecker::Integer(const engine::Json& object, std::string_view parent, std::string_view key,
                          int& out, int min, int max, bool required) {
    const engine::Json* member = Member(object, parent, key, required);
    if (!member) {
        return;
    }
    int value = 0;
    if (!engine::ReadValue(*member, value)) {
        Fail(Path(parent, key), "must be a whole number (got " + Describe(*member) + ")");
        return;
    }
    if (value < min || value > max) {
        Fail(Path(parent, key), "must be between " + std::to_string(min) + " and " +
                                    std::to_string(max) + " (got " + std::to_string(value) + ")");
        return;
    }
    out = value;
}

void JsonChecker::Bool(const engine::Json& object, std::string_view parent, std::string_view key,
                       bool& out, bool required) {
    const engine::Json* member = Member(object, parent, key, required);
    if (!member) {
        return;
    }
    if (!member->is_boolean()) {
        Fail(Path(parent, key), "must be true or false (got " + Describe(*member) + ")");
        return;
    }
    out = member->get<bool>();
}

void JsonChecker::String(const engine::Json& object, std::string_view parent, std::string_view key,
                         std::string& out, std::size_t maxLength, bool required, bool identifier) {
    const engine::Json* member = Member(object, parent, key, required);
    if (!member) {
        return;
    }
    if (!member->is_string()) {
        Fail(Path(parent, key), "must be text (got " + Describe(*member) + ")");
        return;
    }
    // A reference into the JSON value, so nothing is copied until the text has passed. get_ref
    // throws on another kind, hence the is_string test before it.
    const std::string& value = member->get_ref<const std::string&>();
    // An optional string may be empty: it passes, skips the character loop and overwrites `out`
    // with empty text. Only a required one needs at least one character.
    if (value.size() > maxLength || (required && value.empty())) {
        Fail(Path(parent, key), "must be 1 to " + std::to_string(maxLength) + " characters long");
        return;
    }
    if (identifier) {
        for (const char c : value) {
            const bool allowed =
                (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
            if (!allowed) {
                Fail(Path(parent, key),
                     "may hold only a-z, 0-9, '_' and '-' (got \"" + value + "\")");
                return;
            }
        }
    }
    out = value;
}

void JsonChecker::Vector(const engine::Json& object, std::string_view parent, std::string_view key,
                         engine::Vector3& out, float limit, bool required) {
    const engine::Json* member = Member(object, parent, key, required);
    if (!member) {
        return;
    }
    std::vector<float> values;
    if (!engine::ReadValue(*member, values) || values.size() != 3) {
        Fail(Path(parent, key), "must be [x, y, z] (got " + Describe(*member) + ")");
        return;
    }
    for (const float value : values) {
        if (!std::isfinite(value) || std::fabs(value) > limit) {
            Fail(Path(parent, key), "coordinates must be within +-" + FormatNumber(limit) +
                                        " (got " + Describe(*member) + ")");
            return;
        }
    }
    out = {values[0], values[1], values[2]};
}

void JsonChecker::Rotation(const engine::Json& object, std::string_view parent,
                           std::string_view key, engine::Quaternion& out, bool required) {
    const engine::Json* member = Member(object, parent, key, required);
    if (!member) {
        return;
    }
    std::vector<float> values;
    if (!engine::ReadValue(*member, values) || values.size() != 4) {
        Fail(Path(parent, key), "must be [x, y, z, w] (got " + Describe(*member) + ")");
        return;
    }
    // The file lists w last, but the quaternion is built w first: [0, 0, 0, 1] becomes {1, 0, 0,
    // 0}, the identity.
    const engine::Quaternion q{values[3], values[0], values[1], values[2]};
    const float length = std::sqrt(engine::Quat::Dot(q, q));
    // A length of 1.005 passes and is scaled below; 1.02 is refused, and so is all zeros, whose
    // length 0 could not be normalised. The finite test is needed because a NaN length makes the
    // comparison false.
    if (!std::isfinite(length) || std::fabs(length - 1.0f) > 0.01f) {
        Fail(Path(parent, key), "must be a unit rotation (got " + Describe(*member) + ")");
        return;
    }
    // A rotation that is unit to float precision is kept bit for bit: normalising it again
    // could move its last bits, and then every write and read of the file would change it.
    constexpr float kUnitTolerance = 4.0f * std::numeric_limits<float>::epsilon();
    // The tolerance is about 4.8e-7, so a length of 1.0000002 keeps its bits while 1.001 is
    // normalised.
    out = std::fabs(length - 1.0f) <= kUnitTolerance ? q : engine::Quat::Normalize(q);
}

engine::Json VectorJson(const engine::Vector3& value) {
    return engine::Json::array(
        {engine::JsonFloat(value.x), engine::JsonFloat(value.y), engine::JsonFloat(value.z)});
}

// Writes w last, undoing the reordering in Rotation, so that what is written reads back as the
// same rotation.
engine::Json RotationJson(const engine::Quaternion& value) {
    return engine::Json::array({engine::JsonFloat(value.x), engine::JsonFloat(value.y),
                                engine::JsonFloat(value.z), engine::JsonFloat(value.w)});
}
