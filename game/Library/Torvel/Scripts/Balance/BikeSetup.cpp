/*
 * Turns a bike's JSON file into a BikeSetup. LoadBikeSetup checks the id, reads the file and
 * passes the text to ParseBikeSetup, which lets the ReadFrom functions write over a set-up that
 * starts out with its defaults, then checks the result. Bad input ends in a log line and an empty
 * optional, except for an unusable mass, which is replaced.
 */
#include "game/Library/Torvel/Scripts/Balance/BikeSetup.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Mek {

using engine::ReadInto;

namespace {

// A vector as [x, y, z]; anything else keeps the default.
void ReadVector(const engine::Json& object, std::string_view key, engine::Vector3& out) {
    // The list is read into a temporary first, so out changes as a whole or not at all: [0, 0.5]
    // has two values and leaves the default in place.
    std::vector<float> values;
    if (ReadInto(object, key, values) == engine::JsonRead::Read && values.size() == 3) {
        out = {values[0], values[1], values[2]};
    }
}

}  // namespace

// This overload lives in Mek while the curve type lives in engine, so argument-dependent lookup
// from engine code would not find it. ReadCurve therefore calls it directly.
void ReadFrom(const engine::Json& j, engine::WheelFrictionCurve& c) {
    ReadInto(j, "extremumSlip", c.extremumSlip);
    ReadInto(j, "extremumValue", c.extremumValue);
    ReadInto(j, "asymptoteSlip", c.asymptoteSlip);
    ReadInto(j, "asymptoteValue", c.asymptoteValue);
    ReadInto(j, "stiffness", c.stiffness);
}

namespace {

// The engine's friction curve has no reader of its own next to it: an object member is read
// with the one above, anything else keeps the curve's defaults.
void ReadCurve(const engine::Json& j, std::string_view key, engine::WheelFrictionCurve& curve) {
    if (const engine::Json* member = engine::FindMember(j, key);
        member != nullptr && member->is_object()) {
        ReadFrom(*member, curve);
    }
}

}  // namespace

// Fields missing from the file keep what w already holds, and this reaches into the curves: a
// SidewaysFriction of {"stiffness": 2} changes the stiffness and keeps the default slips 0.2 and
// 0.5.
void ReadFrom(const engine::Json& j, WheelSetup& w) {
    ReadInto(j, "Name", w.Name);
    ReadVector(j, "Position", w.Position);
    ReadInto(j, "Radius", w.Radius);
    ReadInto(j, "Mass", w.Mass);
    ReadInto(j, "DampingRate", w.DampingRate);
    ReadInto(j, "SuspensionDistance", w.SuspensionDistance);
    ReadInto(j, "Spring", w.Spring);
    ReadInto(j, "Damper", w.Damper);
    ReadInto(j, "TargetPosition", w.TargetPosition);
    ReadCurve(j, "ForwardFriction", w.ForwardFriction);
    ReadCurve(j, "SidewaysFriction", w.SidewaysFriction);
    ReadInto(j, "SteerPercent", w.SteerPercent);
    ReadInto(j, "DriveWheel", w.DriveWheel);
    ReadInto(j, "MaxBrakeTorque", w.MaxBrakeTorque);
    ReadInto(j, "HandBrakeWheel", w.HandBrakeWheel);
    ReadInto(j, "BrakeSpeed", w.BrakeSpeed);
}

// The key strings must match the files letter for letter. A key that is not found leaves the
// default without stopping the load, so rename a key here and in every bike file together.
void ReadFrom(const engine::Json& j, BikeSetup& s) {
    ReadInto(j, "Id", s.Id);
    ReadInto(j, "VehicleName", s.VehicleName);
    ReadInto(j, "Mass", s.Mass);
    ReadInto(j, "Drag", s.Drag);
    ReadInto(j, "AngularDrag", s.AngularDrag);
    ReadVector(j, "InertiaTensor", s.InertiaTensor);
    ReadVector(j, "CenterOfMass", s.CenterOfMass);
    ReadVector(j, "FrontComPosition", s.FrontComPosition);
    ReadVector(j, "RearComPosition", s.RearComPosition);
    ReadVector(j, "BodyCenter", s.BodyCenter);
    ReadVector(j, "BodySize", s.BodySize);
    ReadInto(j, "StartEngineInAwake", s.StartEngineInAwake);
    ReadInto(j, "StartEngineDellay", s.StartEngineDellay);
    ReadInto(j, "Engine", s.Engine);
    ReadInto(j, "Gearbox", s.Gearbox);
    ReadInto(j, "Steer", s.Steer);
    ReadInto(j, "Bike", s.Bike);
    ReadInto(j, "Wheels", s.Wheels);
}

std::optional<BikeSetup> ParseBikeSetup(std::string_view text, const std::string& source) {
    std::string error;
    const std::optional<engine::Json> json = engine::TryParse(text, &error);
    // Valid JSON of another kind, such as an array, is refused as well, since the readers look
    // members up by name.
    if (!json || !json->is_object()) {
        engine::Log::Warning("Bike set-up " + source + " is not a JSON object: " + error);
        return std::nullopt;
    }
    BikeSetup setup;
    ReadFrom(*json, setup);
    // Wheels is empty by default, so a file that leaves it out has 0 wheels and is refused here.
    // Only the number is checked: a file listing the rear wheel first would pass.
    if (setup.Wheels.size() != 2) {
        engine::Log::Warning("Bike set-up " + source + " needs two wheels (front, rear), has " +
                             std::to_string(setup.Wheels.size()));
        return std::nullopt;
    }
    // A file without Mass keeps the default 200 and gives no warning. This branch is for a file
    // that states 0 or less.
    if (setup.Mass <= 0.0f) {
        engine::Log::Warning("Bike set-up " + source + " has no mass; using 200 kg");
        setup.Mass = 200.0f;
    }
    return setup;
}

// An id such as torvel_250 becomes bikes/torvel_250.json, while ../x is refused for its dots and
// slash. Empty needs its own test, because all_of is true for an empty string.
std::optional<BikeSetup> LoadBikeSetup(const std::string& id) {
    // The id comes from a content file: only a plain name may become part of a path.
    const bool plain = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        // The written-out ranges do not depend on the locale, and the bytes of an accented UTF-8
        // letter fall outside them.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
    if (!plain) {
        engine::Log::Warning("Bike set-up id \"" + id +
                             "\" refused: only letters, digits, '-' and '_' are allowed");
        return std::nullopt;
    }
    const std::string path = engine::Resources::ContentPath("bikes/" + id + ".json");
    const std::optional<std::string> text = engine::ReadFile(path);
    if (!text) {
        engine::Log::Warning("Bike set-up not found: " + path);
        return std::nullopt;
    }
    std::optional<BikeSetup> setup = ParseBikeSetup(*text, path);
    // An Id given in the file wins, even if it differs from the file's name. The requested id only
    // fills a gap.
    if (setup && setup->Id.empty()) {
        setup->Id = id;
    }
    return setup;
}

// The list is fixed here and not gathered from the folder, so a new bike file must also be added
// by name. It is built on the first call, and the returned reference stays valid afterwards.
const std::vector<std::string>& BikeIds() {
    static const std::vector<std::string> ids{"torvel_250", "torvel_700", "torvel_1000rr"};
    return ids;
}

}  // namespace Mek
