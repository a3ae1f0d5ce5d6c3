/*
 * Builds a motorbike with its rider from simple solids and recolours it later. The meshes are made
 * once from the fixed dimensions below and shared; BuildBike hangs them on a tree of named child
 * objects, gives them the livery's materials and adds the rig and dressing components. ApplyLivery
 * and MatchRiderSuit find those children again by path and swap only their materials, so the names
 * in BuildBike and the paths in those two must stay the same. In the bike's space x is sideways, y
 * up and z forward.
 */
#include "game/Art/BikeModel.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/Art/BikeRig.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MeshColorizer.h"
#include "game/Scripts/Core/VehicleCustomizeController.h"

namespace game {
namespace {

using engine::Color32;
using engine::GameObject;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector3;
namespace Quat = engine::Quat;

// Vertex colours; alpha picks the material's tint (255 primary, 128 secondary, 0 none).
const Color32 kPrimary{255, 255, 255, 255};
// The same white as kPrimary; only the alpha tells the two apart.
const Color32 kSecondary{255, 255, 255, 128};
// From here to kVisor the alpha is 0, so these colours stay as they are under every livery.
const Color32 kFrame{150, 152, 158, 0};
const Color32 kEngine{58, 58, 64, 0};
const Color32 kMetal{125, 125, 132, 0};
const Color32 kChrome{205, 205, 212, 0};
const Color32 kBlack{24, 24, 26, 0};
const Color32 kTyre{22, 22, 22, 0};
const Color32 kSmoke{38, 44, 56, 0};
const Color32 kHeadlight{250, 246, 222, 0};
const Color32 kTailLight{225, 22, 22, 0};
const Color32 kFork{205, 170, 62, 0};
const Color32 kGlove{28, 28, 30, 0};
const Color32 kVisor{18, 22, 32, 0};

constexpr float R = BikeDimensions::wheelRadius;
// The origin lies midway between the axles, half the wheelbase from each.
constexpr float kRearAxleZ = -BikeDimensions::wheelbase * 0.5f;
constexpr float kFrontAxleZ = BikeDimensions::wheelbase * 0.5f;
// The fork's origin in bike space. The fork's length and rake and the rider's reach to the grips
// are all worked out from it, so moving it reshapes the arms too.
const Vector3 kSteeringHead{0.0f, 0.98f, 0.44f};
// The rider's origin in bike space; points given in bike space have it subtracted to become rider
// space.
const Vector3 kSeat{0.0f, 0.90f, -0.24f};
constexpr float kTuck = 42.0f;  // the rider's lean forward, degrees

float ForkLength() {
    const Vector3 axle{0.0f, R, kFrontAxleZ};
    return engine::Vec3::Distance(kSteeringHead, axle);
}

// The fork leans back from the vertical by the angle that puts the axle under the head.
Quaternion ForkRake() {
    // The angle comes from how far the axle lies ahead of the head and how far below it: 0.3 ahead
    // and 0.6 below would give atan2(0.3, 0.6), about 26.6 degrees.
    const float rake =
        std::atan2(kFrontAxleZ - kSteeringHead.z, kSteeringHead.y - R) * engine::Mathf::Rad2Deg;
    // The minus sign swings the fork's lower end forward, towards +z; a positive pitch would put
    // the wheel behind the head.
    return Quat::Euler(-rake, 0.0f, 0.0f);
}

// Modelled directly in bike space, so the part sits at the origin unrotated. A colour set on the
// builder holds for the shapes that follow it, so moving a line past a SetColor repaints it.
std::shared_ptr<Mesh> BodyMesh() {
    MeshBuilder b;
    b.SetColor(kFrame);
    for (float side : {-1.0f, 1.0f}) {
        b.AddCylinder({side * 0.12f, 0.95f, 0.40f}, {side * 0.13f, 0.52f, -0.30f}, 0.035f, 0.035f,
                      6, false, true);
        // The swing arm ends at the wheel's radius and the rear axle's z, so it still meets the
        // wheel when the bike's dimensions change.
        b.AddCylinder({side * 0.12f, 0.48f, -0.30f}, {side * 0.11f, R, kRearAxleZ}, 0.04f, 0.03f, 6,
                      false, true);
    }
    b.SetColor(kEngine);
    b.AddBox({0.0f, 0.46f, 0.05f}, {0.32f, 0.36f, 0.46f});
    b.SetColor(kMetal);
    b.AddTaperedBox({0.0f, 0.69f, 0.12f}, {0.28f, 0.14f, 0.26f}, 0.2f, 0.2f);
    b.SetColor(kPrimary);
    b.AddTaperedBox({0.0f, 0.99f, 0.10f}, {0.36f, 0.22f, 0.48f}, 0.35f, 0.25f);
    b.AddTaperedBox({0.0f, 0.80f, 0.47f}, {0.44f, 0.50f, 0.34f}, 0.35f, 0.40f);
    b.AddTaperedBox({0.0f, 0.93f, -0.58f}, {0.24f, 0.16f, 0.38f}, 0.3f, 0.2f);
    b.SetColor(kSecondary);
    for (float side : {-1.0f, 1.0f}) {
        b.AddBox({side * 0.205f, 0.72f, 0.36f}, {0.03f, 0.22f, 0.40f});
        // The strip spans x from 0.115 to 0.135 while the tail box's half width is 0.12, so it
        // stands out from the paint instead of lying in the same plane.
        b.AddBox({side * 0.125f, 0.94f, -0.55f}, {0.02f, 0.06f, 0.30f});
    }
    b.AddTaperedBox({0.0f, 0.30f, 0.10f}, {0.34f, 0.14f, 0.56f}, 0.2f, 0.1f);
    b.SetColor(kSmoke);
    b.AddTaperedBox({0.0f, 1.10f, 0.43f}, {0.30f, 0.16f, 0.12f}, 0.3f, 0.5f);
    b.SetColor(kHeadlight);
    b.AddBox({0.0f, 0.86f, 0.645f}, {0.18f, 0.08f, 0.03f});
    b.SetColor(kBlack);
    b.AddBox({0.0f, 0.905f, -0.30f}, {0.26f, 0.07f, 0.36f});
    for (float side : {-1.0f, 1.0f}) {
        // The foot pegs. LegMesh aims at the middle of this bar, x 0.20, y 0.50, z -0.34, with its
        // own copy of the numbers, so change both together.
        b.AddCylinder({side * 0.16f, 0.50f, -0.34f}, {side * 0.24f, 0.50f, -0.34f}, 0.015f, 0.015f,
                      5, false, true);
    }
    b.SetColor(kTailLight);
    b.AddBox({0.0f, 0.93f, -0.775f}, {0.12f, 0.05f, 0.03f});
    b.SetColor(kChrome);
    // The exhaust is on the +x side only, which makes it the one shape that leaves the body
    // unsymmetrical.
    b.AddCylinder({0.13f, 0.30f, -0.05f}, {0.17f, 0.60f, -0.62f}, 0.045f, 0.07f, 8, true, true);
    return b.Build("Bike Body");
}

// Centred on the axle and turning about x, so one mesh serves both wheels.
std::shared_ptr<Mesh> WheelMesh() {
    MeshBuilder b;
    b.SetColor(kTyre);
    // The ring's radius of R - 0.07 plus the tube's 0.07 gives exactly R, so the tyre just touches
    // the ground when its axle is at height R.
    b.AddTorus(Vector3{0.0f}, engine::Vec3::Right, R - 0.07f, 0.07f, 16, 6, true);
    b.SetColor(kPrimary);
    b.AddTorus(Vector3{0.0f}, engine::Vec3::Right, R - 0.09f, 0.02f, 16, 3, true);
    for (int i = 0; i < 5; ++i) {
        // Five spokes 72 degrees apart in the wheel's plane, the first pointing straight up.
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / 5.0f;
        const Vector3 out{0.0f, std::cos(a), std::sin(a)};
        // A spoke starts at the hub's radius and ends at R - 0.1, past the tyre's inner edge at R
        // - 0.14, so no gap shows at either end.
        b.AddCylinder(out * 0.05f, out * (R - 0.1f), 0.018f, 0.012f, 4, false, true);
    }
    b.SetColor(kMetal);
    b.AddCylinder({-0.06f, 0.0f, 0.0f}, {0.06f, 0.0f, 0.0f}, 0.05f, 0.05f, 8, true, true);
    return b.Build("Bike Wheel");
}

// Modelled upright with the steering head at the origin and the axle at y = -length; the rake is
// applied by the part's rotation in BuildBike.
std::shared_ptr<Mesh> ForkMesh() {
    const float length = ForkLength();
    MeshBuilder b;
    for (float side : {-1.0f, 1.0f}) {
        b.SetColor(kFork);
        b.AddCylinder({side * 0.10f, 0.04f, 0.0f}, {side * 0.10f, -length * 0.55f, 0.0f}, 0.028f,
                      0.028f, 6, false, true);
        b.SetColor(kBlack);
        b.AddCylinder({side * 0.10f, -length * 0.55f, 0.0f}, {side * 0.10f, -length, 0.0f}, 0.036f,
                      0.032f, 6, false, true);
        // Clip-on bars reach out and back to the grips.
        b.AddCylinder({side * 0.10f, 0.01f, 0.0f}, {side * 0.34f, -0.02f, -0.08f}, 0.018f, 0.016f,
                      5, false, true);
    }
    b.SetColor(kMetal);
    b.AddBox({0.0f, 0.02f, 0.0f}, {0.26f, 0.05f, 0.09f});
    b.AddBox({0.0f, -0.12f, 0.0f}, {0.26f, 0.04f, 0.08f});
    b.SetColor(kPrimary);
    // The mudguard: the axle is at -length and the tyre reaches R above it, so the guard's middle
    // is 0.05 clear of the tyre.
    b.AddTaperedBox({0.0f, -length + R + 0.05f, 0.0f}, {0.15f, 0.05f, 0.42f}, 0.2f, 0.1f);
    return b.Build("Bike Fork");
}

// Where the grips are in the rider's space (the rider sits at kSeat, unrotated).
Vector3 GripInRiderSpace(float side) {
    // The same bar end as in ForkMesh, in fork space. If the bars move there and not here, the
    // hands miss the grips.
    const Vector3 barEnd{side * 0.34f, -0.02f, -0.08f};
    // Fork space is turned by the rake and moved to the head to reach bike space, then the seat is
    // taken off.
    return kSteeringHead + ForkRake() * barEnd - kSeat;
}

Quaternion TuckRotation() {
    return Quat::Euler(kTuck, 0.0f, 0.0f);
}

// The tuck carries the upright point 0.50 above the hips to about y 0.37 and z 0.33. Both the
// arm's mesh and its place in BuildBike come from this result, which keeps them joined.
Vector3 ShoulderInRiderSpace(float side) {
    return TuckRotation() * Vector3{side * 0.19f, 0.50f, 0.0f};
}

// Modelled sitting upright with the hips at the origin, so that the tuck rotation pivots at the
// seat.
std::shared_ptr<Mesh> TorsoMesh() {
    MeshBuilder b;
    b.SetColor(kPrimary);
    b.AddTaperedBox({0.0f, 0.28f, 0.0f}, {0.36f, 0.56f, 0.24f}, 0.1f, 0.15f);
    b.AddCylinder({0.0f, 0.52f, 0.0f}, {0.0f, 0.62f, 0.02f}, 0.06f, 0.06f, 6, false, true);
    b.SetColor(kSecondary);
    b.AddBox({0.0f, 0.30f, -0.125f}, {0.10f, 0.50f, 0.02f});
    b.AddTaperedBox({0.0f, 0.47f, -0.13f}, {0.18f, 0.14f, 0.08f}, 0.3f, 0.3f);
    for (float side : {-1.0f, 1.0f}) {
        b.AddBox({side * 0.182f, 0.28f, 0.0f}, {0.02f, 0.46f, 0.08f});
    }
    return b.Build("Rider Torso");
}

// Centred on the head with the visor towards +z.
std::shared_ptr<Mesh> HelmetMesh() {
    MeshBuilder b;
    b.SetColor(kPrimary);
    b.AddSphere(Vector3{0.0f}, {0.14f, 0.145f, 0.165f}, 6, 10, true);
    b.AddTaperedBox({0.0f, -0.09f, 0.10f}, {0.18f, 0.07f, 0.10f}, 0.2f, 0.2f);
    b.SetColor(kSecondary);
    b.AddBox({0.0f, 0.125f, -0.01f}, {0.05f, 0.05f, 0.27f});
    b.SetColor(kVisor);
    b.AddTaperedBox({0.0f, 0.01f, 0.135f}, {0.20f, 0.08f, 0.06f}, 0.15f, 0.3f);
    return b.Build("Rider Helmet");
}

// An arm from the shoulder (its origin) to the grip, bent at an elbow pushed outwards.
std::shared_ptr<Mesh> ArmMesh(float side) {
    const Vector3 shoulder = ShoulderInRiderSpace(side);
    const Vector3 wrist = GripInRiderSpace(side) - shoulder;
    // Half way to the wrist, then pushed 0.10 outwards and a little down and back, so the arm
    // bends instead of running straight.
    const Vector3 elbow = wrist * 0.5f + Vector3{side * 0.10f, -0.07f, -0.04f};
    MeshBuilder b;
    b.SetColor(kPrimary);
    b.AddCylinder(Vector3{0.0f}, elbow, 0.058f, 0.048f, 6, false, true);
    b.SetColor(kSecondary);
    // The forearm stops 8 percent short of the wrist, where the glove takes over.
    b.AddCylinder(elbow, wrist * 0.92f + elbow * 0.08f, 0.046f, 0.038f, 6, false, true);
    b.SetColor(kGlove);
    b.AddBox(wrist, {0.07f, 0.07f, 0.09f});
    return b.Build(side < 0.0f ? "Rider Arm L" : "Rider Arm R");
}

// A leg from the hip (its origin) over the knee to the foot peg.
std::shared_ptr<Mesh> LegMesh(float side) {
    // Must match the positions BuildBike gives LegL and LegR, because the points below are made
    // relative to this hip and the part is then placed there.
    const Vector3 hip{side * 0.12f, 0.02f, 0.0f};
    // Less the seat, the peg becomes x 0.20 (by side), y -0.40, z -0.10 in rider space. The knee
    // below is already given in rider space.
    const Vector3 peg = Vector3{side * 0.20f, 0.50f, -0.34f} - kSeat;
    const Vector3 knee{side * 0.22f, -0.10f, 0.30f};
    const Vector3 ankle = peg + Vector3{0.0f, 0.06f, 0.02f};
    MeshBuilder b;
    b.SetColor(kPrimary);
    b.AddCylinder(Vector3{0.0f}, knee - hip, 0.085f, 0.065f, 6, false, true);
    b.AddCylinder(knee - hip, ankle - hip, 0.06f, 0.045f, 6, false, true);
    b.SetColor(kSecondary);
    b.AddBox(knee - hip + Vector3{side * 0.05f, 0.0f, 0.02f}, {0.04f, 0.07f, 0.09f});
    b.SetColor(kGlove);
    b.AddBox(ankle - hip + Vector3{0.0f, -0.03f, 0.05f}, {0.08f, 0.10f, 0.20f});
    return b.Build(side < 0.0f ? "Rider Leg L" : "Rider Leg R");
}

struct BikeMeshes {
    std::shared_ptr<Mesh> body, wheel, fork, torso, helmet, armL, armR, legL, legR;
};

// Made on the first call and shared by every bike, so a change to one of these meshes would show
// on all of them.
const BikeMeshes& Meshes() {
    // The values fill the fields of BikeMeshes by position, and all have the same type, so
    // swapping two would compile and mix up the parts.
    static const BikeMeshes meshes{BodyMesh(),    WheelMesh(),  ForkMesh(),
                                   TorsoMesh(),   HelmetMesh(), ArmMesh(-1),
                                   ArmMesh(1.0f), LegMesh(-1),  LegMesh(1.0f)};
    return meshes;
}

// Position and rotation are local to the parent, so a part hung under the fork or torso moves
// along with it.
GameObject& Part(GameObject& parent, const std::string& name, const std::shared_ptr<Mesh>& mesh,
                 const std::shared_ptr<engine::Material>& material, const Vector3& position,
                 const Quaternion& rotation = Quat::Identity, bool castsShadow = true) {
    GameObject& part = GameObject::CreateChild(parent, name);
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalRotation(rotation);
    part.AddComponent<engine::MeshFilter>(mesh);
    part.AddComponent<engine::MeshRenderer>(material).SetShadowCastingMode(
        castsShadow ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off);
    return part;
}

// The kit's paint reaches the bike's accent faces: the skin paints the rest.
void AddAccentPaint(GameObject& part) {
    auto& paint = part.AddComponent<VOXA::MeshColorizer>();
    paint.property = "_SecondaryColor";
    paint.colorIndex = 0;
}

engine::Ref<engine::Renderer> RendererOf(GameObject& part) {
    return engine::Ref<engine::Renderer>(part.GetComponent<engine::MeshRenderer>());
}

// A missing part or one without a renderer is passed over, so the callers need not check what
// root.Find gives them.
void SetMaterial(engine::Transform* part, const std::shared_ptr<engine::Material>& material) {
    if (!part) {
        return;
    }
    if (auto* renderer = part->gameObject().GetComponent<engine::MeshRenderer>()) {
        renderer->SetSharedMaterial(material);
    }
}

}  // namespace

// The children's names and nesting are relied on elsewhere: the front wheel hangs under the fork
// so it steers with it, and the helmet under the torso so it leans with it.
GameObject& BuildBike(const BikeLivery& livery, const std::string& name, bool asTemplate) {
    const BikeMeshes& m = Meshes();
    const BikeMaterials materials = MakeBikeMaterials(livery);
    GameObject& bike = asTemplate ? GameObject::CreateTemplate(name) : GameObject::Create(name);
    GameObject& body = Part(bike, "Body", m.body, materials.body, Vector3{0.0f});
    Part(bike, "RearWheel", m.wheel, materials.wheels, {0.0f, R, kRearAxleZ});
    // Thin parts throw no shadow: the body, wheels, torso and helmet give the shape, at half
    // the cost of the shadow pass.
    GameObject& fork = Part(bike, "Fork", m.fork, materials.body, kSteeringHead, ForkRake(), false);
    // Going the fork's length down its raked axis lands on the front axle. The inverse rake
    // cancels the fork's tilt, leaving the wheel unrotated in bike space like the rear one.
    Part(fork, "FrontWheel", m.wheel, materials.wheels, {0.0f, -ForkLength(), 0.0f},
         Quat::Inverse(ForkRake()));

    GameObject& rider = GameObject::CreateChild(bike, "Rider");
    rider.transform().SetLocalPosition(kSeat);
    GameObject& torso =
        Part(rider, "Torso", m.torso, materials.suit, Vector3{0.0f}, TuckRotation());
    // The helmet undoes the torso's lean but for 8 degrees: 42 - 42 + 8 leaves the rider looking
    // ahead, tipped slightly down.
    GameObject& helmet = Part(torso, "Helmet", m.helmet, materials.helmet, {0.0f, 0.70f, 0.03f},
                              Quat::Euler(-kTuck + 8.0f, 0, 0));
    // The limbs hang under the rider, not the torso: their meshes are already posed in rider
    // space, and under the torso the tuck would be applied a second time.
    Part(rider, "ArmL", m.armL, materials.suit, ShoulderInRiderSpace(-1.0f), Quat::Identity, false);
    Part(rider, "ArmR", m.armR, materials.suit, ShoulderInRiderSpace(1.0f), Quat::Identity, false);
    Part(rider, "LegL", m.legL, materials.suit, {-0.12f, 0.02f, 0.0f}, Quat::Identity, false);
    Part(rider, "LegR", m.legR, materials.suit, {0.12f, 0.02f, 0.0f}, Quat::Identity, false);
    bike.AddComponent<BikeRig>();

    AddAccentPaint(body);
    AddAccentPaint(fork);
    // The fork carries both fork tubes; the swing arm is part of the body mesh.
    auto& dressing = bike.AddComponent<Core::VehicleCustomizeController>();
    dressing.bodyRenderer = RendererOf(body);
    dressing.frontForkRenderer = RendererOf(fork);
    dressing.riderHelmetRenderer = RendererOf(helmet);
    // Only the torso stands for the suit here; the arms and legs get a changed suit through
    // MatchRiderSuit.
    dressing.riderSuitRenderer = RendererOf(torso);
    return bike;
}

// Copies the torso's current material to the four limbs, so call it after the torso's material has
// changed. Without a torso or its renderer, the limbs stay as they are.
void MatchRiderSuit(GameObject& bike) {
    engine::Transform& root = bike.transform();
    const engine::Transform* torso = root.Find("Rider/Torso");
    const auto* suit = torso ? torso->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    if (suit == nullptr) {
        return;
    }
    for (const char* limb : {"Rider/ArmL", "Rider/ArmR", "Rider/LegL", "Rider/LegR"}) {
        SetMaterial(root.Find(limb), suit->sharedMaterial());
    }
}

// Puts a newly made set of materials on an existing bike, replacing whatever its parts wore
// before, a skin included. The geometry is not touched.
void ApplyLivery(GameObject& bike, const BikeLivery& livery) {
    const BikeMaterials materials = MakeBikeMaterials(livery);
    engine::Transform& root = bike.transform();
    SetMaterial(root.Find("Body"), materials.body);
    SetMaterial(root.Find("Fork"), materials.body);
    SetMaterial(root.Find("RearWheel"), materials.wheels);
    SetMaterial(root.Find("Fork/FrontWheel"), materials.wheels);
    for (const char* part :
         {"Rider/Torso", "Rider/ArmL", "Rider/ArmR", "Rider/LegL", "Rider/LegR"}) {
        // The torso and limbs share one suit material, so a later change to that material shows on
        // all five parts.
        SetMaterial(root.Find(part), materials.suit);
    }
    SetMaterial(root.Find("Rider/Torso/Helmet"), materials.helmet);
}

}  // namespace game
