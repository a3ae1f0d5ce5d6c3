#include "game/Art/ShowcaseRace.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/render/RenderSettings.h"
#include "game/Art/BikeLivery.h"
#include "game/Art/BikeModel.h"
#include "game/Art/ChaseCamera.h"
#include "game/Art/LevelDressing.h"
#include "game/Art/SampleCircuit.h"
#include "game/Art/ScriptedRider.h"
#include "game/Art/ShowcaseHud.h"
#include "game/Art/TrackScenery.h"
#include "game/Scenes/LevelBuilder/LevelAssembler.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/LevelBuilder/LevelTemplate.h"

namespace game {
namespace {

using engine::GameObject;

// Grid slots: two columns, the right one a little ahead, rows 8 m apart behind the line.
constexpr float kFirstSlot = -6.0f;
constexpr float kRowSpacing = 8.0f;
constexpr float kColumnOffset = 2.4f;

}  // namespace

ShowcaseRace& ShowcaseRace::Build(const ShowcaseOptions& options) {
    engine::RenderSettings& settings = engine::RenderSettings::current();
    ApplyOutdoorAtmosphere(settings);
    GameObject& root = engine::GameObject::Create("Showcase");
    auto& race = root.AddComponent<ShowcaseRace>();

    // The level's template dressed for the renderer, or the sample circuit.
    std::shared_ptr<const CentreLine> line;
    std::vector<TemplateGridSlot> slots;
    if (options.level > 0) {
        const std::string path = LevelLibrary::ResourcePath(options.level);
        GameObject* level = engine::Resources::LoadTemplate(path);
        const auto data = engine::Resources::Load<LevelTemplate>(path);
        if (level && data) {
            GameObject& copy = engine::Instantiate(*level, &root.transform());
            line = DressLevel(copy, *data);
            if (line && !data->grids.empty()) {
                slots = data->grids.front().slots;
            }
            race.level_ = line ? options.level : 0;
        } else {
            engine::Log::Warning("Showcase: no level " + path + "; riding the sample circuit");
        }
    }
    if (!line) {
        RegisterSampleLevel();
        line = SampleCircuitLine();
        if (GameObject* sample = engine::Resources::LoadTemplate(kSampleLevelPath)) {
            engine::Instantiate(*sample, &root.transform()).SetName("Level");
        }
    }

    engine::Random random(options.seed);
    const auto& liveries = SampleLiveries();
    const int count = std::clamp(options.bikes, 0, 40);
    for (int i = 0; i < count; ++i) {
        const BikeLivery& livery = liveries[static_cast<std::size_t>(i) % liveries.size()];
        GameObject& bike =
            BuildBike(livery, "Bike " + std::to_string(i + 1) + " (" + livery.name + ")");
        bike.transform().SetParent(&root.transform());
        ScriptedRider::Settings rider;
        rider.topSpeed = random.Range(49.0f, 55.0f);
        rider.grip = random.Range(10.0f, 12.5f);
        rider.acceleration = random.Range(6.2f, 7.8f);
        rider.startTime = options.startDelay;
        rider.seed = random.NextUInt();
        float slot = 0.0f;
        if (i < static_cast<int>(slots.size())) {
            // The level's grid slot: how far along the road (behind the line is negative) and
            // across.
            const engine::Vector3 at = slots[static_cast<std::size_t>(i)].position;
            slot = line->NearestDistance(at);
            if (slot > line->length() * 0.5f) {
                slot -= line->length();
            }
            const CentreLineSample here = line->SampleAt(slot);
            rider.lateral = engine::Vec3::Dot(at - here.position, here.right);
        } else {
            const int row = i / 2;
            const bool right = i % 2 == 0;
            rider.lateral = right ? kColumnOffset : -kColumnOffset;
            slot = kFirstSlot - static_cast<float>(row) * kRowSpacing -
                   (right ? 0.0f : kRowSpacing * 0.5f);
        }
        auto& scripted = bike.AddComponent<ScriptedRider>();
        scripted.Configure(line, slot, rider);
        race.riders_.emplace_back(scripted);
    }

    GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.transform().SetParent(&root.transform());
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(58.0f);
    camera.SetNearClipPlane(0.2f);
    camera.SetFarClipPlane(1200.0f);
    // The minimap's copy of the road is for the minimap's camera.
    camera.SetCullingMask(~(1 << LevelLayers::kMiniMap));
    race.camera_ = camera;
    race.chase_ = cameraObject.AddComponent<ChaseCamera>();
    race.Follow(options.player >= 0 ? options.player : count - 1);
    ShowcaseHud::Build(race);
    return race;
}

ScriptedRider* ShowcaseRace::rider(int index) const {
    if (index < 0 || index >= bikeCount()) {
        return nullptr;
    }
    return riders_[static_cast<std::size_t>(index)].get();
}

void ShowcaseRace::Follow(int index) {
    if (riders_.empty()) {
        return;
    }
    followed_ = ((index % bikeCount()) + bikeCount()) % bikeCount();
    ScriptedRider* target = rider(followed_);
    if (chase_ && target) {
        chase_->SetTarget(&target->transform());
    }
}

void ShowcaseRace::Update() {
    using engine::Input;
    using engine::Key;
    if (Input::GetKeyDown(Key::Escape)) {
        engine::Application::Quit();
    }
    const engine::InputSystem* input = engine::Engine::Instance().GetSystem<engine::InputSystem>();
    engine::Gamepad* pad = input ? input->gamepad() : nullptr;
    const bool padNext = pad && pad->button(engine::GamepadButton::South).wasPressedThisFrame;
    if (Input::GetKeyDown(Key::C) || Input::GetKeyDown(Key::Tab) || padNext) {
        Follow(followed_ + 1);
    }
    for (int i = 0; i < std::min(bikeCount(), 9); ++i) {
        if (Input::GetKeyDown(static_cast<Key>(static_cast<int>(Key::Digit1) + i))) {
            Follow(i);
        }
    }
    // A short rumble as the lights go out.
    const ScriptedRider* followed = rider(followed_);
    if (pad && followed && followed->started() && !rumbled_) {
        rumbled_ = true;
        rumbleUntil_ = engine::Time::time() + 0.4f;
        pad->SetMotorSpeeds(0.35f, 0.6f);
    }
    if (pad && rumbleUntil_ > 0.0f && engine::Time::time() >= rumbleUntil_) {
        rumbleUntil_ = -1.0f;
        pad->ResetHaptics();
    }
}

}  // namespace game
