/*
 * Runs the kit's demo hub and hands over from its menu to a real race. Build creates the showroom,
 * the screen manager and the screens, then wires the track and bike screens so that each choice
 * opens the next step. When the settings screen starts a session, a static callback only stores it
 * in pending_; Update later takes it, removes the menu and counts down a frame before BeginRace
 * builds the race. Until then Update dresses new showroom bikes and reads the keys. The KitDemo
 * object sits outside the menu, so it survives the menu's removal.
 */
#include "game/Art/KitDemo.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInputModule.h"
#include "game/Art/BikeLivery.h"
#include "game/Art/KitScreens.h"
#include "game/Art/RacerBike.h"
#include "game/Art/TrackScenery.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Demo/DemoManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MenuVehicleSpawner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceSettingsScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TabController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TrackSelectScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/VehicleSelectScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kTurntableDegreesPerSecond = 24.0f;

// Everything here hangs under the given root, the menu object, so destroying the menu also removes
// the floor, the light, the camera and the audio listener before the race is built.
void BuildShowroom(GameObject& root) {
    GameObject& floor = GameObject::CreateChild(root, "Floor");
    // Lowered by half of the slab's 0.1 height, which puts its upper face at height 0, where the
    // turntable stands.
    floor.transform().SetLocalPosition(Vector3{0.0f, -0.05f, 0.0f});
    engine::MeshBuilder builder;
    builder.AddBox(Vector3{}, Vector3{40.0f, 0.1f, 40.0f});
    floor.AddComponent<engine::MeshFilter>(builder.Build("Showroom Floor"));
    auto paint = std::make_shared<engine::Material>("Lit", "Showroom Floor");
    paint->SetColor(engine::Color{0.22f, 0.23f, 0.26f, 1.0f});
    floor.AddComponent<engine::MeshRenderer>(paint);
    GameObject& sun = GameObject::CreateChild(root, "Sun");
    sun.transform().SetLocalRotation(engine::Quat::Euler(42.0f, -30.0f, 0.0f));
    sun.AddComponent<engine::Light>(engine::LightType::Directional).SetIntensity(1.1f);
    ApplyOutdoorAtmosphere(engine::RenderSettings::current());
    GameObject& cameraObject = GameObject::CreateChild(root, "Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition(Vector3{-1.2f, 1.5f, -4.2f});
    cameraObject.transform().LookAt(Vector3{0.0f, 0.7f, 0.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(45.0f);
    cameraObject.AddComponent<engine::AudioListener>();
}

}  // namespace

// The order matches the entries table in Build. A new entry needs a constant, a place in both
// lists and a branch in ScreenOf.
std::vector<std::string> KitDemo::DemoIds() {
    return {kQuickRace, kRaceEvents, kSettings, kProfile, kRewards, kPause, kShowroom};
}

// The order of steps matters: templates and vehicles are registered before screens are created,
// the ids exist before ScreenOf reads them, and the screens exist before Wire looks them up.
KitDemo& KitDemo::Build(const ShowcaseOptions& race) {
    GameObject& root = GameObject::Create("Kit Demo");
    auto& demo = root.AddComponent<KitDemo>();
    demo.raceOptions_ = race;
    KitScreens::RegisterTemplates();
    // The catalogue's bikes, which the showroom shows and the quick race rides.
    VOXA::HeadlessRace::RegisterHeadlessVehicles();

    GameObject& menu = GameObject::Create("Kit Menu");
    // Kept as a Ref, so Update can find the whole menu later and destroy it as one object.
    demo.menu_ = menu;
    BuildShowroom(menu);
    GameObject& turntable = GameObject::CreateChild(menu, "Turntable");
    auto& spawner = turntable.AddComponent<VOXA::MenuVehicleSpawner>();
    spawner.spawnPoint = turntable.transform();
    spawner.rotateSpeed = kTurntableDegreesPerSecond;
    demo.showroom_ = spawner;
    GameObject& screens = GameObject::CreateChild(menu, "Kit Screens");
    screens.AddComponent<engine::EventSystem>();
    screens.AddComponent<engine::PointerInputModule>();
    auto& ui = screens.AddComponent<VOXA::UIManager>();
    screens.AddComponent<VOXA::ModalWindowManager>();

    demo.hub_ = KitScreens::MakeID(KitScreens::kDemoHubScreen);
    demo.tracks_ = KitScreens::MakeID(KitScreens::kTrackSelectScreen);
    demo.vehicles_ = KitScreens::MakeID(KitScreens::kVehicleSelectScreen);
    demo.raceSettings_ = KitScreens::MakeID(KitScreens::kRaceSettingsScreen);
    demo.events_ = KitScreens::MakeID(KitScreens::kRaceEventScreen);
    demo.settings_ = KitScreens::MakeID(KitScreens::kSettingsScreen);
    demo.profile_ = KitScreens::MakeID(KitScreens::kProfileScreen);
    demo.rewards_ = KitScreens::MakeID(KitScreens::kRewardsScreen);
    demo.pause_ = KitScreens::MakeID(KitScreens::kPauseScreen);

    // The hub's entries: the front end on the first tab, the showroom on the second.
    // On the demo's own object, which outlives the menu (the demo manager keeps it across scene
    // loads).
    auto& manager = root.AddComponent<VOXA::DemoManager>();
    const struct {
        const char* id;
        const char* name;
        bool showcase;
    } entries[] = {{kQuickRace, "Quick race", false}, {kRaceEvents, "Race events", false},
                   {kSettings, "Settings", false},    {kProfile, "Profile", false},
                   {kRewards, "Race rewards", false}, {kPause, "Pause screen", false},
                   {kShowroom, "Bike showroom", true}};
    for (const auto& entry : entries) {
        VOXA::DemoManager::DemoDefinition definition;
        definition.id = entry.id;
        definition.name = entry.name;
        definition.isShowcase = entry.showcase;
        // ScreenOf reads the id members filled above; run any earlier, it would hand the
        // definition a null screen.
        definition.screen = demo.ScreenOf(entry.id);
        manager.demos.push_back(definition);
    }
    for (const auto& id : {demo.tracks_, demo.vehicles_, demo.raceSettings_, demo.events_,
                           demo.settings_, demo.profile_, demo.rewards_, demo.pause_, demo.hub_}) {
        ui.CreateScreen(id, false);
    }
    // Wire finds the screens through the manager, so it would attach no listeners if it ran before
    // they were created.
    demo.Wire();
    // The callback is static and can outlive this object, hence the Ref check. It only stores the
    // session; the menu is torn down in Update, outside the settings screen's own call.
    VOXA::RaceSettingsScreen::onSessionStarted =
        [self = engine::Ref<KitDemo>(demo)](std::shared_ptr<VOXA::RaceSession> session) {
            if (KitDemo* kit = self.get()) {
                kit->pending_ = std::move(session);
            }
        };
    ui.OpenScreen(demo.hub_, false);
    // Every tab strip (the hub's, the settings') starts on its first tab.
    for (const auto& id : {demo.hub_, demo.settings_}) {
        VOXA::UIScreen* screen = ui.FindScreen(*id);
        if (screen == nullptr) {
            continue;
        }
        // The flag includes inactive children, which matters for the settings screen: it has been
        // created but is not open yet.
        for (VOXA::TabController* tabs :
             screen->gameObject().GetComponentsInChildren<VOXA::TabController>(true)) {
            // A strip with no buttons, or whose first button is gone, is left without a selection.
            if (!tabs->Buttons().empty() && tabs->Buttons().front()) {
                tabs->SelectTab(*tabs->Buttons().front());
            }
        }
    }
    return demo;
}

// Maps a hub entry to the first screen of its flow: a quick race begins at track selection, and
// the showroom shares the bike screen with it. An unknown id gives null.
std::shared_ptr<VOXA::UIScreenID> KitDemo::ScreenOf(const std::string& id) const {
    if (id == kQuickRace) {
        return tracks_;
    }
    if (id == kRaceEvents) {
        return events_;
    }
    if (id == kSettings) {
        return settings_;
    }
    if (id == kProfile) {
        return profile_;
    }
    if (id == kRewards) {
        return rewards_;
    }
    if (id == kPause) {
        return pause_;
    }
    if (id == kShowroom) {
        return vehicles_;
    }
    return nullptr;
}

void KitDemo::Wire() {
    VOXA::UIManager* ui = VOXA::UIManager::Instance();
    if (ui == nullptr) {
        return;
    }
    // The listeners hold a Ref instead of a plain pointer, so a selection made after this object
    // is destroyed does nothing.
    const engine::Ref<KitDemo> self(*this);
    if (auto* screen = dynamic_cast<VOXA::TrackSelectScreen*>(ui->FindScreen(*tracks_))) {
        screen->OnSelected.AddListener([self] {
            if (KitDemo* kit = self.get()) {
                VOXA::UIManager::Instance()->OpenScreen(kit->vehicles_, true);
            }
        });
    }
    // The bike screen serves both the quick race and the showroom. A SelectedTrack in the shared
    // runtime data tells the two apart and decides where a choice leads.
    if (auto* screen = dynamic_cast<VOXA::VehicleSelectScreen*>(ui->FindScreen(*vehicles_))) {
        screen->OnSelected.AddListener([self] {
            KitDemo* kit = self.get();
            // From the showroom alone the choice is kept and the hub comes back.
            if (kit != nullptr && VOXA::VOXACore::runtimeData.SelectedTrack) {
                VOXA::UIManager::Instance()->OpenScreen(kit->raceSettings_, true);
            } else if (kit != nullptr) {
                VOXA::UIManager::Instance()->OpenScreen(kit->hub_, false);
            }
        });
    }
}

// Goes through the demo manager, which knows the entries by the ids given in Build. Without a
// manager the call does nothing.
void KitDemo::Open(const std::string& id) {
    if (VOXA::DemoManager* manager = VOXA::DemoManager::Instance()) {
        manager->LoadDemo(id);
    }
}

void KitDemo::Back() {
    if (VOXA::UIManager* ui = VOXA::UIManager::Instance()) {
        ui->OpenPreviousScreen();
    }
}

// The manager's active screen may already be closed, so it is returned only while it also reports
// itself open.
VOXA::UIScreen* KitDemo::OpenScreen() const {
    const VOXA::UIManager* ui = VOXA::UIManager::Instance();
    VOXA::UIScreen* active = ui ? ui->ActiveScreen.get() : nullptr;
    return active != nullptr && active->IsOpen() ? active : nullptr;
}

// Called every frame, because the spawner may replace its bike at any time. The RacerBike check
// means a given instance is dressed once, and a new instance takes the next livery.
void KitDemo::DressShowroom() {
    const VOXA::MenuVehicleSpawner* spawner = showroom_.get();
    GameObject* shown = spawner ? spawner->VehicleInstance() : nullptr;
    if (shown == nullptr || RacerBike::Of(*shown) != nullptr) {
        return;
    }
    const auto& liveries = SampleLiveries();
    // The counter runs on and wraps by the number of liveries: with four of them, the fifth bike
    // shown gets index 0 again.
    RacerBike::Attach(*shown, liveries[static_cast<std::size_t>(dressed_++) % liveries.size()]);
}

// The keys are tested one by one, so two pressed in the same frame both act. Going back and
// changing tabs work without an event system; moving and submitting need one.
void KitDemo::Keys() {
    using engine::Input;
    using engine::Key;
    if (Input::GetKeyDown(Key::Escape)) {
        Back();
    }
    if (Input::GetKeyDown(Key::Q)) {
        VOXA::InputManager::TabChangedEvent.Invoke(-1);
    }
    if (Input::GetKeyDown(Key::E)) {
        VOXA::InputManager::TabChangedEvent.Invoke(1);
    }
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) {
        return;
    }
    if (Input::GetKeyDown(Key::UpArrow)) {
        events->Move(engine::MoveDirection::Up);
    }
    if (Input::GetKeyDown(Key::DownArrow)) {
        events->Move(engine::MoveDirection::Down);
    }
    if (Input::GetKeyDown(Key::Enter)) {
        events->Submit();
    }
}

// Needs started_ to be set, which Update does before it starts the countdown. Works on a copy of
// raceOptions_, so the options given to Build stay as they were.
void KitDemo::BeginRace() {
    ShowcaseOptions options = raceOptions_;
    options.session = started_;
    // A session that already has a player entrant is raced as it is; only one without a player
    // takes the copying branch.
    const bool hasPlayer = std::any_of(started_->entrants.begin(), started_->entrants.end(),
                                       [](const VOXA::RaceEntrant& e) { return e.isPlayer; });
    if (!hasPlayer) {
        // A race event names no riders: a copy of it (the event stays as it is) gets the
        // player on the bike chosen last, or the catalogue's first.
        auto copy = std::make_shared<VOXA::RaceSession>(*started_);
        VOXA::RaceEntrant player;
        player.isPlayer = true;
        std::shared_ptr<VOXA::VehicleDefinition> vehicle =
            VOXA::VOXACore::runtimeData.SelectedVehicle;
        if (!vehicle && !VOXA::VOXACore::Instance()->ContentSettings().vehicles.empty()) {
            vehicle = VOXA::VOXACore::Instance()->ContentSettings().vehicles.front();
        }
        // With no bike chosen and an empty catalogue there is no vehicle, and the player's prefab
        // keeps its default.
        if (vehicle) {
            player.prefab = vehicle->prefab;
        }
        copy->entrants.push_back(player);
        options.session = copy;
    }
    // The session's counts replace those in the options, held to usable ranges: 0 laps becomes 1,
    // and -1 opponents becomes 0.
    options.laps = std::max(1, started_->lapCount);
    options.opponents = std::max(0, started_->opponentCount);
    // Once this reference is set, Update returns early, so the menu's keys and dressing no longer
    // run.
    race_ = ShowcaseRace::Build(options);
}

void KitDemo::Update() {
    // The countdown has to be tested before the check below, which returns while it is running.
    // The frame that removes the menu sets raceIn_ to 1; the next Update takes it to 0, resets it
    // to -1 and builds the race.
    if (raceIn_ > 0 && --raceIn_ == 0) {
        raceIn_ = -1;
        BeginRace();
        return;
    }
    if (race_ || raceIn_ > 0) {
        return;
    }
    if (pending_) {
        // The menu goes first; the race is built on the next frame.
        started_ = std::move(pending_);
        // started_ now owns the session, and pending_ is empty, so this branch runs once per
        // started session. The screens are closed before any is destroyed.
        if (VOXA::UIManager* ui = VOXA::UIManager::Instance()) {
            ui->CloseAllScreens();
            for (const auto& id :
                 {tracks_, vehicles_, raceSettings_, settings_, profile_, rewards_, pause_, hub_}) {
                ui->DestroyScreen(id);
            }
        }
        if (GameObject* menu = menu_.get()) {
            engine::Destroy(*menu);
        }
        // Destroy takes effect after this call and not within it, so the race waits for the next
        // Update.
        raceIn_ = 1;
        return;
    }
    DressShowroom();
    Keys();
}

void KitDemo::OnDestroy() {
    // The callback is static and would otherwise stay installed after this object has gone.
    VOXA::RaceSettingsScreen::onSessionStarted = nullptr;
}

}  // namespace game
