/*
 * Assembles a whole scene in code: Register hands Build to the scene manager, which runs it for
 * the scene's name. The objects hang under one root, whose DemoScene component keeps references to
 * the main actors. Order matters: the waypoint loop must exist before the AI bikes that follow it,
 * and the racers before the pursuer and the lamp that aim at them. The loop, the character and the
 * menu stay inactive until their fields are set. The sky and ambient colours go into the current
 * render settings, not under the root.
 */
#include "game/Library/Torvel/Scripts/Demo/DemoScene.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Library/Torvel/Scripts/AI/AIConfig.h"
#include "game/Library/Torvel/Scripts/AI/AIPath.h"
#include "game/Library/Torvel/Scripts/AI/DriftAIControl.h"
#include "game/Library/Torvel/Scripts/AI/RaceAIControl.h"
#include "game/Library/Torvel/Scripts/Balance/BikeBuilder.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/Balance/BikePhysics.h"
#include "game/Library/Torvel/Scripts/Demo/CharacterInput.h"
#include "game/Library/Torvel/Scripts/Demo/DemoProps.h"
#include "game/Library/Torvel/Scripts/Demo/GameController.h"
#include "game/Library/Torvel/Scripts/Demo/Menu.h"
#include "game/Library/Torvel/Scripts/Demo/SimpleCharacterController.h"
#include "game/Library/Torvel/Scripts/GamePlay/GroundType.h"
#include "game/Library/Torvel/Scripts/GamePlay/ObjectGroundEntity.h"
#include "game/Library/Torvel/Scripts/Player/PlayerController.h"
#include "game/Library/Torvel/Scripts/UI/ButtonCustom.h"
#include "game/Library/Torvel/Scripts/UI/MobileStickUI.h"

namespace Mek {

namespace Mathf = engine::Mathf;
namespace Quat = engine::Quat;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// The loop: two 120 m straights joined by bends of 30 m radius, anticlockwise seen from above.
constexpr float kStraight = 120.0f;
// The two straights lie twice this far apart, at x = 0 and x = -60, and the bends are centred on x
// = -30.
constexpr float kBendRadius = 30.0f;
constexpr float kLoopSpeedLimit = 15.0f;
constexpr const char* kBikeSetup = "torvel_700";

std::shared_ptr<engine::Material> Plain(const std::string& name, const Color& colour) {
    auto material = std::make_shared<engine::Material>("Lit", name);
    material->SetColor(colour);
    return material;
}

void Show(GameObject& object, const engine::MeshBuilder& mesh, const std::string& name,
          std::shared_ptr<engine::Material> material) {
    object.AddComponent<engine::MeshFilter>(mesh.Build(name));
    object.AddComponent<engine::MeshRenderer>(std::move(material));
}

// Returns 24 points in riding order, none of them doubled: 6 on the near straight, 7 on the far
// bend including both its ends, 5 on the back straight and 6 on the last bend. Each range leaves
// out the points its neighbours supply, so changing one needs a matching change in the next.
std::vector<Vector3> LoopPoints() {
    std::vector<Vector3> points;
    for (float z = 0.0f; z < kStraight; z += 20.0f) {
        points.push_back({0.0f, 0.0f, z});
    }
    // In x and z, k = 0 gives (0, 120), k = 3 the far tip (-30, 150) and k = 6 (-60, 120). The
    // points are about 15.7 m apart along the arc.
    for (int k = 0; k <= 6; ++k) {
        const float a = Mathf::PI * static_cast<float>(k) / 6.0f;
        points.push_back({-kBendRadius + kBendRadius * std::cos(a), 0.0f,
                          kStraight + kBendRadius * std::sin(a)});
    }
    for (float z = kStraight - 20.0f; z > 0.0f; z -= 20.0f) {
        points.push_back({-2.0f * kBendRadius, 0.0f, z});
    }
    // Starts half a turn on, at (-60, 0), and passes (-30, -30). It stops at k = 5 because k = 6
    // would give (0, 0), the first point of the list, again.
    for (int k = 0; k < 6; ++k) {
        const float a = Mathf::PI * (1.0f + static_cast<float>(k) / 6.0f);
        points.push_back(
            {-kBendRadius + kBendRadius * std::cos(a), 0.0f, kBendRadius * std::sin(a)});
    }
    return points;
}

void BuildGround(GameObject& root) {
    GameObject& ground = GameObject::CreateChild(root, "Ground");
    // The box is 1 m thick and centred half a metre down, so its top is at y = 0, the height of
    // the waypoints. The visible slab repeats the collider's size; change both together.
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<engine::BoxCollider>().SetSize({1000.0f, 1.0f, 1000.0f});
    ground.AddComponent<ObjectGroundEntity>(GroundType::Asphalt);
    engine::MeshBuilder slab;
    slab.AddBox({0.0f, 0.0f, 0.0f}, {1000.0f, 1.0f, 1000.0f});
    Show(ground, slab, "DemoGround", Plain("DemoGround", Color{0.34f, 0.37f, 0.36f, 1.0f}));

    GameObject& sun = GameObject::CreateChild(root, "Sun");
    sun.transform().SetLocalRotation(Quat::Euler(50.0f, -30.0f, 0.0f));
    auto& light = sun.AddComponent<engine::Light>(engine::LightType::Directional);
    light.SetIntensity(1.05f);
    engine::RenderSettings& settings = engine::RenderSettings::current();
    auto sky = std::make_shared<engine::Material>("Skybox/Gradient", "DemoSky");
    sky->SetColor(engine::ShaderID::TopColor(), Color{0.2f, 0.42f, 0.8f, 1.0f});
    sky->SetColor(engine::ShaderID::HorizonColor(), Color{0.78f, 0.86f, 0.94f, 1.0f});
    sky->SetColor(engine::ShaderID::BottomColor(), Color{0.36f, 0.4f, 0.36f, 1.0f});
    settings.skybox = std::move(sky);
    settings.ambientSkyColor = Color{0.55f, 0.62f, 0.72f, 1.0f};
    settings.ambientGroundColor = Color{0.30f, 0.29f, 0.25f, 1.0f};
}

AIPath& BuildLoop(GameObject& root) {
    GameObject& loop = GameObject::CreateChild(root, "WaypointLoop");
    // Inactive until the waypoints are in, so that AIPath first becomes active with the whole
    // list.
    loop.SetActive(false);
    auto& path = loop.AddComponent<AIPath>();
    engine::MeshBuilder post;
    post.AddCylinder({0.0f, 0.0f, 0.0f}, {0.0f, 1.2f, 0.0f}, 0.12f, 0.06f, 8);
    const auto postMaterial = Plain("DemoWaypoint", Color{0.95f, 0.55f, 0.1f, 1.0f});
    const auto postMesh = post.Build("DemoWaypoint");
    int index = 0;
    for (const Vector3& position : LoopPoints()) {
        GameObject& point = GameObject::CreateChild(loop, "Waypoint" + std::to_string(index++));
        point.transform().SetPosition(position);
        // The path is handed the transforms themselves, so the waypoint objects have to live as
        // long as it does; as children of loop they do.
        path.Waypoints.emplace_back(&point.transform(), 3.0f, 3.0f, kLoopSpeedLimit);
        // The post stands at the outer edge so that it marks the line without blocking it.
        GameObject& mark = GameObject::CreateChild(point, "Post");
        mark.transform().SetLocalPosition({3.5f, 0.0f, 0.0f});
        mark.AddComponent<engine::MeshFilter>(postMesh);
        mark.AddComponent<engine::MeshRenderer>(postMaterial);
    }
    loop.SetActive(true);
    return path;
}

// A bike of the game with a simple look: a coloured body over its two wheels.
BikeController& SpawnBike(GameObject& root, const std::string& name, const Vector3& position,
                          float heading, const Color& colour) {
    // Loaded once, for the first bike, and the result is kept even if loading failed; all the
    // bikes then use a default BikeSetup.
    static const std::optional<BikeSetup> setup = LoadBikeSetup(kBikeSetup);
    // One branch is a temporary, so the conditional yields a BikeSetup by value. Binding it to a
    // const reference keeps that copy alive to the end of the function.
    const BikeSetup& used = setup ? *setup : BikeSetup{};
    BikeController& bike =
        BikeBuilder::Spawn(used, PhysicsBikeParts(), position, Quat::Euler(0.0f, heading, 0.0f));
    bike.gameObject().SetName(name);
    bike.transform().SetParent(&root.transform(), true);
    GameObject& look = GameObject::CreateChild(bike.gameObject(), "Look");
    engine::MeshBuilder body;
    body.AddBox({0.0f, 0.55f, 0.0f}, {0.32f, 0.45f, 1.3f});
    body.AddBox({0.0f, 0.95f, -0.2f}, {0.36f, 0.5f, 0.35f});
    Show(look, body, name + "Body", Plain(name + "Body", colour));
    const auto tyre = Plain("DemoTyre", Color{0.08f, 0.08f, 0.09f, 1.0f});
    for (const WheelSetup& wheel : used.Wheels) {
        // The wheel meshes go on view transforms found by name: a wheel named "Front" looks for
        // "FrontView". A wheel without such a transform gets no mesh. The cylinder runs along x,
        // the axle, and is 0.12 m wide.
        if (engine::Transform* view = bike.transform().FindDeep(wheel.Name + "View")) {
            engine::MeshBuilder round;
            round.AddCylinder({-0.06f, 0.0f, 0.0f}, {0.06f, 0.0f, 0.0f}, wheel.Radius, wheel.Radius,
                              16);
            Show(view->gameObject(), round, name + wheel.Name, tyre);
        }
    }
    return bike;
}

// Pairs a control type with its asset type. Each call makes a new asset with default values, so
// tuning one bike's asset leaves the others alone. The path or target is not set here; the caller
// fills it in on the returned control.
template <class Control, class Asset>
Control& Drive(BikeController& bike) {
    auto& control = bike.gameObject().AddComponent<Control>();
    control.AIConfigAsset = std::make_shared<Asset>();
    return control;
}

// Both anchors are the same point of the parent, so size is the rectangle's own size and position
// is measured from that point: {1, 0.5} with {-120, 80} puts the get-on button 120 left of the
// right edge and 80 above the middle. The Image added here is the one Stick fetches again for the
// icon.
engine::RectTransform& UiRect(GameObject& parent, const std::string& name,
                              const engine::Vector2& anchor, const engine::Vector2& position,
                              const engine::Vector2& size) {
    GameObject& object = GameObject::CreateChild(parent, name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    object.AddComponent<engine::Image>().SetColor(Color{1.0f, 1.0f, 1.0f, 0.3f});
    return rect;
}

// The sign of x picks the side. MoveStick's 240 is measured from the left edge and ViewStick's
// -240 from the right one, so each keeps its distance from its own edge at any screen width.
MobileStickUI& Stick(GameObject& canvas, const std::string& name, float x) {
    engine::RectTransform& pad =
        UiRect(canvas, name, {x < 0.0f ? 1.0f : 0.0f, 0.0f}, {x, 220.0f}, {400.0f, 400.0f});
    auto& stick = pad.gameObject().AddComponent<MobileStickUI>();
    engine::RectTransform& icon =
        UiRect(pad.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {120, 120});
    // The icon lies over the middle of the pad; as a raycast target it would take the presses
    // meant for the stick on the pad.
    icon.gameObject().GetComponent<engine::Image>()->SetRaycastTarget(false);
    stick.StickIcon.Reset(icon.gameObject().GetComponent<engine::Image>());
    return stick;
}

// The character's on-screen sticks and its get-on button, shown on a phone only.
void BuildCharacterUI(GameObject& root, CharacterInput& input) {
    // The canvas is a child of root, not of the character, and CharacterInput::Start switches it
    // on or off through PfrentForUI. Start also adds the button's listener, once, so these
    // references must be set before the character is activated.
    GameObject& canvas = GameObject::CreateChild(root, "CharacterUI");
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(15);
    canvas.AddComponent<engine::CanvasScaler>();
    input.PfrentForUI.Reset(&canvas);
    input.MoveStick.Reset(&Stick(canvas, "MoveStick", 240.0f));
    input.ViewStick.Reset(&Stick(canvas, "ViewStick", -240.0f));
    engine::RectTransform& enter =
        UiRect(canvas, "EnterInCar", {1.0f, 0.5f}, {-120.0f, 80.0f}, {140.0f, 140.0f});
    input.EntrerInCarBtn.Reset(&enter.gameObject().AddComponent<ButtonCustom>());
}

SimpleCharacterController& BuildCharacter(GameObject& root, const Vector3& position,
                                          float heading) {
    GameObject& person = GameObject::CreateChild(root, "Character");
    // Kept inactive while it is assembled, so that the input and the walker start with their
    // references set.
    person.SetActive(false);
    person.transform().SetPositionAndRotation(position, Quat::Euler(0.0f, heading, 0.0f));
    auto& capsule = person.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.35f);
    // The capsule reaches 0.9 m below the object's origin, where the figure's cylinder begins too.
    // Build places the origin at 0.95, which leaves the feet 5 cm above the ground.
    capsule.SetHeight(1.8f);
    auto& body = person.AddComponent<engine::Rigidbody>();
    body.SetMass(70.0f);
    // Without this, collisions could tip the capsule over.
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    engine::MeshBuilder figure;
    figure.AddCylinder({0.0f, -0.9f, 0.0f}, {0.0f, 0.5f, 0.0f}, 0.3f, 0.3f, 12);
    figure.AddSphere({0.0f, 0.7f, 0.0f}, {0.2f, 0.2f, 0.2f}, 6, 10);
    Show(person, figure, "DemoCharacter", Plain("DemoCharacter", Color{0.2f, 0.45f, 0.85f, 1}));
    GameObject& eye = GameObject::CreateChild(person, "CameraParent");
    eye.transform().SetLocalPosition({0.0f, 0.15f, 0.0f});
    auto& input = person.AddComponent<CharacterInput>();
    BuildCharacterUI(root, input);
    auto& walker = person.AddComponent<SimpleCharacterController>();
    walker.Input.Reset(&input);
    walker.CameraParent.Reset(&eye.transform());
    // Looking down at the bikes' seats rather than over them, so that a bike close enough to
    // get on is in the reach of the look.
    walker.CameraVerticlaAngle = 20.0f;
    person.SetActive(true);
    return walker;
}

}  // namespace

void DemoScene::Register() {
    if (!engine::SceneManager::HasScene(SceneName)) {
        engine::SceneManager::RegisterScene(SceneName, [](engine::Scene&) { Build(); });
    }
}

DemoScene& DemoScene::Build() {
    // GameController::UpdateSelectedCar calls this as well, so it has to stand repeated calls.
    PlayerController::RegisterDefaultTemplates();
    GameObject& root = GameObject::Create("TorvelDemo");
    auto& demo = root.AddComponent<DemoScene>();
    BuildGround(root);
    AIPath& path = BuildLoop(root);
    demo.Path.Reset(&path);

    // Three racers on the near straight, the drifter behind them, the pursuer at the back.
    const Color racerColours[] = {
        {0.85f, 0.12f, 0.1f, 1}, {0.1f, 0.6f, 0.2f, 1}, {0.95f, 0.8f, 0.1f, 1}};
    // The racers start at z = 60, 46 and 32 on x = 0, heading along +z like the first waypoints.
    // With the drifter at 16 and the pursuer at 2, neighbours are at least 14 m apart.
    for (int i = 0; i < 3; ++i) {
        BikeController& bike =
            SpawnBike(root, "Racer" + std::to_string(i + 1),
                      {0.0f, 0.6f, 60.0f - 14.0f * static_cast<float>(i)}, 0.0f, racerColours[i]);
        auto& ai = Drive<RaceAIControl, RaceAIConfigAsset>(bike);
        ai.AIPath.Reset(&path);
        demo.Racers.emplace_back(&ai);
    }
    BikeController& drifter =
        SpawnBike(root, "Drifter", {0.0f, 0.6f, 16.0f}, 0.0f, Color{0.7f, 0.2f, 0.8f, 1});
    auto& drift = Drive<DriftAIControl, DriftAIConfigAsset>(drifter);
    drift.AIPath.Reset(&path);
    demo.Drifter.Reset(&drift);
    BikeController& pursuer =
        SpawnBike(root, "Pursuer", {0.0f, 0.6f, 2.0f}, 0.0f, Color{0.1f, 0.1f, 0.15f, 1});
    // The pursuer follows a body instead of a path, so it gets no AIPath. Racers.back() needs the
    // loop above to have run; it is the third racer, 30 m ahead at z = 32.
    auto& pursuit = Drive<PursuitAIControl, PursuitAIConfigAsset>(pursuer);
    // The last racer, so that the chase is short enough to watch.
    pursuit.TargetRB.Reset(demo.Racers.back()->GetComponent<engine::Rigidbody>());
    demo.Pursuer.Reset(&pursuit);

    // The parked bike inside the loop, and the character a few steps behind it, facing it.
    BikeController& parked =
        SpawnBike(root, "PlayerBike", {-30.0f, 0.6f, 60.0f}, 90.0f, Color{0.9f, 0.9f, 0.92f, 1});
    demo.ParkedBike.Reset(&parked);
    // The bike points along +x; the character stands 5 m from it on the -z side and looks along +z
    // at its flank.
    demo.Character.Reset(&BuildCharacter(root, {-30.0f, 0.95f, 55.0f}, 0.0f));

    GameObject& props = GameObject::CreateChild(root, "Props");
    GameObject& spinner = GameObject::CreateChild(props, "Spinner");
    spinner.transform().SetPosition({-30.0f, 0.5f, 90.0f});
    spinner.AddComponent<engine::BoxCollider>().SetSize({6.0f, 0.3f, 0.6f});
    auto& spinnerBody = spinner.AddComponent<engine::Rigidbody>();
    // Kinematic, so that gravity and hits do not move the bar and RotateRB alone turns it: at 45
    // degrees a second, once round in 8 s.
    spinnerBody.SetIsKinematic(true);
    spinner.AddComponent<RotateRB>().RotateVelocity = {0.0f, 45.0f, 0.0f};
    engine::MeshBuilder bar;
    bar.AddBox({0.0f, 0.0f, 0.0f}, {6.0f, 0.3f, 0.6f});
    Show(spinner, bar, "DemoSpinner", Plain("DemoSpinner", Color{0.9f, 0.3f, 0.3f, 1}));

    // A lamp on a mast that keeps turning toward the first racer.
    GameObject& mast = GameObject::CreateChild(props, "Mast");
    mast.transform().SetPosition({-30.0f, 0.0f, 30.0f});
    engine::MeshBuilder pole;
    pole.AddCylinder({0.0f, 0.0f, 0.0f}, {0.0f, 4.0f, 0.0f}, 0.1f, 0.08f, 8);
    Show(mast, pole, "DemoMast", Plain("DemoMast", Color{0.5f, 0.5f, 0.55f, 1}));
    GameObject& lamp = GameObject::CreateChild(mast, "Lamp");
    lamp.transform().SetLocalPosition({0.0f, 4.2f, 0.0f});
    engine::MeshBuilder head;
    // The box reaches from z = -0.05 to 0.55, so the head sticks out along the forward axis, the
    // one LookAtTransform points at the racer.
    head.AddBox({0.0f, 0.0f, 0.25f}, {0.4f, 0.3f, 0.6f});
    Show(lamp, head, "DemoLamp", Plain("DemoLamp", Color{0.95f, 0.9f, 0.4f, 1}));
    lamp.AddComponent<LookAtTransform>().TargetTransform.Reset(&demo.Racers.front()->transform());

    // The frame-rate readout in the top left corner.
    GameObject& hud = GameObject::CreateChild(root, "DemoHud");
    hud.AddComponent<engine::Canvas>();
    hud.AddComponent<engine::CanvasScaler>();
    GameObject& fps = GameObject::CreateChild(hud, "FPS");
    auto& fpsRect = fps.AddComponent<engine::RectTransform>();
    // Anchors and pivot are all the top left corner, so the offset below places the text's own
    // corner: 16 to the right and, as y grows upward, 12 down.
    fpsRect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    fpsRect.SetPivot({0.0f, 1.0f});
    fpsRect.SetSizeDelta({200.0f, 40.0f});
    fpsRect.SetAnchoredPosition({16.0f, -12.0f});
    auto& fpsText = fps.AddComponent<engine::Text>();
    fpsText.SetFontSize(24);
    fpsText.SetRaycastTarget(false);
    fps.AddComponent<FPSCounter>();

    // The scene menu: escape toggles it once the game lists more than this one scene.
    GameObject& menuObject = GameObject::CreateChild(root, "Menu");
    // Inactive until its fields are filled, so that the menu starts with its main parent, cursor
    // mode and scene list in place.
    menuObject.SetActive(false);
    GameObject& menuMain = GameObject::CreateChild(menuObject, "Main");
    auto& menu = menuObject.AddComponent<Menu>();
    menu.CanHideMainMenu = true;
    menu.CursorMode = CursorLockMode::None;
    menu.MainParent.Reset(&menuMain);
    menu.ButtonScenes.push_back({nullptr, {SceneName}});
    menuObject.SetActive(true);

    // Pointer events for the on-screen controls.
    GameObject& events = GameObject::CreateChild(root, "EventSystem");
    events.AddComponent<engine::EventSystem>();

    // The developer keys' controller; disabled so that it does not put the player on a bike
    // itself (the character walks to one).
    GameObject& controller = GameObject::CreateChild(root, "GameController");
    // GameController::Start would also set the time scale to 0, and nothing in Build raises it
    // again.
    controller.AddComponent<GameController>().SetEnabled(false);
    return demo;
}

// Covers each reference the component holds. A new Ref member has to be added here too, or it
// would be left out when the others are remapped.
void DemoScene::RemapReferences(const engine::ObjectRemap& remap) {
    Path = remap.Remap(Path);
    for (auto& racer : Racers) {
        racer = remap.Remap(racer);
    }
    Drifter = remap.Remap(Drifter);
    Pursuer = remap.Remap(Pursuer);
    ParkedBike = remap.Remap(ParkedBike);
    Character = remap.Remap(Character);
}

}  // namespace Mek
