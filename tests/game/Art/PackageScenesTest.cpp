// The vehicle package's own scenes, played headless on the virtual clock as `--scene` plays
// them: the crash into a wall (dents, a fairing that loosens and later tears off at speed,
// engine damage, the repair), the trailer towed round a bend and unhitched, and the screen
// dashboard during a scripted ride.
#include "game/Art/PackageScenes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/GamePlay/DamageableObject.h"
#include "game/Library/Torvel/Scripts/GamePlay/DetachableObject.h"
#include "game/Library/Torvel/Scripts/GamePlay/TrailerController.h"
#include "game/Library/Torvel/Scripts/GamePlay/VehicleDamageController.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"
#include "game/Library/Torvel/Scripts/Lights/CarLighting.h"
#include "game/Library/Torvel/Scripts/UI/CarStateUI.h"
#include "game/Library/Torvel/Scripts/UI/DashboardInsideCar.h"
#include "game/Library/Torvel/Scripts/UI/DisappearingText.h"
#include "game/Library/Torvel/Scripts/Utils/MathExtentions.h"
#include "support/KitWorld.h"

namespace game {
namespace {

class PackageScenes : public ::testing::Test {
protected:
    PackageScenes() { kit.UseCodeHub(); }

    void Step(int frames = 1) { kit.world.Step(frames, 1.0 / 60.0); }
    template <class Predicate>
    bool StepUntil(Predicate&& done, int maxFrames) {
        return kit.world.StepUntil(done, maxFrames, 1.0 / 60.0);
    }

    testing_support::KitWorld kit;
};

// How many vertices of the deformable meshes stand away from where they started.
int DentedVertices(const Mek::VehicleDamageController& damage) {
    int moved = 0;
    for (const Mek::DamageMeshData& mesh : damage.DamageableMeshes()) {
        for (std::size_t i = 0; i < mesh.Verts.size(); ++i) {
            if (mesh.Verts[i] != mesh.InitialVerts[i]) {
                ++moved;
            }
        }
    }
    return moved;
}

// Whether every uploaded mesh shows exactly its start vertices.
bool MeshesAsBuilt(const Mek::VehicleDamageController& damage) {
    for (const Mek::DamageMeshData& mesh : damage.DamageableMeshes()) {
        if (mesh.Mesh && mesh.Mesh->vertices() != mesh.InitialVerts) {
            return false;
        }
    }
    return true;
}

TEST_F(PackageScenes, CrashDentsLoosensTearsOffDamagesAndRepairRestores) {
    PackageSceneDirector& director = BuildPackageScene(PackageScene::Crash);
    const PackageSceneParts& parts = director.parts;
    Step();
    ASSERT_TRUE(parts.bike && parts.damage && parts.fairing && parts.engine);
    Mek::VehicleDamageController& damage = *parts.damage;
    Mek::DetachableObject& fairing = *parts.fairing;
    ASSERT_TRUE(damage.IsInited());
    ASSERT_FALSE(damage.DamageableMeshes().empty());
    const float mass = damage.RB()->mass();
    EXPECT_EQ(DentedVertices(damage), 0);

    // The warning board over the road fades once the bike has passed under it.
    auto* sign = engine::GameObject::Find("Sign")->GetComponent<Mek::DisappearingText>();
    ASSERT_NE(sign, nullptr);
    ASSERT_TRUE(StepUntil([&] { return sign->Disappearing(); }, 300));
    EXPECT_GT(parts.bike->transform().position().z, 12.0f);

    // Into the wall: dents, the fairing hangs on its hinge, the engine is hurt.
    ASSERT_TRUE(StepUntil([&] { return director.resetAt() >= 0.0f; }, 600));
    EXPECT_GT(DentedVertices(damage), 50);
    EXPECT_FALSE(MeshesAsBuilt(damage));
    EXPECT_TRUE(fairing.IsLoose());
    EXPECT_FALSE(fairing.IsDetached());
    ASSERT_NE(fairing.Hinge(), nullptr);
    EXPECT_FLOAT_EQ(damage.RB()->mass(), mass - fairing.Mass);
    const float engineAfterHit = parts.engine->HealthPercent();
    EXPECT_LT(engineAfterHit, 1.0f);
    EXPECT_GT(engineAfterHit, 0.0f);

    // Riding on fast: the airflow tears the loose fairing off, and it lies on its own.
    float fastest = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            fastest = std::max(fastest, parts.bike->CurrentSpeed());
            return fairing.IsDetached();
        },
        600))
        << "fastest " << fastest << " at " << director.seconds() << " s, z "
        << parts.bike->transform().position().z;
    EXPECT_GT(fastest, fairing.chosenJoint().maxDetachSpeed);
    EXPECT_EQ(fairing.transform().parent(), nullptr);
    EXPECT_EQ(fairing.Hinge(), nullptr);
    EXPECT_FLOAT_EQ(parts.engine->HealthPercent(), engineAfterHit);
    EXPECT_EQ(sign->Text.get(), nullptr) << "the faded text is gone";

    // The repair: every vertex, the fairing, the engine and the body's mass as they were.
    ASSERT_TRUE(StepUntil([&] { return director.repairedAt() >= 0.0f; }, 600));
    Step();
    EXPECT_EQ(DentedVertices(damage), 0);
    EXPECT_TRUE(MeshesAsBuilt(damage));
    EXPECT_FALSE(fairing.IsLoose());
    EXPECT_FALSE(fairing.IsDetached());
    EXPECT_EQ(fairing.transform().parent(), &parts.bike->transform());
    EXPECT_EQ(fairing.transform().localPosition(), fairing.InitialPos());
    EXPECT_FLOAT_EQ(parts.engine->HealthPercent(), 1.0f);
    for (const engine::Ref<Mek::Wheel>& wheel : parts.bike->Wheels) {
        EXPECT_FLOAT_EQ(wheel->HealthPercent(), 1.0f);
        EXPECT_EQ(wheel->transform().localPosition().z, wheel->LocalPositionOnAwake().z);
    }
    EXPECT_FLOAT_EQ(damage.RB()->mass(), mass);
}

TEST_F(PackageScenes, TrailerIsHitchedTowedRoundABendAndUnhitched) {
    PackageSceneDirector& director = BuildPackageScene(PackageScene::Tow);
    const PackageSceneParts& parts = director.parts;
    Step();
    ASSERT_TRUE(parts.bike && parts.trailer);
    Mek::BikeController& bike = *parts.bike;
    Mek::TrailerController& trailer = *parts.trailer;
    EXPECT_EQ(trailer.SupportTargetPos(), trailer.DisconnectedSupportPosition);

    ASSERT_TRUE(StepUntil([&] { return trailer.ConnectedToCar() != nullptr; }, 120));
    EXPECT_EQ(trailer.ConnectedToCar(), &bike);
    EXPECT_EQ(bike.ConnectedTrailer.get(), &trailer);
    ASSERT_NE(trailer.ConfigurableJoint(), nullptr);
    EXPECT_EQ(trailer.SupportTargetPos(), trailer.ConnectedSupportPosition);
    auto* bikeLights = bike.GetComponent<Mek::CarLighting>();
    ASSERT_NE(bikeLights, nullptr);
    ASSERT_NE(trailer.CarLighting.get(), nullptr);
    EXPECT_EQ(bikeLights->AdditionalLighting.get(), trailer.CarLighting.get())
        << "the trailer's lamps follow the bike's";

    // Drawn in, the hitch holds the connectors together through the bend.
    const engine::Vector3 start = trailer.transform().position();
    const float startHeading = engine::Quat::EulerAngles(trailer.transform().rotation()).y;
    Step(150);
    EXPECT_EQ(trailer.ConfigurableJoint()->linearLimit().limit, 0.0f);
    EXPECT_EQ(trailer.TrailerSupportObject->transform().localPosition(),
              trailer.ConnectedSupportPosition);
    float widest = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            widest = std::max(widest,
                              engine::Vec3::Distance(trailer.TrailerConnectorPosition->position(),
                                                     bike.TrailerConnectorPosition->position()));
            return director.seconds() >= 10.0f;
        },
        1000));
    EXPECT_LT(widest, 0.3f);
    EXPECT_GT(engine::Vec3::Distance(trailer.transform().position(), start), 40.0f);
    const float turned = std::abs(std::remainder(
        engine::Quat::EulerAngles(trailer.transform().rotation()).y - startHeading, 360.0f));
    EXPECT_GT(turned, 60.0f);

    // Stopped and unhitched: the trailer parks on its brakes and its leg.
    ASSERT_TRUE(StepUntil([&] { return trailer.ConnectedToCar() == nullptr; }, 400));
    EXPECT_FALSE(bike.ConnectedTrailer);
    EXPECT_FALSE(bikeLights->AdditionalLighting);
    Step(2);
    EXPECT_EQ(trailer.ConfigurableJoint(), nullptr);
    EXPECT_EQ(trailer.SupportTargetPos(), trailer.DisconnectedSupportPosition);
    const engine::Vector3 parked = trailer.transform().position();
    Step(120);
    EXPECT_LT(engine::Vec3::Distance(trailer.transform().position(), parked), 0.3f);
    for (const engine::Ref<Mek::Wheel>& wheel : trailer.Wheels) {
        EXPECT_FLOAT_EQ(wheel->CurrentBrakeTorque(), wheel->MaxBrakeTorque);
    }
}

TEST_F(PackageScenes, AHitchedTrailerKeepsItsConnectorAndABrokenHitchIsLetGo) {
    PackageSceneDirector& director = BuildPackageScene(PackageScene::Tow);
    const PackageSceneParts& parts = director.parts;
    ASSERT_TRUE(StepUntil([&] { return parts.trailer->ConnectedToCar() != nullptr; }, 120));
    Mek::BikeController& bike = *parts.bike;
    Mek::TrailerController& trailer = *parts.trailer;
    auto* connector =
        trailer.TrailerConnectorPosition->gameObject().GetComponent<engine::Collider>();
    ASSERT_NE(connector, nullptr);
    // Leaving the connector's trigger while hitched changes nothing.
    bike.OnTriggerExit(*connector);
    EXPECT_TRUE(bike.CanConnectTrailer);
    EXPECT_EQ(bike.NearestTrailer.get(), &trailer);

    // The hitch breaks (as under a pull beyond its break force): the bike lets the trailer go.
    int connects = 0;
    bike.OnConnectTrailer.Add([&] { ++connects; });
    engine::DestroyImmediate(*trailer.ConfigurableJoint());
    Step(2);
    EXPECT_EQ(trailer.ConnectedToCar(), nullptr);
    EXPECT_FALSE(bike.ConnectedTrailer);
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(trailer.SupportTargetPos(), trailer.DisconnectedSupportPosition);

    // Once parked and out of reach, the connector is forgotten.
    bike.OnTriggerExit(*connector);
    EXPECT_FALSE(bike.CanConnectTrailer);
    EXPECT_FALSE(bike.NearestTrailer);
    bike.TryConnectDisconnectTrailer();
    EXPECT_EQ(connects, 1) << "nothing to hitch or release";
}

TEST_F(PackageScenes, DashboardShowsTheScriptedRide) {
    PackageSceneDirector& director = BuildPackageScene(PackageScene::Dashboard);
    const PackageSceneParts& parts = director.parts;
    Step();
    ASSERT_TRUE(parts.bike && parts.dashboard);
    Mek::CarStateUI& ui = *parts.dashboard;
    Mek::BikeController& bike = *parts.bike;
    ASSERT_TRUE(ui.IsInitialized());
    EXPECT_EQ(ui.MeasurementUnits->text(), "kmh");
    ASSERT_EQ(ui.WheelImages().size(), 2u);
    EXPECT_EQ(ui.WheelImages()[0]->gameObject().name(), "Wheel_0");
    EXPECT_EQ(ui.WheelImages()[1]->gameObject().name(), "Wheel_1");
    EXPECT_FALSE(ui.WheelImageRef->gameObject().activeSelf());
    // Front wheel ahead, rear behind, the farther at the plan's full distance.
    EXPECT_GT(ui.WheelImages()[0]->transform().localPosition().y, 0.0f);
    EXPECT_LT(ui.WheelImages()[1]->transform().localPosition().y, 0.0f);
    EXPECT_EQ(ui.EngineImage->color(), ui.FullHPPartColor);
    EXPECT_EQ(ui.HandbrakeIcon->color().a, 0.0f);

    bool sawHighGear = false;
    bool sawBand = false;
    bool sawShift = false;
    for (int second = 1; second <= 8; ++second) {
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            // The tint band follows the revs as they are this frame.
            EXPECT_EQ(ui.CurrentRpmState(),
                      Mek::CarStateUI::BandOf(bike.EngineRPM(), bike.Engine.CutOffRPM));
            sawBand = sawBand || ui.CurrentRpmState() != Mek::CarStateUI::RpmState::Low;
            if (bike.InChangeGear()) {
                sawShift = true;
                EXPECT_EQ(ui.CurrentGearText->text(), "N") << "during a shift";
            }
        }
        SCOPED_TRACE("second " + std::to_string(second));
        EXPECT_EQ(ui.CurrentSpeedText->text(),
                  std::to_string(Mek::MathExtentions::ToInt(bike.SpeedInHour())));
        if (!bike.InChangeGear()) {
            const int gear = bike.CurrentGear();
            EXPECT_EQ(ui.CurrentGearText->text(), gear < 0    ? "R"
                                                  : gear == 0 ? "N"
                                                              : std::to_string(gear));
            sawHighGear = sawHighGear || gear >= 3;
        }
        EXPECT_FLOAT_EQ(ui.FillTachometrImage->fillAmount(),
                        std::clamp(ui.RPMPercent(), 0.0f, 1.0f));
    }
    EXPECT_TRUE(sawHighGear);
    EXPECT_TRUE(sawBand);
    // The cluster inside: the speed needle has left its rest angle.
    auto* cluster = bike.GetComponentInChildren<Mek::DashboardInsideCar>();
    ASSERT_NE(cluster, nullptr);
    EXPECT_GT(engine::Quat::EulerAngles(cluster->SpeedArrow->localRotation()).z,
              cluster->MinSpeedAngle + 10.0f);
    EXPECT_TRUE(sawShift);

    // A hurt engine turns its icon from full health towards the low colour.
    bike.EngineDamageableObject->SetDamage(bike.EngineDamageableObject->Health * 0.5f);
    EXPECT_EQ(ui.EngineImage->color(), ui.HealthColor(0.5f));
    ui.Uninitialize();
    EXPECT_TRUE(ui.WheelImages().empty());
    bike.EngineDamageableObject->RestoreObject();
    EXPECT_EQ(ui.EngineImage->color(), ui.HealthColor(0.5f));
}

}  // namespace
}  // namespace game
