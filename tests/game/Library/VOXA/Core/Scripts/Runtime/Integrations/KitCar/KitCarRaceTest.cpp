// The kit's own car in the game's path: a whole headless race of kit cars driven by their AI
// riders through the vehicle interface (every car finishes, the same seed gives the same
// result, and the wheels lay tyre marks), and a crash that dents and sparks, then a repair.
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/KitCar/KitCars.h"

#include <gtest/gtest.h>

#include <string>

#include "../../Vehicle/KitCarWorld.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/MeshDeformation.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/TyremarkGenerator.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelSurfaceManager.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "support/KitWorld.h"

namespace {

using VOXA::HeadlessRace;
using VOXA::HeadlessRaceOptions;

// Plays complete races through HeadlessRace and checks their result documents, then examines crash
// damage on a single kit car. The race tests share a fixture that registers the levels and
// installs the services before a race starts, and one set of options that a test may alter. Run
// plays a race to its end, while Begin and End enclose a race that the test steps itself. The
// crash tests use a smaller world with one car and either drive it into a wall or call the
// deformer directly.
class KitCarRaceTest : public ::testing::Test {
protected:
    KitCarRaceTest() {
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        GameServiceSet::Install();
    }
    // The body runs before the members are destroyed, so the resources are cleared while the world
    // still exists.
    ~KitCarRaceTest() override { engine::Resources::Clear(); }

    // Returns a new copy on each call with the other fields at their defaults, so two calls
    // describe the same race and a test may change its own copy.
    static HeadlessRaceOptions KitCarRace() {
        HeadlessRaceOptions options;
        options.level = 0;
        options.laps = 1;
        options.opponents = 3;
        options.vehicle = VOXA::kVehicleKitCar;
        return options;
    }

    testing_support::KitWorld kit;
};

TEST_F(KitCarRaceTest, EveryKitCarFinishesAndTheRaceRepeats) {
    const VOXA::HeadlessRaceResult result = HeadlessRace::Run(KitCarRace());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.completed);
    const engine::Json& racers = result.document["racers"];
    // Three opponents and the player.
    ASSERT_EQ(racers.size(), 4u);
    for (const engine::Json& racer : racers) {
        SCOPED_TRACE(racer.dump());
        EXPECT_EQ(racer["bike"], "Kit Car");
        EXPECT_EQ(racer["laps"], 1);
        // A null time marks a racer without a finish.
        EXPECT_FALSE(racer["finishTime"].is_null());
    }
    // The second race runs in the same process, so state left over from the first would show as a
    // difference too. Comparing the printed documents covers every field, not just the order of
    // finish.
    const VOXA::HeadlessRaceResult again = HeadlessRace::Run(KitCarRace());
    EXPECT_EQ(engine::DumpIndented(again.document), engine::DumpIndented(result.document));
}

TEST_F(KitCarRaceTest, LaunchingCarsLayTyreMarksOnTheTrack) {
    HeadlessRace race;
    ASSERT_TRUE(race.Begin(KitCarRace())) << race.error();
    // Looked up after Begin, once the race has been set up.
    const VOXA::WheelSurfaceManager* surfaces = VOXA::WheelSurfaceManager::Instance();
    ASSERT_NE(surfaces, nullptr);
    const auto asphalt = VOXA::VOXACore::Instance()->VehicleSettings().fallbackWheelSurface;
    VOXA::TyremarkGenerator* marks = surfaces->GetTyremarksForSurface(asphalt.get());
    ASSERT_NE(marks, nullptr);
    // Stops at the first mark or after 3000 frames; the check that follows tells the two endings
    // apart.
    kit.world.StepUntil([&] { return marks->MarkIndex() > 0; }, 3000, HeadlessRace::kFrameSeconds);
    EXPECT_GT(marks->MarkIndex(), 0);
    race.End();
}

TEST_F(KitCarRaceTest, UnknownVehicleIsRefused) {
    HeadlessRaceOptions options = KitCarRace();
    options.vehicle = "truck";
    // A bad vehicle name comes back as a failed result whose error repeats the name, not as an
    // exception.
    const VOXA::HeadlessRaceResult result = HeadlessRace::Run(options);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("truck"), std::string::npos);
}

TEST(KitCarCrashTest, CrashDentsAndSparksAndRepairRestoresTheBody) {
    testing_support::KitCarWorld w;
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    // With a depth of 1 the near face is at z 11.5, and a height of 2 around y 1 makes the wall
    // stand from 0 to 2.
    wall.transform().SetPosition({0.0f, 1.0f, 12.0f});
    wall.AddComponent<engine::BoxCollider>().SetSize({10.0f, 2.0f, 1.0f});
    VOXA::VehicleController& car = w.Car();
    VOXA::MeshDeformation* deformer = car.Deformer();
    ASSERT_NE(deformer, nullptr);
    EXPECT_TRUE(car.Damageable());
    car.EnableControl();
    car.SetHandbrakeInput(0.0f);
    // Setting the velocity directly gives a known speed of 15 at the start; the handbrake is let
    // go first so that it does not slow the car on the way.
    car.Body()->SetVelocity(car.transform().forward() * 15.0f);
    w.Step(100);
    EXPECT_GT(car.collision.Hits(), 0);
    EXPECT_GT(car.collision.Emissions(), 0);
    EXPECT_GT(deformer->MaxDisplacement(), 0.01f);
    // Dents are capped at maxDeformation; the small margin allows for float rounding.
    EXPECT_LE(deformer->MaxDisplacement(), deformer->maxDeformation + 1e-4f);

    car.Repair();
    // Repair works over many frames, so the test waits up to 600 of them, 12 s. Repaired means
    // close to the original shape, within 0.002, not exactly zero.
    w.kit.world.StepUntil([&] { return deformer->IsRepaired(); }, 600, 0.02);
    EXPECT_TRUE(deformer->IsRepaired());
    EXPECT_FALSE(deformer->IsRepairing());
    EXPECT_LE(deformer->MaxDisplacement(), 0.002f);
}

// A speed of 2 leaves no dent and a speed of 10 does. The slow touch does not start the 0.1 s
// pause between dents either, since the hard impact right after it counts. No frame is stepped, so
// the third impact falls at the same moment as the second and is dropped.
TEST(KitCarCrashTest, SlowTouchMakesNoDent) {
    testing_support::KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    VOXA::MeshDeformation& deformer = *car.Deformer();
    deformer.Impact(car.transform().position(), {0.0f, 0.0f, 2.0f});
    EXPECT_FLOAT_EQ(deformer.MaxDisplacement(), 0.0f);
    deformer.Impact(car.transform().position() + engine::Vector3{0.0f, 0.0f, 2.1f},
                    {0.0f, 0.0f, -10.0f});
    EXPECT_GT(deformer.MaxDisplacement(), 0.0f);
    const float first = deformer.MaxDisplacement();
    // A second impact within 0.1 s makes none.
    deformer.Impact(car.transform().position() + engine::Vector3{0.0f, 0.0f, 2.1f},
                    {0.0f, 0.0f, -10.0f});
    EXPECT_FLOAT_EQ(deformer.MaxDisplacement(), first);
}

}  // namespace
