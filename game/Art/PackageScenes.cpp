/*
 * Builds small self-running scenes for the vehicle package: a bike that hits a wall, one that tows
 * a trailer and one that drives a dashboard. BuildPackageScene lays the ground and camera and
 * spawns a bike whose ScriptedRide turns elapsed time into control input. PackageSceneDirector
 * works on the parts recorded while building and triggers what input alone doesn't, such as the
 * reset, the repair and the hitching. Ride and director each count the fixed steps on a clock of
 * their own, so the timing constants have to fit both.
 */
#include "game/Art/PackageScenes.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Art/BikeModel.h"
#include "game/Art/TrackScenery.h"
#include "game/Library/Torvel/Scripts/Balance/BikeBuilder.h"
#include "game/Library/Torvel/Scripts/Balance/BikePhysics.h"
#include "game/Library/Torvel/Scripts/GamePlay/AerodynamicForce.h"
#include "game/Library/Torvel/Scripts/GamePlay/DamageableObject.h"
#include "game/Library/Torvel/Scripts/GamePlay/DetachableObject.h"
#include "game/Library/Torvel/Scripts/GamePlay/ObjectGroundEntity.h"
#include "game/Library/Torvel/Scripts/GamePlay/TrailerController.h"
#include "game/Library/Torvel/Scripts/GamePlay/TrailerTemplate.h"
#include "game/Library/Torvel/Scripts/GamePlay/VehicleDamageController.h"
#include "game/Library/Torvel/Scripts/UI/CarStateUI.h"
#include "game/Library/Torvel/Scripts/UI/DashboardInsideCar.h"
#include "game/Library/Torvel/Scripts/UI/DisappearingText.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The crash: full throttle into a wall 30 m ahead, stand up again beside it after the hit,
// ride on fast enough for the loose fairing to tear off, then a repair.
constexpr float kWallDistance = 30.0f;
constexpr float kStandUpAfterHit = 1.5f;
// Counted from the stand-up, not from the hit: a hit at 4 s means standing up at 5.5 s and the
// repair at 11.5 s.
constexpr float kRepairAfterStandUp = 6.0f;
// Sideways past the wall's end.
constexpr float kSideStep = 8.0f;
// The tow: ride off with the trailer, bend right, stop and unhitch.
constexpr float kHitchAt = 0.5f;
constexpr float kBendFrom = 4.0f;
constexpr float kBendTo = 7.0f;
constexpr float kStopAt = 10.0f;
// The ride brakes from 10 s to 12 s, so the trailer is let go one second after the brake is
// released.
constexpr float kUnhitchAt = 13.0f;

// Makes a new material on each call, so recolouring one object later leaves the others alone.
std::shared_ptr<engine::Material> Paint(const engine::Color& color) {
    auto material = std::make_shared<engine::Material>("Lit", "Package Paint");
    material->SetColor(color);
    return material;
}

// Makes a coloured box whose mesh and collider share one size and are both centred on the object.
// The position is local to the parent; with a null parent the box becomes a root object and the
// position is a world one.
GameObject& Solid(GameObject* parent, const std::string& name, const Vector3& position,
                  const Vector3& size, const engine::Color& color) {
    GameObject& object =
        parent != nullptr ? GameObject::CreateChild(*parent, name) : GameObject::Create(name);
    object.transform().SetLocalPosition(position);
    engine::MeshBuilder builder;
    builder.AddBox(Vector3{}, size);
    object.AddComponent<engine::MeshFilter>(builder.Build(name));
    object.AddComponent<engine::MeshRenderer>(Paint(color));
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    return object;
}

void BuildGround() {
    // The box is 1 m thick and centred at -0.5 m, which puts its top at height 0, the level the
    // other heights in these scenes are measured from.
    GameObject& ground =
        Solid(nullptr, "Ground", Vector3{0.0f, -0.5f, 0.0f}, Vector3{400.0f, 1.0f, 400.0f},
              engine::Color{0.32f, 0.34f, 0.36f, 1});
    ground.AddComponent<Mek::ObjectGroundEntity>(Mek::GroundType::Asphalt);
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetLocalRotation(engine::Quat::Euler(48.0f, -35.0f, 0.0f));
    auto& light = sun.AddComponent<engine::Light>(engine::LightType::Directional);
    light.SetIntensity(1.05f);
    ApplyOutdoorAtmosphere(engine::RenderSettings::current());
}

// The package's damage kit on a bike: a dentable fairing that can come loose on a hinge at
// its lower edge, the engine as a damageable part, and the damage controller.
void FitDamage(Mek::BikeController& bike, PackageSceneParts& parts) {
    // SpawnBike calls this while the bike is still inactive and after its view is attached; both
    // matter, since the parts must be complete when they wake and the rider is looked up below.
    GameObject& root = bike.gameObject();
    GameObject& fairing = GameObject::CreateChild(root, "Fairing");
    fairing.transform().SetLocalPosition(Vector3{0.0f, 0.85f, 0.72f});
    engine::MeshBuilder builder;
    builder.AddSphere(Vector3{}, Vector3{0.26f, 0.24f, 0.34f}, 28, 40, true);
    fairing.AddComponent<engine::MeshFilter>(builder.Build("Fairing"));
    fairing.AddComponent<engine::MeshRenderer>(Paint(engine::Color{0.1f, 0.35f, 0.9f, 1.0f}));
    fairing.AddComponent<engine::BoxCollider>().SetSize(Vector3{0.4f, 0.4f, 0.5f});
    auto& part = fairing.AddComponent<Mek::DetachableObject>();
    part.Mass = 4.0f;
    part.LooseForce = 4.0f;
    part.BreakForce = 20000.0f;
    // Points in the fairing's own space: one 0.3 m ahead of its centre, towards the nose, and the
    // centre itself.
    part.DamageCheckPoints = {Vector3{0.0f, 0.0f, 0.3f}, Vector3{0.0f, 0.0f, 0.0f}};
    Mek::PartJoint hinge;
    // Relative to the fairing's centre: with the fairing at height 0.85 and 0.72 ahead, the hinge
    // sits at height 0.63 and 0.62 ahead on the bike.
    hinge.hingeAnchor = Vector3{0.0f, -0.22f, -0.1f};
    // The axis runs across the bike, so the loose fairing tips fore and aft, within the limits of
    // -10 and 70 below.
    hinge.hingeAxis = Vector3{1.0f, 0.0f, 0.0f};
    hinge.useLimits = true;
    hinge.minLimit = -10.0f;
    hinge.maxLimit = 70.0f;
    hinge.UseDetachSpeed = true;
    hinge.springForce = 40.0f;
    hinge.springDamper = 4.0f;
    hinge.springForceMaxSpeed = 400.0f;
    hinge.springTargetPositionMaxSpeed = 60.0f;
    hinge.maxDetachSpeed = 8.0f;
    hinge.carDirection = 1;
    hinge.DetachTime = 1.0f;
    part.Joints = {hinge};
    // Kept for the director, which has to move the fairing by hand if it hangs loose when the bike
    // is stood up.
    parts.fairing = part;

    GameObject& engineObject = GameObject::CreateChild(root, "Engine");
    engineObject.transform().SetLocalPosition(Vector3{0.0f, 0.45f, 0.35f});
    auto& engine = engineObject.AddComponent<Mek::DamageableObject>();
    engine.Health = 60.0f;
    bike.EngineDamageableObject = engine;
    parts.engine = engine;

    auto& damage = root.AddComponent<Mek::VehicleDamageController>();
    // Falls in a straight line from 1 at distance 0 to 0 at distance 1, so a distance of 0.25
    // gives 0.75.
    damage.DamageDistanceCurve = std::make_shared<engine::AnimationCurve>(
        engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    damage.DamageFactor = 1.5f;
    damage.SmoothMeshRestore = false;
    // The rider's meshes and colliders are put on the controller's ignore list. The path depends
    // on the name "View" that SpawnBike gives the model; if nothing is found there, the list
    // simply stays without the rider.
    if (engine::Transform* rider = root.transform().Find("View/Rider")) {
        damage.IgnoreFindInChildsMeshesAndColliders.emplace_back(rider);
    }
    parts.damage = damage;
}

// Assembles a whole bike under an inactive root: physics from the setup, then the visible model,
// the downforce, the scripted control and, on request, the damage kit. The bike comes back active
// and recorded in parts, but its ride has no script yet; the caller sets one.
Mek::BikeController& SpawnBike(const Vector3& position, const engine::Quaternion& rotation,
                               bool withDamage, PackageSceneParts& parts) {
    // When the named setup can't be loaded, a default-constructed one takes its place, so the
    // scene still gets a bike.
    Mek::BikeSetup setup = Mek::LoadBikeSetup("torvel_700").value_or(Mek::BikeSetup{});
    // The engine starts at once and without delay, because the crash and dashboard scripts open
    // the throttle from their first step.
    setup.StartEngineInAwake = true;
    setup.StartEngineDellay = 0.0f;
    GameObject& root = GameObject::Create(setup.VehicleName);
    // Components added from here on must not start working half wired; the root is switched on
    // again once the control and the damage parts are in place.
    root.SetActive(false);
    root.transform().SetPositionAndRotation(position, rotation);
    Mek::BikeController& bike = Mek::BikeBuilder::Build(root, setup, Mek::PhysicsBikeParts());
    GameObject& view = BuildBike(BikeLivery{}, "View");
    // Passing false keeps the model's local pose, so it lands on the root's origin even though the
    // root has already been moved to its start.
    view.transform().SetParent(&root.transform(), false);
    // Downforce at the nose, growing with speed.
    GameObject& downforce = GameObject::CreateChild(root, "Downforce");
    downforce.transform().SetLocalPosition(Vector3{0.0f, 0.6f, 0.3f});
    auto& aero = downforce.AddComponent<Mek::AerodynamicForce>();
    // An upward limit below zero, so the force presses the bike down.
    aero.MaxUpForce = -400.0f;
    aero.MaxSpeed = 60.0f;
    auto& ride = root.AddComponent<ScriptedRide>();
    // The bike takes its input from the ride from now on. Until a script is set the ride hands out
    // a neutral ControlInput, so the bike just stands.
    bike.CarControl = ride;
    if (withDamage) {
        FitDamage(bike, parts);
    }
    // Has to stay after FitDamage, so that the damage controller starts with its fairing, engine
    // and ignore list in place.
    root.SetActive(true);
    parts.bike = bike;
    return bike;
}

// Sets up the lens only; the camera has no useful position until the director's first LateUpdate
// places it.
engine::Camera& BuildCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(50.0f);
    camera.SetNearClipPlane(0.1f);
    camera.SetFarClipPlane(600.0f);
    return camera;
}

// Both anchors are the same point and the pivot is the centre, so the rect keeps a fixed size and
// its position is the offset of its centre from that point of the parent.
engine::RectTransform& Rect(GameObject& parent, const std::string& name, const Vector2& anchor,
                            const Vector2& position, const Vector2& size) {
    GameObject& object = GameObject::CreateChild(parent, name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(Vector2{0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Centred text placed from the middle of its parent. It ignores raycasts, so it never takes a
// pointer event from something behind it.
engine::Text& Label(GameObject& parent, const std::string& name, const Vector2& position,
                    const Vector2& size, int fontSize) {
    auto& text = Rect(parent, name, Vector2{0.5f, 0.5f}, position, size)
                     .gameObject()
                     .AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

// A plain coloured rectangle, placed like a Label; the gauges, lamps and needles of the dashboard
// are made of these.
engine::Image& Block(GameObject& parent, const std::string& name, const Vector2& position,
                     const Vector2& size, const engine::Color& color) {
    auto& image = Rect(parent, name, Vector2{0.5f, 0.5f}, position, size)
                      .gameObject()
                      .AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// The package's screen dashboard, bottom right: speed, unit, gear in its ring, the rev
// needle and fill, the nitrous fill, the lamps and the wheel-and-engine health plan.
Mek::CarStateUI& BuildDashboard(Mek::BikeController& bike) {
    GameObject& canvasObject = GameObject::Create("Dashboard Canvas");
    // The order lifts the dashboard above canvases with a lower sorting order.
    canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(10);
    canvasObject.AddComponent<engine::CanvasScaler>();
    // Anchored to the bottom right corner. The centre is 230 left of it and half the width is 210,
    // which leaves a margin of 20; 170 up less half the height, 150, leaves 20 below as well.
    GameObject& panel = Rect(canvasObject, "CarStateUI", Vector2{1.0f, 0.0f},
                             Vector2{-230.0f, 170.0f}, Vector2{420.0f, 300.0f})
                            .gameObject();
    // The panel stays off while CarStateUI receives its references, so that it doesn't start with
    // empty fields.
    panel.SetActive(false);
    // Created before the other blocks, since later siblings are drawn over earlier ones.
    Block(panel, "Back", Vector2{}, Vector2{420.0f, 300.0f},
          engine::Color{0.05f, 0.06f, 0.09f, 0.7f});
    auto& ui = panel.AddComponent<Mek::CarStateUI>();
    ui.CurrentSpeedText = Label(panel, "Speed", Vector2{-60.0f, 40.0f}, Vector2{200.0f, 90.0f}, 72);
    ui.MeasurementUnits =
        Label(panel, "Units", Vector2{-60.0f, -20.0f}, Vector2{200.0f, 30.0f}, 24);
    ui.GearCircleImage = Block(panel, "GearRing", Vector2{110.0f, -8.0f}, Vector2{90.0f, 8.0f},
                               engine::Color::white);
    ui.CurrentGearText = Label(panel, "Gear", Vector2{110.0f, 40.0f}, Vector2{80.0f, 80.0f}, 56);
    auto& fill = Block(panel, "RevFill", Vector2{-40.0f, -70.0f}, Vector2{300.0f, 22.0f},
                       engine::Color{0.95f, 0.55f, 0.1f, 1.0f});
    // Only a filled image can be cut to a fraction of its width; the two fill limits below let the
    // bar run from empty to full.
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    ui.FillTachometrImage = fill;
    ui.ZeroRpmFill = 0.0f;
    ui.MaxRpmFill = 1.0f;
    // The needle turns by way of this tiny pivot. Its block is 44 tall and centred 22 above the
    // pivot, so its foot lies on the pivot point and the needle swings about its end instead of
    // its middle.
    GameObject& pivot =
        Rect(panel, "RevPivot", Vector2{0.5f, 0.5f}, Vector2{110.0f, -70.0f}, Vector2{1.0f, 1.0f})
            .gameObject();
    ui.ArrowImage =
        Block(pivot, "RevNeedle", Vector2{0.0f, 22.0f}, Vector2{6.0f, 44.0f}, engine::Color::white);
    ui.ArrowRotateTransform = pivot.transform();
    // A sweep of 240 degrees from one side to the other; the halfway angle is 0, where the needle
    // stands upright.
    ui.ZeroRpmArrowAngle = 120.0f;
    ui.MaxRpmArrowAnle = -120.0f;
    ui.LowRpmColor = engine::Color::white;
    ui.MediumRpmColor = engine::Color{1.0f, 0.8f, 0.2f, 1.0f};
    ui.HighRpmColor = engine::Color{1.0f, 0.25f, 0.2f, 1.0f};
    GameObject& boost =
        Rect(panel, "Boost", Vector2{0.5f, 0.5f}, Vector2{-40.0f, -100.0f}, Vector2{300.0f, 12.0f})
            .gameObject();
    ui.BoostStateGO = boost;
    auto& boostFill = Block(boost, "BoostFill", Vector2{}, Vector2{300.0f, 12.0f},
                            engine::Color{0.2f, 0.7f, 1.0f, 1.0f});
    boostFill.SetType(engine::Image::Type::Filled);
    boostFill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    ui.BoostFillImage = boostFill;
    ui.HandbrakeIcon = Block(panel, "Handbrake", Vector2{-170.0f, 120.0f}, Vector2{40.0f, 24.0f},
                             engine::Color{1.0f, 0.2f, 0.2f, 1.0f});
    ui.ABSIcon = Block(panel, "ABS", Vector2{-120.0f, 120.0f}, Vector2{40.0f, 24.0f},
                       engine::Color{1.0f, 0.7f, 0.1f, 1.0f});
    ui.TCSIcon = Block(panel, "TCS", Vector2{-70.0f, 120.0f}, Vector2{40.0f, 24.0f},
                       engine::Color{1.0f, 0.7f, 0.1f, 1.0f});
    GameObject& plan =
        Rect(panel, "Plan", Vector2{0.5f, 0.5f}, Vector2{170.0f, 110.0f}, Vector2{1.0f, 1.0f})
            .gameObject();
    ui.WheelImageRef = Block(plan, "Wheel", Vector2{}, Vector2{12.0f, 22.0f}, engine::Color::white);
    ui.EngineImage = Block(plan, "Engine", Vector2{}, Vector2{14.0f, 14.0f}, engine::Color::white);
    ui.FullHPPartColor = engine::Color{0.3f, 0.9f, 0.35f, 1.0f};
    ui.HightHPPartColor = engine::Color{0.9f, 0.85f, 0.2f, 1.0f};
    ui.LowHPPartColor = engine::Color{0.95f, 0.3f, 0.1f, 1.0f};
    ui.DeadPartColor = engine::Color{0.4f, 0.4f, 0.4f, 1.0f};
    ui.MaxLocalDistanceBetweenWheels = 24.0f;
    // The last reference to be set; the panel is switched on only after it, with the bike already
    // known.
    ui.TargetVehicle = bike;
    panel.SetActive(true);
    return ui;
}

// A world-space warning board over the road that fades away once a rider has passed it.
void BuildSign(const Vector3& position, const std::string& words) {
    GameObject& sign = GameObject::Create("Sign");
    sign.transform().SetPosition(position);
    // A trigger, so the bike passes through it. With the sign at height 3 the box is centred at
    // 1.5 and reaches from the road up to the board, across a width of 10 m.
    auto& trigger = sign.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetCenter(Vector3{0.0f, -1.5f, 0.0f});
    trigger.SetSize(Vector3{10.0f, 3.0f, 1.0f});
    GameObject& board = GameObject::CreateChild(sign, "Board");
    board.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    auto& rect = board.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(Vector2{400.0f, 80.0f});
    // The canvas is laid out in large units for the font and then shrunk: 400 by 80 becomes a
    // board of 4 m by 0.8 m.
    board.transform().SetLocalScale(Vector3{0.01f, 0.01f, 0.01f});
    board.transform().SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    auto& text = Label(board, "Text", Vector2{}, Vector2{400.0f, 80.0f}, 56);
    text.SetText(words);
    text.SetColor(engine::Color{1.0f, 0.85f, 0.1f, 1.0f});
    auto& disappearing = sign.AddComponent<Mek::DisappearingText>();
    disappearing.Text = text;
    disappearing.DisappearTime = 2.0f;
    // Waiting for the exit keeps the words up while the rider is still inside the box.
    disappearing.Action = Mek::DisappearingText::DisappearAction::OnTriggerExit;
}

// The instrument cluster behind the bike's screen: a speed and a rev needle.
void FitCluster(Mek::BikeController& bike) {
    GameObject& cluster = GameObject::CreateChild(bike.gameObject(), "Cluster");
    // The bike is already active when this runs, so the cluster needs a switch of its own to hold
    // its dashboard back until both needles are assigned.
    cluster.SetActive(false);
    cluster.transform().SetLocalPosition(Vector3{0.0f, 1.05f, 0.45f});
    cluster.transform().SetLocalRotation(engine::Quat::Euler(-60.0f, 0.0f, 0.0f));
    auto needle = [&](const std::string& name, float x) -> engine::Transform& {
        GameObject& pivot = GameObject::CreateChild(cluster, name);
        pivot.transform().SetLocalPosition(Vector3{x, 0.0f, 0.0f});
        engine::MeshBuilder builder;
        // The box is 0.06 long and centred 0.03 above the origin, so the needle's foot is on the
        // pivot and it turns about that end.
        builder.AddBox(Vector3{0.0f, 0.03f, 0.0f}, Vector3{0.006f, 0.06f, 0.004f});
        pivot.AddComponent<engine::MeshFilter>(builder.Build(name));
        pivot.AddComponent<engine::MeshRenderer>(Paint(engine::Color{1.0f, 0.3f, 0.1f, 1.0f}));
        return pivot.transform();
    };
    auto& dashboard = cluster.AddComponent<Mek::DashboardInsideCar>();
    dashboard.SpeedArrow = needle("SpeedNeedle", -0.06f);
    dashboard.RPMArrow = needle("RevNeedle", 0.06f);
    dashboard.MaxSpeed = 80.0f;
    cluster.SetActive(true);
}

}  // namespace

// Matches the whole name and its case exactly; any other text, an empty one included, gives
// nullopt and leaves the choice to the caller.
std::optional<PackageScene> PackageSceneNamed(std::string_view name) {
    if (name == "crash") {
        return PackageScene::Crash;
    }
    if (name == "tow") {
        return PackageScene::Tow;
    }
    if (name == "dashboard") {
        return PackageScene::Dashboard;
    }
    return std::nullopt;
}

void ScriptedRide::FixedUpdate() {
    // The script sees the time before this step is added. With no script set the input is neutral;
    // calling an empty std::function would throw instead.
    input_ = script ? script(seconds_) : Mek::ControlInput{};
    seconds_ += engine::Time::deltaTime();
}

// Builds the ground, the director and the camera, then the bike and props of the chosen scene. The
// director gets its scene and parts here, and the returned reference is to a component that lives
// with the "Package Scene" object.
PackageSceneDirector& BuildPackageScene(PackageScene scene) {
    BuildGround();
    GameObject& root = GameObject::Create("Package Scene");
    auto& director = root.AddComponent<PackageSceneDirector>();
    director.scene = scene;
    // A reference, not a copy: what SpawnBike and FitDamage record goes straight into the
    // director's own parts.
    PackageSceneParts& parts = director.parts;
    parts.camera = BuildCamera();
    const engine::Quaternion forward = engine::Quat::Identity;
    switch (scene) {
        case PackageScene::Crash: {
            // The wall's near face is at 29.5 m and its ends are at 5 m to either side;
            // CrashScript relies on both, to detect the hit and to step past the end.
            Solid(nullptr, "Wall", Vector3{0.0f, 1.0f, kWallDistance}, Vector3{10.0f, 2.0f, 1.0f},
                  engine::Color{0.75f, 0.72f, 0.66f, 1.0f});
            BuildSign(Vector3{0.0f, 3.0f, 12.0f}, "WALL AHEAD");
            Mek::BikeController& bike = SpawnBike(Vector3{0.0f, 0.05f, 0.0f}, forward, true, parts);
            // Full throttle at all times, even against the wall. That is why the bike sets off
            // again after the director stands it up, with no second script.
            bike.GetComponent<ScriptedRide>()->script = [](float) {
                Mek::ControlInput input;
                input.Acceleration = 1.0f;
                return input;
            };
            break;
        }
        case PackageScene::Tow: {
            Mek::BikeController& bike =
                SpawnBike(Vector3{0.0f, 0.05f, 0.0f}, forward, false, parts);
            // The hitch is at -1.05 and the trailer's origin at -2.8, 1.75 m further back.
            // Changing either one alone opens a gap between hitch and connector, and the director
            // only hitches when the bike reports that it can.
            Mek::TrailerTemplate::FitHitch(bike, Vector3{0.0f, 0.45f, -1.05f});
            // Parked with its connector right at the bike's hitch.
            parts.trailer = Mek::TrailerTemplate::Spawn(Vector3{0.0f, 0.05f, -2.8f}, forward);
            bike.GetComponent<ScriptedRide>()->script = [](float t) {
                Mek::ControlInput input;
                // Throttle starts half a second after the earliest hitching time, just past 1 s,
                // so the bike doesn't pull away before the trailer is on.
                if (t > kHitchAt + 0.5f && t < kStopAt) {
                    input.Acceleration = 0.6f;
                }
                // Steering overlaps the throttle, so the bend from 4 s to 7 s is ridden under
                // power.
                if (t >= kBendFrom && t < kBendTo) {
                    input.Horizontal = 0.3f;
                }
                // Brake to a stop, then let go (a brake held at rest asks for reverse).
                if (t >= kStopAt && t < kStopAt + 2.0f) {
                    input.BrakeReverse = 1.0f;
                }
                return input;
            };
            break;
        }
        case PackageScene::Dashboard: {
            // Spawned with the damage kit although nothing is hit here, since that kit supplies
            // the damageable engine.
            Mek::BikeController& bike = SpawnBike(Vector3{0.0f, 0.05f, 0.0f}, forward, true, parts);
            bike.GetComponent<ScriptedRide>()->script = [](float t) {
                Mek::ControlInput input;
                // Flat out for 6 s and full brake from then on, so the needles and bars go up and
                // come down again. Unlike in the tow ride, the brake has no end time.
                input.Acceleration = t < 6.0f ? 1.0f : 0.0f;
                input.BrakeReverse = t >= 6.0f ? 1.0f : 0.0f;
                return input;
            };
            parts.dashboard = BuildDashboard(bike);
            FitCluster(bike);
            break;
        }
    }
    return director;
}

void PackageSceneDirector::FixedUpdate() {
    // The clock moves before the scene's script runs, so its checks already include the current
    // step. The dashboard scene has no script here; its ride does everything.
    seconds_ += engine::Time::deltaTime();
    if (scene == PackageScene::Crash) {
        CrashScript();
    } else if (scene == PackageScene::Tow) {
        TowScript();
    }
}

// Goes through hit, stand-up and repair in order, each at most once. A time below zero means the
// stage hasn't happened yet, and every stage tests the one before it, so none can be skipped.
void PackageSceneDirector::CrashScript() {
    Mek::BikeController* bike = parts.bike.get();
    if (bike == nullptr) {
        return;
    }
    // Past 27 m and nearly at rest counts as the hit. The speed alone wouldn't do, because the
    // bike is just as slow at its start at 0 m.
    if (hitAt_ < 0.0f && bike->transform().position().z > kWallDistance - 3.0f &&
        bike->CurrentSpeed() < 2.0f) {
        hitAt_ = seconds_;
    }
    if (hitAt_ >= 0.0f && resetAt_ < 0.0f && seconds_ - hitAt_ >= kStandUpAfterHit) {
        // Back on its wheels beside the wall, and off again along the road.
        bike->ResetVehicle();
        // The step is added to the position after the reset and runs along the world axes. A bike
        // stopped at x = 0 comes to x = 8, 3 m clear of the wall's end at 5, and 4 m back from
        // where it stood.
        bike->SetPosition(bike->position() + Vector3{kSideStep, 0.0f, -4.0f});
        // The fairing hanging on its hinge is carried along rather than left behind (which
        // would overstretch the hinge and tear it off on the spot).
        Mek::DetachableObject* fairing = parts.fairing.get();
        // Only a fairing that is loose but still hinged needs this: one that has come off stays
        // where it fell, and one without a body has nothing to move.
        if (fairing != nullptr && fairing->IsLoose() && !fairing->IsDetached() &&
            fairing->RB() != nullptr) {
            engine::Rigidbody& body = *fairing->RB();
            // The bike's rotation turns the local offset before it is added. For an unturned bike
            // at (8, 0, 23) and an offset of (0, 0.85, 0.72) the fairing goes to (8, 0.85, 23.72).
            body.SetPosition(bike->position() + bike->rotation() * fairing->InitialPos());
            body.SetRotation(bike->rotation());
            // The speeds are cleared as well, or the fairing would carry its motion from the crash
            // into the new place and jerk at the hinge.
            body.SetVelocity(Vector3{});
            body.SetAngularVelocity(Vector3{});
        }
        resetAt_ = seconds_;
    }
    if (resetAt_ >= 0.0f && repairedAt_ < 0.0f && seconds_ - resetAt_ >= kRepairAfterStandUp) {
        bike->RestoreVehicle();
        repairedAt_ = seconds_;
    }
}

// Hitches and unhitches with one and the same call, so the two flags decide which of them it
// means; without them the next step would undo the hitching.
void PackageSceneDirector::TowScript() {
    Mek::BikeController* bike = parts.bike.get();
    if (bike == nullptr) {
        return;
    }
    // If the bike can't connect yet at 0.5 s, the test is repeated on each step until it can.
    if (!hitched_ && seconds_ >= kHitchAt && bike->CanConnectTrailer) {
        bike->TryConnectDisconnectTrailer();
        hitched_ = true;
    }
    // Asks for a trailer that is still connected, since on a bike that has lost its trailer the
    // call could hitch up again.
    if (hitched_ && !unhitched_ && seconds_ >= kUnhitchAt && bike->ConnectedTrailer) {
        bike->TryConnectDisconnectTrailer();
        unhitched_ = true;
    }
}

// Follows the bike after the frame's updates have moved it, at a fixed distance and without
// smoothing. The offsets are in world axes, so the view doesn't swing round when the bike turns or
// falls.
void PackageSceneDirector::LateUpdate() {
    engine::Camera* camera = parts.camera.get();
    Mek::BikeController* bike = parts.bike.get();
    if (camera == nullptr || bike == nullptr) {
        return;
    }
    const Vector3 target = bike->transform().position() + Vector3{0.0f, 0.6f, 0.0f};
    // A three-quarter view from the front left, close enough to see the dents.
    Vector3 offset{-2.6f, 1.3f, 2.4f};
    if (scene == PackageScene::Tow) {
        // Further off, behind and above, which leaves room for the trailer behind the bike.
        offset = Vector3{-6.0f, 4.0f, -7.0f};
    } else if (scene == PackageScene::Crash) {
        // From the side, this side of the wall.
        offset = Vector3{-3.0f, 1.2f, 0.5f};
    }
    // In the crash scene a bike at (0, 0, 20) gives the target (0, 0.6, 20) and the eye (-3, 1.8,
    // 20.5).
    const Vector3 eye = target + offset;
    // Position first: LookAt works out its direction from where the camera stands at that moment.
    camera->transform().SetPosition(eye);
    camera->transform().LookAt(target);
}

}  // namespace game
