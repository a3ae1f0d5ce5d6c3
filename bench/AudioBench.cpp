// The sound of eight bikes in one frame with every sound playing (engine loops, turbo, nitrous,
// tyres, scrape, wind, suspension): each bike's vehicle sound step and its emitters, then the
// audio system's frame (event layers, voice clocks, roll-off and groups, the device's calls),
// on the null device and on OpenAL Soft's loopback device (its mixing left out); and OpenAL
// Soft's own mixing of that sound, a frame's worth of 44.1 kHz stereo at a time, as the share
// of one CPU core it takes to keep up with real time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/EventEmitter.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Library/Torvel/Scripts/Balance/BikeSetup.h"
#include "game/Library/Torvel/Scripts/Sound/CarSFX.h"
#include "game/Library/Torvel/Scripts/Sound/VehicleSoundBank.h"
#include "game/Library/Torvel/Scripts/support/ScriptedParts.h"

namespace {

std::shared_ptr<engine::AudioClip> Tone(const std::string& name) {
    std::vector<float> samples(22050);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
    }
    return engine::AudioClip::Create(name, std::move(samples), 1, 22050);
}

constexpr int kMixFrequency = 44100;
constexpr int kFramesPerSecond = 60;

// mix: the loopback device to mix every frame (its time is counted apart), or none.
void EightBikes(benchmark::State& state, std::unique_ptr<engine::AudioBackend> device,
                engine::OpenAlBackend* mix = nullptr) {
    engine::Engine engine;
    engine::Log::SetEnabled(false);
    engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
    auto& audio = engine.AddSystem(std::make_unique<engine::AudioSystem>(std::move(device)));
    audio.AddMixer(engine::AudioMixer::Standard("MainMixer"));
    Mek::VehicleSoundBank::Register(audio.events(), Tone);
    const std::optional<Mek::BikeSetup> setup = Mek::LoadBikeSetup("torvel_1000rr");
    if (!setup) {
        state.SkipWithError("no bike set-up");
        return;
    }
    engine::GameObject::Create("Ears").AddComponent<engine::AudioListener>();
    std::vector<Mek::CarSFX*> sounds;
    std::vector<Mek::BikeController*> bikes;
    for (int i = 0; i < 8; ++i) {
        Mek::BikeController& bike = Mek::BikeBuilder::Spawn(
            *setup, torvel_test::ScriptedPhysics(), {4.0f * static_cast<float>(i), 0.0f, 10.0f},
            engine::Quat::Identity);
        bike.IsPlayerVehicle = true;  // every bike gets its wind too
        bikes.push_back(&bike);
        sounds.push_back(bike.GetComponentInChildren<Mek::CarSFX>());
    }
    engine.Step(0.02);
    engine.Step(0.6, 1);  // past the suspension set-up
    std::vector<engine::EventEmitter*> emitters;
    for (Mek::CarSFX* sound : sounds) {
        for (engine::EventEmitter* emitter :
             sound->gameObject().GetComponents<engine::EventEmitter>()) {
            emitter->Play();
            emitters.push_back(emitter);
        }
        sound->EngineEmitter->instance().setParameterByName("Turbo", 0.7f);
        sound->EngineEmitter->instance().setParameterByName("Boost", 1.0f);
        sound->EngineEmitter->instance().setParameterByName("AdditionalSounds", 1.0f);
    }
    float t = 0.0f;
    std::vector<float> block(static_cast<std::size_t>(2 * kMixFrequency / kFramesPerSecond));
    double mixSeconds = 0.0;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        for (std::size_t i = 0; i < bikes.size(); ++i) {
            bikes[i]->SetEngineRPM(6000.0f + 4000.0f * std::sin(t + static_cast<float>(i)));
            sounds[i]->Update();
        }
        for (engine::EventEmitter* emitter : emitters) {
            emitter->LateUpdate();
        }
        audio.Update(1.0f / 60.0f);
        if (mix != nullptr) {
            const auto start = std::chrono::steady_clock::now();
            mix->Render(block);
            mixSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    if (mix != nullptr) {
        // Seconds of mixing per second of sound: the share of one core the mixer takes.
        const double heard = static_cast<double>(state.iterations()) / kFramesPerSecond;
        state.counters["mix_cpu_percent"] = heard > 0.0 ? 100.0 * mixSeconds / heard : 0.0;
        state.counters["mix_us_per_frame"] =
            1e6 * mixSeconds / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    }
    state.counters["voices"] = audio.activeVoices();
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AudioFrameEightBikesNullDevice(benchmark::State& state) {
    EightBikes(state, std::make_unique<engine::NullAudioBackend>());
}
BENCHMARK(BM_AudioFrameEightBikesNullDevice);

void BM_AudioFrameEightBikesOpenAl(benchmark::State& state) {
    auto device = engine::OpenAlBackend::OpenLoopback(kMixFrequency);
    if (!device) {
        state.SkipWithError("no OpenAL loopback device");
        return;
    }
    EightBikes(state, std::move(device));
}
BENCHMARK(BM_AudioFrameEightBikesOpenAl);

void BM_OpenAlMixingEightBikes(benchmark::State& state) {
    auto device = engine::OpenAlBackend::OpenLoopback(kMixFrequency);
    if (!device) {
        state.SkipWithError("no OpenAL loopback device");
        return;
    }
    engine::OpenAlBackend* mix = device.get();
    EightBikes(state, std::move(device), mix);
}
BENCHMARK(BM_OpenAlMixingEightBikes);

}  // namespace
