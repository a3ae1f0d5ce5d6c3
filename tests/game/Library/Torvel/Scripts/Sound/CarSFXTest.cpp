// The bike's sound on a scripted ride: the engine event's parameters follow the engine (revs
// rise with the throttle, start and stop through "AdditionalSounds"), the tyres and wind, and a
// real mix of the baked sounds through OpenAL Soft's loopback device that is heard while the
// bike revs and rises in pitch with the revs.
#include "game/Library/Torvel/Scripts/Sound/CarSFX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/render/MeshRenderer.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/Sound/VehicleSoundBank.h"
#include "game/Library/Torvel/Scripts/Utils/SoundHelper.h"
#include "game/Library/Torvel/Scripts/support/BikeRig.h"

namespace torvel_test {
namespace {

// Serves as the loader handed to Register: it takes a bare sound name and adds the directory and
// the extension.
std::shared_ptr<engine::AudioClip> Baked(const std::string& name) {
    return engine::AudioClip::Load(std::string(BIKERACE_SOUNDS_DIR) + "/" + name + ".wav");
}

// The bank on the rig's audio system (the null device unless one is given first).
void LoadBank() {
    // Registration goes to the audio system that is current at the time of the call, so a test
    // that brings its own system must add it before calling this.
    Mek::VehicleSoundBank::Register(engine::AudioSystem::Current().events(), Baked);
}

Mek::CarSFX& SoundOf(BikeRig& rig) {
    return *rig.bike->GetComponentInChildren<Mek::CarSFX>();
}

// Gives the last value written to a parameter of an event, or -1 when either of them has not been
// written yet. An engine that was never started therefore reads -1 for "AdditionalSounds".
float Written(const char* event, const char* parameter) {
    const auto& writes = engine::AudioSystem::Current().events().lastWrites();
    const auto e = writes.find(event);
    if (e == writes.end() || !e->second.count(parameter)) {
        return -1.0f;
    }
    return e->second.at(parameter);
}

TEST(CarSFXTest, EveryBikeHasItsSoundWiredToTheBanksEvents) {
    BikeRig rig;
    // The rig has to exist by now, because the bank is registered on the audio system that comes
    // with it.
    LoadBank();
    rig.Step(2);
    Mek::CarSFX& sound = SoundOf(rig);
    EXPECT_TRUE(sound.enabled());
    EXPECT_EQ(sound.Car.get(), rig.bike);
    for (const auto id :
         {sound.RPMID, sound.LoadID, sound.TurboID, sound.AdditionalSoundsID, sound.Boost}) {
        EXPECT_FALSE(id.isNull());
    }
    EXPECT_TRUE(sound.EngineEmitter->IsPlaying());
}

TEST(CarSFXTest, RevsRiseWithTheThrottle) {
    BikeRig rig;
    LoadBank();
    rig.Step(30);
    // Thirty steps without throttle give the baseline that the rise below is measured from.
    const float idle = Written(Mek::VehicleSoundBank::kEngine, "RPM");
    EXPECT_NEAR(idle, rig.bike->EngineRPM(), 1.0f);
    rig.driver->throttle = 1.0f;
    float last = idle;
    int rises = 0;
    for (int i = 0; i < 10; ++i) {
        rig.Step(5);
        const float rpm = Written(Mek::VehicleSoundBank::kEngine, "RPM");
        // The sound must carry the revs of the same step; a value one frame old would fail here
        // while the engine speeds up.
        EXPECT_FLOAT_EQ(rpm, rig.bike->EngineRPM());
        // Rises are counted rather than demanded of each sample: ten samples are taken five steps
        // apart and half of them must beat the one before, which leaves room for moments when the
        // revs drop.
        rises += rpm > last ? 1 : 0;
        last = rpm;
    }
    EXPECT_GT(last, idle + 1000.0f);
    EXPECT_GE(rises, 5);
    const float load = Written(Mek::VehicleSoundBank::kEngine, "Load");
    EXPECT_GE(load, -1.0f);
    EXPECT_LE(load, 1.0f);
}

TEST(CarSFXTest, StartAndStopSelectTheirAdditionalSounds) {
    Mek::BikeSetup setup = TestBikeSetup();
    setup.StartEngineInAwake = false;
    BikeRig rig(setup);
    LoadBank();
    rig.Step(2);
    // Here -1 is the answer of Written for a parameter nobody has set, not a value sent to the
    // event.
    EXPECT_EQ(Written(Mek::VehicleSoundBank::kEngine, "AdditionalSounds"), -1.0f);
    rig.driver->throttle = 0.6f;  // the throttle starts a stopped engine
    rig.Step();
    EXPECT_EQ(Written(Mek::VehicleSoundBank::kEngine, "AdditionalSounds"), 1.0f);
    // The voice count is taken now, while the start sound is selected, because by the end of the
    // test it would describe a different moment.
    const int voicesWhileStarting = engine::AudioSystem::Current().activeVoices();
    rig.Step(30);
    rig.bike->StopEngine();
    // No step lies between the stop and this check, so the value has to be written within
    // StopEngine itself.
    EXPECT_EQ(Written(Mek::VehicleSoundBank::kEngine, "AdditionalSounds"), 2.0f);
    EXPECT_GT(voicesWhileStarting, 0);
    // A backfire picks a variant from 3 to 5 and goes back to idle at once.
    SoundOf(rig).OnBackFire();
    // Only the latest write is kept, so the variant that was picked can no longer be read and the
    // return to 0 is what remains to check.
    EXPECT_EQ(Written(Mek::VehicleSoundBank::kEngine, "AdditionalSounds"), 0.0f);
}

TEST(CarSFXTest, TyresFollowTheSpeedAndTheWindOnlyThePlayersBike) {
    BikeRig rig;
    LoadBank();
    rig.bike->IsPlayerVehicle = true;
    // Setting the body's velocity directly gives the bike its speed without a run through the
    // gears.
    rig.body->v = {0.0f, 0.0f, 20.0f};
    rig.Step(5);
    EXPECT_NEAR(Written("event:/Vehicle/Wheel/Asphalt", "Speed"), rig.bike->CurrentSpeed(), 0.5f);
    EXPECT_NEAR(Written(Mek::VehicleSoundBank::kWind, "Speed"), rig.bike->CurrentSpeed(), 0.5f);
    EXPECT_TRUE(SoundOf(rig).SpeedWindEmitter->IsPlaying());
    // The bike is still moving, so only the lost player flag can silence the wind, and one step
    // must be enough for it.
    rig.bike->IsPlayerVehicle = false;
    rig.Step();
    EXPECT_FALSE(SoundOf(rig).SpeedWindEmitter->IsPlaying());
}

TEST(CarSFXTest, WithoutTheBankTheBikeIsSilentAndUnlogged) {
    BikeRig rig;
    // Full throttle gives the sound code plenty to play. With no events registered it must neither
    // take up a voice nor write a message about the missing event.
    rig.driver->throttle = 1.0f;
    rig.Step(20);
    EXPECT_EQ(engine::AudioSystem::Current().activeVoices(), 0);
    EXPECT_FALSE(rig.world.Logged("Sound event"));
}

TEST(CarSFXTest, ImpactVolumesAndEventsByBand) {
    BikeRig rig;
    Mek::CarSFX& sound = SoundOf(rig);
    struct Case {
        float magnitude;
        const char* event;
        float divider;
    };
    // The heavy event has a band with an upper end: 12 falls inside it, while 50 lies above it and
    // gets the light event with divider 20, just as 5 does below it.
    for (const Case c : {Case{5.0f, Mek::VehicleSoundBank::kImpactLight, 20.0f},
                         Case{12.0f, Mek::VehicleSoundBank::kImpactHeavy, 40.0f},
                         Case{50.0f, Mek::VehicleSoundBank::kImpactLight, 20.0f}}) {
        const auto [event, divider] = sound.GetEventForCollision(0, c.magnitude);
        EXPECT_EQ(event, c.event) << c.magnitude;
        EXPECT_EQ(divider, c.divider) << c.magnitude;
    }
    // The bike's own list replaces the default bands. With no upper limit on this one, 10 still
    // gets the finite divider 20, and 4, being under the minimum of 5, falls back to the light
    // impact. The mask ~0 has every bit set, so it shuts nothing out.
    sound.CollisionEvents = {{"event:/band", ~0, 5.0f, std::numeric_limits<float>::infinity()}};
    EXPECT_EQ(sound.GetEventForCollision(0, 10.0f).second, 20.0f);
    EXPECT_EQ(sound.GetEventForCollision(0, 4.0f).first, Mek::VehicleSoundBank::kImpactLight);
}

TEST(CarSFXTest, TheGameBusPitchFollowsTheTimeScale) {
    BikeRig rig;
    Mek::SoundHelper::ChangeSoundTimeScale(0.5f);
    EXPECT_FLOAT_EQ(engine::AudioSystem::Current().events().GetBus("bus:/Game").pitch(), 0.5f);
    Mek::SoundHelper::TryAddAudioListiner(rig.bike->gameObject());
    // The second call must find the listener added by the first and leave it alone, hence the
    // count of one.
    Mek::SoundHelper::TryAddAudioListiner(rig.bike->gameObject());
    EXPECT_EQ(rig.bike->gameObject().GetComponents<engine::AudioListener>().size(), 1u);
}

// --- a real mix through OpenAL Soft ---

constexpr int kRate = 44100;

// Loudness and a rough measure of pitch. A plain tone changes sign twice per cycle, so 100 Hz
// would give about 200 crossings per second.
struct Heard {
    float rms = 0.0f;
    float crossingsPerSecond = 0.0f;
};

// Steps the bike and draws sound from the device in turn, so the mix follows the simulation block
// by block. Both the sum and the last sample carry over from one block to the next.
Heard Listen(engine::OpenAlBackend& device, BikeRig& rig) {
    Heard heard;
    int crossings = 0;
    int frames = 0;
    float previous = 0.0f;
    // A third of a second, a frame's worth at a time as a sound card would take it.
    for (int block = 0; block < 16; ++block) {
        rig.Step();
        // Samples are interleaved in stereo: 2 * 44100 / 50 is 1764 floats, which is 882 frames or
        // 20 ms.
        std::vector<float> out(2 * kRate / 50);
        device.Render(out);
        // Stepping by two reads only the first channel, so each frame is counted once.
        for (std::size_t i = 0; i < out.size(); i += 2) {
            heard.rms += out[i] * out[i];
            // A crossing is a change between negative and not negative; zero counts as not
            // negative, so silence adds none.
            crossings += (previous < 0.0f) != (out[i] < 0.0f) ? 1 : 0;
            previous = out[i];
            ++frames;
        }
    }
    // Until this line the field holds the sum of squares, not yet the root of their mean.
    heard.rms = std::sqrt(heard.rms / static_cast<float>(frames));
    // Sixteen blocks make 14112 frames, or 0.32 seconds, so 320 crossings would come out as 1000
    // per second.
    heard.crossingsPerSecond = static_cast<float>(crossings) * kRate / static_cast<float>(frames);
    return heard;
}

TEST(CarSFXTest, TheMixIsHeardWhileTheBikeRevsAndRisesInPitchWithTheRevs) {
    BikeRig rig;
    auto device = engine::OpenAlBackend::OpenLoopback(kRate);
    if (!device) {
        GTEST_SKIP() << "OpenAL Soft has no loopback device here";
    }
    // The reference is taken before the pointer is moved into the audio system. The device itself
    // stays where it is, so it can still be rendered from as long as that system lives.
    engine::OpenAlBackend& heardThrough = *device;
    rig.world.engine().AddSystem(std::make_unique<engine::AudioSystem>(std::move(device)));
    LoadBank();
    // The listener rides along a metre beside the bike.
    engine::GameObject& ears = engine::GameObject::Create("Ears");
    ears.AddComponent<engine::AudioListener>();
    ears.transform().SetPosition(rig.bike->transform().position() +
                                 engine::Vector3{1.5f, 0.0f, 0.0f});
    rig.Step(5);
    // The rig's scripted physics holds the revs where the test puts them.
    const auto at = [&](float rpm) {
        rig.bike->SetEngineRPM(rpm);
        Listen(heardThrough, rig);  // the change settles
        return Listen(heardThrough, rig);
    };
    const Heard low = at(2000.0f);
    const Heard high = at(8000.0f);
    // Both recordings must be clearly audible first, otherwise the pitch comparison would be made
    // on near silence.
    EXPECT_GT(low.rms, 0.01f);
    EXPECT_GT(high.rms, 0.01f);
    // The revs go up fourfold but only one and a half times the crossings are asked for, because
    // the sign changes of a mix do not grow in step with one of its sounds.
    EXPECT_GT(high.crossingsPerSecond, 1.5f * low.crossingsPerSecond)
        << low.crossingsPerSecond << " -> " << high.crossingsPerSecond;
}

}  // namespace
}  // namespace torvel_test

namespace torvel_test {
namespace {

TEST(VehicleVisibility, FollowsItsViewsCheckedTwiceASecondAndIsTrueWithoutViews) {
    BikeRig rig;
    EXPECT_TRUE(rig.bike->VehicleIsVisible());  // no views yet
    auto& view = engine::GameObject::Create("View").AddComponent<engine::MeshRenderer>();
    rig.bike->BaseViews.emplace_back(&view);
    rig.Step(30);
    // No camera ever saw the view.
    EXPECT_FALSE(rig.bike->VehicleIsVisible());
    // No step follows, so an empty list has to be answered straight away rather than from the
    // result of the last check.
    rig.bike->BaseViews.clear();
    EXPECT_TRUE(rig.bike->VehicleIsVisible());
}

}  // namespace
}  // namespace torvel_test
