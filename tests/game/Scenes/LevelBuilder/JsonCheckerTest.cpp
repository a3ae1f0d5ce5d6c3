#include "game/Scenes/LevelBuilder/JsonChecker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace {

engine::Quaternion ReadRotation(const engine::Json& value) {
    JsonChecker check;
    engine::Quaternion read{};
    check.Rotation(engine::Json{{"rotation", value}}, "", "rotation", read, true);
    EXPECT_TRUE(check.ok()) << check.Report();
    return read;
}

// A rotation read, written and read again stays the same to the bit, whether the file held it
// unit to float precision (as the level builder writes it) or only near unit length (a
// hand-edited file): normalising a unit rotation again could move its last bits on every read.
TEST(JsonChecker, ARotationReadsBackBitForBit) {
    struct Case {
        engine::Json value;
        bool unit;  // already unit to float precision: read exactly as written
    };
    const Case cases[] = {
        {engine::Json::array({0.056662668, 0.9375617, -0.18317503, 0.2901969}), true},
        {engine::Json::array({0.0, 0.0, 0.0, 1.0}), true},
        {engine::Json::array({0.5, 0.5, 0.5, 0.5}), true},
        {engine::Json::array({0.7071, 0.0, 0.0, 0.7071}), false},
        {engine::Json::array({0.1, 0.2, 0.3, 0.927}), false},
    };
    for (const Case& c : cases) {
        const engine::Quaternion first = ReadRotation(c.value);
        const std::string written = engine::DumpCompact(RotationJson(first));
        if (c.unit) {
            std::vector<float> floats;
            ASSERT_TRUE(engine::ReadValue(c.value, floats));
            EXPECT_EQ(written, engine::DumpCompact(engine::ToJson(floats))) << c.value.dump();
        }
        const engine::Quaternion second = ReadRotation(RotationJson(first));
        EXPECT_EQ(engine::DumpCompact(RotationJson(second)), written) << c.value.dump();
        EXPECT_NEAR(engine::Quat::Dot(first, first), 1.0f, 1e-6f) << c.value.dump();
    }
}

}  // namespace
