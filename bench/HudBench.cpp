// The race HUD's work in one frame with eight racers: the race screen's HUD as the game draws it
// (the rider's card, the mini race board with its rows, the dashboard, the touch controls) bound
// to the focused racer, and a name plate over each of the eight, every widget stepped and the
// canvases laid out. Speeds change every frame and the positions ten times a second, as in a
// race; texts are laid out again only when what they say changes. Reports the time per frame
// (the target is under 150 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Art/RaceHud.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Nameplate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/NameplateName.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/CameraSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "support/TestVehicle.h"

namespace {

using engine::GameObject;

constexpr int kRacers = 8;
constexpr double kFrame = 1.0 / 60.0;

struct Racer {
    VOXA::Competitor* competitor;
    testing_support::TestVehicle* vehicle;
};

class BenchHud {
public:
    BenchHud() {
        engine::Log::SetEnabled(false);
        auto hub = std::make_shared<VOXA::VOXACore>();
        hub->generalSettings = std::make_shared<VOXA::VOXAGeneralSettings>();
        hub->generalSettings->entitySet = std::make_shared<VOXA::EntityRuntimeSet>();
        hub->uiSettings = std::make_shared<VOXA::VOXAUISettings>();
        VOXA::VOXACore::SetInstance(hub);
        game::RaceHud::RegisterTemplates();

        const char* names[] = {"Ada",     "Grace",  "Alan", "Edsger",
                               "Barbara", "Donald", "Ken",  "Frances"};
        for (int i = 0; i < kRacers; ++i) {
            GameObject& object = GameObject::Create(i == 0 ? "Player" : "Bot_" + std::to_string(i));
            object.transform().SetPosition({3.0f * static_cast<float>(i), 0.0f, 0.0f});
            auto& competitor = object.AddComponent<VOXA::Competitor>();
            competitor.Position = i + 1;
            competitor.CurrentLap = 1;
            competitor.TotalLaps = 3;
            object.AddComponent<VOXA::DriftController>();
            auto& definer = object.AddComponent<VOXA::ProfileDefiner>();
            definer.definition = std::make_shared<VOXA::ProfileDefinition>();
            definer.definition->firstName = names[i];
            auto& vehicle = object.AddComponent<testing_support::TestVehicle>();
            vehicle.topSpeedKmh = 180.0f;
            object.AddComponent<VOXA::VOXAEntity>().Initialize(false);
            racers.push_back({&competitor, &vehicle});
        }

        auto& cameras = GameObject::Create("Cameras").AddComponent<VOXA::CameraManager>();
        cameras.settings = std::make_shared<VOXA::CameraSettings>();

        GameObject& screen = GameObject::Create("RaceScreen");
        screen.AddComponent<engine::RectTransform>();
        screen.AddComponent<engine::Canvas>();
        screen.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 1.0f;
        game::RaceHud::Build(screen);

        for (int i = 0; i < kRacers; ++i) {
            GameObject& plate = GameObject::Create("Plate");
            plate.AddComponent<engine::RectTransform>();
            plate.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
            auto& nameplate = plate.AddComponent<VOXA::Nameplate>();
            GameObject& label = GameObject::Create("Name");
            label.transform().SetParent(&plate.transform(), false);
            label.AddComponent<engine::RectTransform>();
            label.AddComponent<engine::Text>();
            label.AddComponent<VOXA::NameplateName>();
            nameplate.BindElements(
                racers[static_cast<std::size_t>(i)].competitor->GetComponent<VOXA::VOXAEntity>());
        }
        cameras.SetTarget(&racers.front().competitor->transform());
        // Every Start, the controllers' first-frame binds and a first layout.
        for (int i = 0; i < 3; ++i) {
            Frame();
        }
    }

    void Frame() {
        ++frame;
        for (std::size_t i = 0; i < racers.size(); ++i) {
            racers[i].vehicle->speedKmh = 120.0f + static_cast<float>((frame + i * 7) % 40);
            racers[i].competitor->DistanceTravelled += 0.5f;
        }
        // Positions are recomputed ten times a second: two racers swap.
        if (frame % 6 == 0) {
            VOXA::Competitor& a = *racers[2].competitor;
            VOXA::Competitor& b = *racers[3].competitor;
            std::swap(a.Position, b.Position);
            VOXA::VOXAEvents::OnRacePositionsChanged.Invoke();
        }
        // The frame's render step lays the canvases out (the UI system's part of it).
        engine.Step(kFrame);
    }

    engine::Engine engine;
    std::vector<Racer> racers;
    long long frame = 0;
};

void BM_HudFrameWithEightRacers(benchmark::State& state) {
    BenchHud hud;
    for (auto _ : state) {
        hud.Frame();
    }
    VOXA::VOXACore::SetInstance(nullptr);
}
BENCHMARK(BM_HudFrameWithEightRacers)->Unit(benchmark::kMicrosecond);

}  // namespace
