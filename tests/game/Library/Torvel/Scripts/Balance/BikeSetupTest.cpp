/*
 * Loads the bike set-up files and checks their contents, their limits and how bad input is
 * handled. Each test opens a ContentScope first, which provides the test world with its log and
 * points the resources at the shipped content. Loading by id reads those files, while the parser
 * is also given text directly so that errors can be tested without a file.
 */
#include "game/Library/Torvel/Scripts/Balance/BikeSetup.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "support/TestWorld.h"

namespace Mek {
namespace {

// The world is a member and is therefore complete before the constructor body sets the content
// root.
struct ContentScope {
    testing_support::TestWorld world;
    ContentScope() { engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR); }
};

TEST(BikeSetupTest, EveryShippedBikeLoadsWithTwoWheelsAndItsCurves) {
    ContentScope scope;
    for (const std::string& id : BikeIds()) {
        const std::optional<BikeSetup> setup = LoadBikeSetup(id);
        ASSERT_TRUE(setup) << id;
        EXPECT_EQ(setup->Id, id);
        // The order is fixed, front wheel first and rear second. The assertion on the size
        // protects the two index accesses below.
        ASSERT_EQ(setup->Wheels.size(), 2u);
        EXPECT_NE(setup->Wheels[0].SteerPercent, 0.0f) << "front wheel steers";
        EXPECT_TRUE(setup->Wheels[1].DriveWheel) << "rear wheel drives";
        EXPECT_GT(setup->Engine.MotorTorqueFromRpmCurve.length(), 3);
        EXPECT_GT(setup->Bike.SpeedRollAngle.length(), 2);
        EXPECT_GT(setup->Bike.RollAngualrLimit.length(), 2);
        EXPECT_GE(setup->Gearbox.GearsRatio.size(), 5u);
        EXPECT_GT(setup->Engine.SpeedLimit, 0.0f);
        // The shift point has to lie below the cut-off, and the cut-off below the maximum, so that
        // the next gear is due before the engine is cut.
        EXPECT_LT(setup->Engine.RPMToNextGear, setup->Engine.CutOffRPM);
        EXPECT_LT(setup->Engine.CutOffRPM, setup->Engine.MaxRPM);
    }
}

TEST(BikeSetupTest, AnIdThatIsNotAPlainNameReadsNoFile) {
    ContentScope scope;
    // "../bikes/torvel_250" names a file that exists: it is still refused.
    for (const char* id :
         {"../bikes/torvel_250", "/etc/passwd", "torvel_250.json/..", "", "a\\b"}) {
        EXPECT_FALSE(LoadBikeSetup(id)) << id;
    }
    EXPECT_TRUE(scope.world.log().Has(engine::LogType::Warning, {"refused"}));
}

TEST(BikeSetupTest, TheThreeBikesHaveClearlyDifferentCharacters) {
    ContentScope scope;
    // The values are taken out without a check, so all three files must load, which the first test
    // asserts.
    const BikeSetup light = *LoadBikeSetup("torvel_250");
    const BikeSetup middle = *LoadBikeSetup("torvel_700");
    const BikeSetup heavy = *LoadBikeSetup("torvel_1000rr");
    EXPECT_LT(light.Mass, middle.Mass);
    EXPECT_LE(middle.Mass, heavy.Mass);
    EXPECT_LT(light.Engine.MaxMotorTorque * 2.0f, middle.Engine.MaxMotorTorque);
    EXPECT_LT(middle.Engine.MaxMotorTorque * 1.4f, heavy.Engine.MaxMotorTorque);
    EXPECT_LT(light.Engine.SpeedLimit, middle.Engine.SpeedLimit);
    EXPECT_LT(middle.Engine.SpeedLimit, heavy.Engine.SpeedLimit);
    EXPECT_LT(light.Steer.ABS, heavy.Steer.ABS);
    EXPECT_GT(heavy.Steer.TCS, 0.0f) << "the superbike rides with traction control";
}

TEST(BikeSetupTest, BrokenOrIncompleteFilesAreRefusedWithALogLine) {
    ContentScope scope;
    EXPECT_FALSE(ParseBikeSetup("{ not json", "broken.json"));
    bool named = false;
    for (const std::string& line : scope.world.logLines()) {
        // Matched as part of a line, so that further text around the message does not matter.
        named =
            named || line.find("Bike set-up broken.json is not a JSON object") != std::string::npos;
    }
    EXPECT_TRUE(named);
    EXPECT_FALSE(ParseBikeSetup(R"({"Wheels": [{}]})", "one.json"));
    EXPECT_TRUE(scope.world.Logged("Bike set-up one.json needs two wheels (front, rear), has 1"));
    EXPECT_FALSE(LoadBikeSetup("no_such_bike"));

    // A missing wheel is fatal, but single bad values are not: the mass of -1 becomes 200 with a
    // log line, and the text given for MaxRPM leaves the default of 7000.
    const std::optional<BikeSetup> massless = ParseBikeSetup(
        R"({"Mass": -1, "Wheels": [{}, {}], "Engine": {"MaxRPM": "fast"}})", "m.json");
    ASSERT_TRUE(massless);
    EXPECT_EQ(massless->Mass, 200.0f);
    EXPECT_EQ(massless->Engine.MaxRPM, 7000.0f) << "a member of the wrong kind keeps its default";
    EXPECT_TRUE(scope.world.Logged("Bike set-up m.json has no mass; using 200 kg"));
}

}  // namespace
}  // namespace Mek
