/*
 * Builds a complete drivable car, a jointed driver, tyre marks and hit sparks in code, with meshes
 * from primitives and sounds from sine waves. Register ties these builders to template paths, and
 * InstallDefaultSurfaces puts references to those paths into the vehicle settings where they are
 * still empty. Build makes the car from the helpers above it, and BuildDriver makes the figure
 * with its limb and head constraints. Meshes, sounds, the two shared materials and the definition
 * are function statics, created on first use and then shared by later builds. AddMirrorPad stands
 * apart and lays a reflecting slab on the ground near a given spot.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/KitCar/KitCars.h"

#include <cmath>
#include <vector>

#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/RigBuilder.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/PhysicsRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Reflection/ReflectiveSurface.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/CollisionSurface.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/MeshDeformation.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Odometer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/TyremarkGenerator.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDriver.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDriverPlacer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleExhaustEffect.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleIKTarget.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleLight.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleSeat.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Wheel.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelSurface.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelVisual.h"

namespace VOXA {
namespace {

constexpr float kMass = 1200.0f;
constexpr float kWheelRadius = 0.34f;
// Track and wheelbase are full distances between wheel centres. Build halves them, which puts the
// wheels at x = -0.8 and 0.8 and at z = -1.3 and 1.3.
constexpr float kTrack = 1.6f;
constexpr float kWheelbase = 2.6f;
constexpr float kWheelHeight = -0.1f;
// Full size, not half extents. The collider, the body mesh, the lamps and the exhausts all derive
// from it, so changing it moves them together; the wheels, the seat and the grips have their own
// numbers.
const engine::Vector3 kBodySize{1.8f, 0.6f, 4.2f};

// One material serves the body, the wheels and the driver's joints, so a change to it shows on
// every one of them. Their different colours are set in the mesh builders instead.
std::shared_ptr<engine::Material> Paint() {
    static const auto material = std::make_shared<engine::Material>("Lit", "Kit Car Paint");
    return material;
}

std::shared_ptr<engine::Material> Glow() {
    static const auto material = std::make_shared<engine::Material>("Emissive", "Kit Car Lamp");
    return material;
}

const std::shared_ptr<engine::Mesh>& BodyMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder b;
        b.SetColor({200, 40, 30, 255});
        // Built of blocks so a dent finds vertices within reach of any contact.
        constexpr int kAcross = 3;
        constexpr int kUp = 2;
        constexpr int kAlong = 7;
        // Gives blocks of 0.6 by 0.3 by 0.6, 42 in all.
        const engine::Vector3 block{kBodySize.x / kAcross, kBodySize.y / kUp, kBodySize.z / kAlong};
        for (int i = 0; i < kAcross; ++i) {
            for (int j = 0; j < kUp; ++j) {
                for (int k = 0; k < kAlong; ++k) {
                    // Starts at the body's lowest corner and steps to the middle of each block.
                    // For i = j = k = 0 that is (-0.9 + 0.3, -0.3 + 0.15, -2.1 + 0.3) = (-0.6,
                    // -0.15, -1.8), so the blocks together fill the same box as the collider.
                    const engine::Vector3 centre =
                        -kBodySize * 0.5f + block * engine::Vector3(static_cast<float>(i) + 0.5f,
                                                                    static_cast<float>(j) + 0.5f,
                                                                    static_cast<float>(k) + 0.5f);
                    b.AddBox(centre, block);
                }
            }
        }
        b.SetColor({40, 50, 70, 255});
        b.AddTaperedBox({0.0f, 0.5f, -0.3f}, {1.5f, 0.45f, 2.0f}, 0.2f, 0.3f);
        return b.Build("Kit Car Body");
    }();
    return mesh;
}

const std::shared_ptr<engine::Mesh>& WheelMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder b;
        b.SetColor({25, 25, 25, 255});
        b.AddCylinder({-0.12f, 0.0f, 0.0f}, {0.12f, 0.0f, 0.0f}, kWheelRadius, kWheelRadius, 14);
        b.SetColor({170, 170, 175, 255});
        // The hub is 0.25 wide against 0.24 for the tyre, so it stands out by 0.005 on each side;
        // with equal widths the end faces would lie in the same plane and flicker.
        b.AddCylinder({-0.125f, 0.0f, 0.0f}, {0.125f, 0.0f, 0.0f}, 0.18f, 0.18f, 8);
        return b.Build("Kit Car Wheel");
    }();
    return mesh;
}

const std::shared_ptr<engine::Mesh>& LampMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder b;
        b.AddBox(engine::Vector3{0.0f}, {0.35f, 0.12f, 0.05f});
        return b.Build("Kit Car Lamp");
    }();
    return mesh;
}

// Makes two separate children of the root at the same place: one carries the collider and the
// Wheel, the other only what is drawn. They are joined through wheel.visual, so the drawn wheel
// can move without moving the collider.
void AddWheel(engine::GameObject& root, const char* name, const engine::Vector3& place,
              WheelAxle axle) {
    engine::GameObject& object = engine::GameObject::CreateChild(root, name);
    object.transform().SetLocalPosition(place);
    auto& collider = object.AddComponent<engine::WheelCollider>();
    collider.SetRadius(kWheelRadius);
    collider.SetSuspensionDistance(0.2f);
    collider.SetSuspensionSpring(engine::JointSpring{60000.0f, 6000.0f, 0.5f});
    Wheel& wheel = object.AddComponent<Wheel>(axle);

    engine::GameObject& parent =
        engine::GameObject::CreateChild(root, std::string(name) + " Visual");
    parent.transform().SetLocalPosition(place);
    // The mesh sits on a child of its own so that WheelVisual has two transforms to work with, the
    // parent at the wheel's place and the mesh inside it.
    engine::GameObject& child = engine::GameObject::CreateChild(parent, "Mesh");
    child.AddComponent<engine::MeshFilter>(WheelMesh());
    child.AddComponent<engine::MeshRenderer>(Paint());
    WheelVisual& visual = parent.AddComponent<WheelVisual>();
    visual.wheelParent = parent.transform();
    visual.wheelChild = child.transform();
    wheel.visual = visual;
}

void AddLamp(engine::GameObject& root, const char* name, const engine::Vector3& place,
             VehicleLightType type) {
    engine::GameObject& object = engine::GameObject::CreateChild(root, name);
    object.transform().SetLocalPosition(place);
    object.AddComponent<engine::MeshFilter>(LampMesh());
    auto& renderer = object.AddComponent<engine::MeshRenderer>(Glow());
    VehicleLight& lamp = object.AddComponent<VehicleLight>(type);
    // The lamp is handed its own renderer explicitly. The glow material behind it is shared by all
    // lamps, so changing that material directly would alter the headlights and tail lights alike.
    lamp.meshes.emplace_back(renderer);
}

void AddExhaust(engine::GameObject& root, const char* name, ExhaustEffectType type) {
    engine::GameObject& object = engine::GameObject::CreateChild(root, name);
    // Lies 0.05 behind the rear face: -4.2 * 0.5 - 0.05 = -2.15. The three exhaust effects share
    // this spot and differ only in their type.
    object.transform().SetLocalPosition({0.5f, -0.2f, -kBodySize.z * 0.5f - 0.05f});
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    // With no start on awake and an emission rate of zero, the system gives off nothing until
    // other code drives it.
    particles.main.playOnAwake = false;
    particles.main.startLifetime = 0.6f;
    particles.main.startSize = 0.2f;
    particles.main.startSpeed = 1.0f;
    particles.emission.rateOverTime = 0.0f;
    object.AddComponent<VehicleExhaustEffect>(type);
}

// A looped tone of frequency hz with its first harmonics: the engine's pitch follows the revs.
std::shared_ptr<engine::AudioClip> Tone(const char* name, float hz, float seconds) {
    constexpr int kRate = 22050;
    // The sample count should cover whole cycles, or a looped clip clicks at the seam. The tones
    // used here do: 55 Hz for 1 s is 55 cycles in 22050 samples, 420 Hz for 0.5 s is 210 and 30 Hz
    // for 0.8 s is 24.
    const int count = static_cast<int>(seconds * kRate);
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float phase = 2.0f * 3.14159265f * hz * t;
        // The three weights add up to 0.87, so the sum stays within -1 and 1 and cannot clip.
        // Raising one of them needs a check of that total.
        samples[static_cast<std::size_t>(i)] = 0.5f * std::sin(phase) +
                                               0.25f * std::sin(2.0f * phase) +
                                               0.12f * std::sin(3.0f * phase);
    }
    return engine::AudioClip::Create(name, std::move(samples), 1, kRate);
}

}  // namespace

// Expects a bare root object and adds the whole car to it, with all positions local to the root.
// The parts come first and the controller near the end, so the wheels, lamps, exhausts and seat
// already exist when it is added.
void KitCars::Build(engine::GameObject& root) {
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(kMass);
    // Low, as under a real car's floor, so it corners without rolling over.
    body.SetCenterOfMass({0.0f, -0.35f, 0.0f});
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.SetSize(kBodySize);
    root.AddComponent<PhysicsRigidbody>();

    engine::GameObject& shell = engine::GameObject::CreateChild(root, "Body");
    auto& filter = shell.AddComponent<engine::MeshFilter>(BodyMesh());
    shell.AddComponent<engine::MeshRenderer>(Paint());

    const float x = kTrack * 0.5f;
    const float z = kWheelbase * 0.5f;
    AddWheel(root, "Wheel FL", {-x, kWheelHeight, z}, WheelAxle::Front);
    AddWheel(root, "Wheel FR", {x, kWheelHeight, z}, WheelAxle::Front);
    AddWheel(root, "Wheel RL", {-x, kWheelHeight, -z}, WheelAxle::Rear);
    AddWheel(root, "Wheel RR", {x, kWheelHeight, -z}, WheelAxle::Rear);
    // The lamps are centred on the end faces of the body at z = 2.1 and -2.1. A lamp is 0.05 deep,
    // so half of that, 0.025, shows outside the bodywork.
    AddLamp(root, "Headlight L", {-0.6f, 0.05f, kBodySize.z * 0.5f}, VehicleLightType::HeadLight);
    AddLamp(root, "Headlight R", {0.6f, 0.05f, kBodySize.z * 0.5f}, VehicleLightType::HeadLight);
    AddLamp(root, "Tail Light L", {-0.6f, 0.05f, -kBodySize.z * 0.5f}, VehicleLightType::TailLight);
    AddLamp(root, "Tail Light R", {0.6f, 0.05f, -kBodySize.z * 0.5f}, VehicleLightType::TailLight);
    AddLamp(root, "Reverse Light", {0.0f, 0.05f, -kBodySize.z * 0.5f},
            VehicleLightType::ReverseLight);
    AddExhaust(root, "Exhaust Smoke", ExhaustEffectType::Smoke);
    AddExhaust(root, "Exhaust Backfire", ExhaustEffectType::Backfire);
    AddExhaust(root, "Exhaust Nitrous", ExhaustEffectType::Nitrous);

    engine::GameObject& seat = engine::GameObject::CreateChild(root, "Seat");
    seat.transform().SetLocalPosition({-0.4f, 0.1f, -0.4f});
    seat.AddComponent<VehicleSeat>(0);
    // The hand and foot marks are laid out around the seat's x of -0.4: the grips lie 0.2 to
    // either side and the pedals 0.1, the same offsets BuildDriver gives the arms and legs. Moving
    // the seat means moving these too.
    auto mark = [&](const char* name, const engine::Vector3& at, IKTarget kind) {
        engine::GameObject& point = engine::GameObject::CreateChild(root, name);
        point.transform().SetLocalPosition(at);
        point.AddComponent<VehicleIKTarget>(kind);
    };
    mark("Wheel Grip L", {-0.6f, 0.55f, 0.2f}, IKTarget::LeftHand);
    mark("Wheel Grip R", {-0.2f, 0.55f, 0.2f}, IKTarget::RightHand);
    mark("Pedal L", {-0.5f, -0.1f, 0.9f}, IKTarget::LeftFoot);
    mark("Pedal R", {-0.3f, -0.1f, 0.9f}, IKTarget::RightFoot);
    mark("Look", {-0.4f, 0.9f, 5.0f}, IKTarget::HeadLook);
    root.AddComponent<VehicleDriverPlacer>();

    auto& deformer = root.AddComponent<MeshDeformation>();
    // Only the body's mesh filter is listed for deformation; the wheels and lamps are left out.
    deformer.deformableMeshes.emplace_back(filter);
    root.AddComponent<Odometer>();
    VehicleController& controller = root.AddComponent<VehicleController>();
    controller.nitrous.enabled = true;
    // Made on the first build and shared by later cars, so the samples are computed once.
    static const auto engineLoop = Tone("Kit Car Engine", 55.0f, 1.0f);
    static const auto horn = Tone("Kit Car Horn", 420.0f, 0.5f);
    static const auto starter = Tone("Kit Car Starter", 30.0f, 0.8f);
    controller.sound.engineSound = engineLoop;
    controller.sound.hornSound = horn;
    controller.sound.engineStartSound = starter;
    controller.dynamics.drivetrain = Drivetrain::RWD;
}

void KitCars::BuildDriver(engine::GameObject& root) {
    static const std::shared_ptr<engine::Mesh> limb = [] {
        engine::MeshBuilder b;
        b.SetColor({30, 60, 160, 255});
        b.AddBox(engine::Vector3{0.0f}, {0.09f, 0.09f, 0.09f});
        return b.Build("Driver Joint");
    }();
    auto bone = [&](engine::GameObject& parent, const char* name, const engine::Vector3& at) {
        engine::GameObject& made = engine::GameObject::CreateChild(parent, name);
        made.transform().SetLocalPosition(at);
        made.AddComponent<engine::MeshFilter>(limb);
        made.AddComponent<engine::MeshRenderer>(Paint());
        return &made;
    };
    engine::GameObject* hips = bone(root, "Hips", {0.0f, 0.0f, 0.0f});
    engine::GameObject* chest = bone(*hips, "Chest", {0.0f, 0.45f, 0.0f});
    engine::GameObject* headBone = bone(*chest, "Head", {0.0f, 0.3f, 0.0f});
    // Builds one limb of three joints and the constraint that bends it. An arm hangs straight down
    // in two steps of 0.25, while a leg goes 0.4 forward and then 0.4 down, as when seated. The
    // left foot therefore ends at (-0.1, -0.45, 0.4) from the hips.
    auto chain = [&](engine::GameObject& from, const char* side, float x, bool arm) {
        const std::string prefix = std::string(side) + (arm ? " Arm" : " Leg");
        engine::GameObject* upper =
            bone(from, (prefix + " Upper").c_str(), {x, arm ? 0.0f : -0.05f, 0.0f});
        engine::GameObject* lower = bone(*upper, (prefix + " Lower").c_str(),
                                         {0.0f, arm ? -0.25f : 0.0f, arm ? 0.0f : 0.4f});
        engine::GameObject* end =
            bone(*lower, (prefix + " End").c_str(), {0.0f, arm ? -0.25f : -0.4f, 0.0f});
        // The constraint lives on a holder directly under the root, not on the bones it moves.
        engine::GameObject& holder = engine::GameObject::CreateChild(root, prefix + " IK");
        auto& ik = holder.AddComponent<engine::TwoBoneIKConstraint>();
        ik.data.root = upper->transform();
        ik.data.mid = lower->transform();
        ik.data.tip = end->transform();
        return &ik;
    };
    auto& driver = root.AddComponent<VehicleDriver>();
    driver.leftHand = *chain(*chest, "Left", -0.2f, true);
    driver.rightHand = *chain(*chest, "Right", 0.2f, true);
    driver.leftFoot = *chain(*hips, "Left", -0.1f, false);
    driver.rightFoot = *chain(*hips, "Right", 0.1f, false);
    engine::GameObject& look = engine::GameObject::CreateChild(root, "Head Aim");
    auto& aim = look.AddComponent<engine::MultiAimConstraint>();
    aim.data.constrainedObject = headBone->transform();
    driver.head = aim;
    // Added last, when the four limb constraints and the head aim are already in place beneath the
    // root.
    root.AddComponent<engine::RigBuilder>();
}

std::shared_ptr<VehicleDefinition> KitCars::Register() {
    // Created once and kept for the life of the program, so callers get the same definition even
    // after the templates had to be registered again.
    static const std::shared_ptr<VehicleDefinition> definition = [] {
        auto made = std::make_shared<VehicleDefinition>();
        made->objectName = "Kit Car";
        made->prefab = PrefabReference(kTemplatePath);
        return made;
    }();
    // Registered again whenever the resources were cleared (between races in tests).
    if (engine::Resources::Has(kTemplatePath)) {
        return definition;
    }
    {
        engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
            Build(root);
            // Calling Register here is no endless loop, because the static definition is complete
            // before any template is registered.
            root.AddComponent<VehicleDefiner>().definition = KitCars::Register();
        });
        engine::Resources::RegisterTemplate(kTyremarksPath, [](engine::GameObject& root) {
            TyremarkGenerator& marks = root.AddComponent<TyremarkGenerator>();
            marks.material = std::make_shared<engine::Material>("TyreMark", "Tyre Marks");
        });
        engine::Resources::RegisterTemplate(kDriverPath,
                                            [](engine::GameObject& root) { BuildDriver(root); });
        engine::Resources::RegisterTemplate(kSparksPath, [](engine::GameObject& root) {
            auto& sparks = root.AddComponent<engine::ParticleSystem>();
            sparks.main.loop = false;
            sparks.main.playOnAwake = false;
            // A burst lasts 0.1 s at 200 particles a second, about 20 sparks, and does not repeat.
            sparks.main.duration = 0.1f;
            sparks.main.startLifetime = 0.4f;
            sparks.main.startSize = 0.05f;
            sparks.main.startSpeed = 4.0f;
            sparks.emission.rateOverTime = 200.0f;
        });
    }
    return definition;
}

// Fills only the settings that are empty, so surfaces and drivers configured elsewhere stay and a
// second call adds nothing.
void KitCars::InstallDefaultSurfaces() {
    // Comes first so that the template paths written into the settings below can be resolved; it
    // also runs when there is no core.
    Register();
    VOXACore* core = VOXACore::Instance();
    if (core == nullptr) {
        return;
    }
    VOXAVehicleSettings& settings = core->VehicleSettings();
    if (!settings.fallbackWheelSurface) {
        auto asphalt = std::make_shared<WheelSurface>();
        asphalt->tyremarksPrefab = PrefabReference(kTyremarksPath);
        settings.fallbackWheelSurface = asphalt;
        if (settings.wheelSurfaces.empty()) {
            // The same object is both the fallback and the first list entry, so editing one
            // changes the other. The list is filled only when the fallback was missing too; an
            // existing list is kept whole.
            settings.wheelSurfaces.push_back(asphalt);
            // Loose ground off the road: less grip, effects by speed, no marks.
            const auto loose = [](const char* texture, float grip) {
                auto surface = std::make_shared<WheelSurface>();
                surface->terrainTextures = {texture};
                surface->emissionType = SurfaceEmissionType::Velocity;
                surface->forwardGrip = grip;
                surface->sidewaysGrip = grip;
                surface->dampingRate = 0.5f;
                return surface;
            };
            settings.wheelSurfaces.push_back(loose(kGrassTexture, 0.7f));
            settings.wheelSurfaces.push_back(loose(kGravelTexture, 0.8f));
        }
    }
    if (settings.vehicleDrivers.empty()) {
        settings.vehicleDrivers.emplace_back(kDriverPath);
    }
    if (!settings.fallbackCollisionSurface) {
        auto barrier = std::make_shared<CollisionSurface>();
        barrier->hitParticles = PrefabReference(kSparksPath);
        settings.fallbackCollisionSurface = barrier;
    }
}

engine::GameObject& KitCars::AddMirrorPad(engine::GameObject& parent, const engine::Transform& spot,
                                          engine::Camera& camera) {
    constexpr float kAhead = 10.0f;
    const engine::Vector3 forward = spot.forward();
    // The slab is 36 long and centred 10 ahead, so it reaches from 8 behind the spot to 28 in
    // front of it, and 7 to each side.
    engine::Vector3 centre = spot.position() + forward * kAhead;
    // The ground under the spot, not the car standing on it: a mirror at roof or body height
    // would reflect the cars into themselves.
    float ground = 0.0f;
    bool found = false;
    // The ray starts 2 above the spot and is 10 long, so it finds ground down to 8 below it.
    // Trigger volumes do not count as ground.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
             spot.position() + engine::Vector3(0.0f, 2.0f, 0.0f), engine::Vec3::Down, 10.0f,
             engine::Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore)) {
        // Hits with a rigidbody, such as the cars, are skipped, and the highest of the rest wins
        // whatever order the hits come in. With no such hit, the centre keeps the height it got
        // from the spot and its forward direction.
        if (hit.rigidbody() == nullptr && (!found || hit.point.y > ground)) {
            ground = hit.point.y;
            found = true;
        }
    }
    if (found) {
        // Just above the road and below the tyre marks' lift.
        centre.y = ground + 0.01f;
    }
    engine::GameObject& pad = engine::GameObject::CreateChild(parent, "Mirror Pad");
    // The layer a reflection never draws: the mirror must not hide what it mirrors.
    pad.SetLayer(4);
    // Lowered by half the slab's thickness of 0.02, so on level ground its top face, not its
    // middle, ends up 0.01 above the road.
    pad.transform().SetPositionAndRotation(centre - engine::Vector3(0.0f, 0.01f, 0.0f),
                                           spot.rotation());
    static const std::shared_ptr<engine::Mesh> slab = [] {
        engine::MeshBuilder b;
        b.AddBox(engine::Vector3{0.0f}, {14.0f, 0.02f, 36.0f});
        return b.Build("Mirror Pad");
    }();
    pad.AddComponent<engine::MeshFilter>(slab);
    // Each pad gets a material of its own, while the slab mesh is shared by all pads.
    pad.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Mirror", "Mirror"));
    ReflectiveSurface& mirror = pad.AddComponent<ReflectiveSurface>();
    mirror.cam = camera;
    const int level = engine::QualitySettings::GetQualityLevel();
    // Level 0 or below gives Low, 1 gives Medium and 2 or more gives High. The level is read once
    // here, so a later quality change does not reach a pad that already exists.
    mirror.reflectionQuality = level <= 0   ? ReflectionQuality::Low
                               : level == 1 ? ReflectionQuality::Medium
                                            : ReflectionQuality::High;
    return pad;
}

}  // namespace VOXA
