#pragma once
// A strict reader for the level files (circuits and level templates): every member is checked
// for kind and range, and each fault is kept as "path: what is wrong" (paths like
// "waypoints[3].width") so a broken file is refused with a message that says where it broke.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

class JsonChecker {
public:
    // "parent.key", or "key" at the top.
    static std::string Path(std::string_view parent, std::string_view key);
    // "parent[index]".
    static std::string Path(std::string_view parent, std::size_t index);

    void Fail(std::string_view path, std::string_view message);
    bool ok() const { return _errors.empty(); }
    const std::vector<std::string>& errors() const { return _errors; }
    // All faults on one line each, for a log line or a tool's output.
    std::string Report() const;

    // The member, or null (a fault when it is required and missing).
    const engine::Json* Member(const engine::Json& object, std::string_view parent,
                               std::string_view key, bool required);
    // An array member; its elements are then checked one by one.
    const engine::Json* Array(const engine::Json& object, std::string_view parent,
                              std::string_view key, bool required, std::size_t minCount = 0);

    // Each reader leaves `out` as it was when the member is optional and missing, or faulty.
    void Number(const engine::Json& object, std::string_view parent, std::string_view key,
                float& out, float min, float max, bool required);
    void Integer(const engine::Json& object, std::string_view parent, std::string_view key,
                 int& out, int min, int max, bool required);
    void Bool(const engine::Json& object, std::string_view parent, std::string_view key, bool& out,
              bool required);
    // A string of at most maxLength bytes; with `identifier` only a-z, 0-9, '_' and '-'.
    void String(const engine::Json& object, std::string_view parent, std::string_view key,
                std::string& out, std::size_t maxLength, bool required, bool identifier = false);
    // [x, y, z] with every coordinate within +-limit.
    void Vector(const engine::Json& object, std::string_view parent, std::string_view key,
                engine::Vector3& out, float limit, bool required);
    // [x, y, z, w] of (near) unit length; stored normalised.
    void Rotation(const engine::Json& object, std::string_view parent, std::string_view key,
                  engine::Quaternion& out, bool required);

private:
    std::vector<std::string> _errors;
};

// Writers matching the readers above.
engine::Json VectorJson(const engine::Vector3& value);
engine::Json RotationJson(const engine::Quaternion& value);
