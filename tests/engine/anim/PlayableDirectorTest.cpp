/*
 * Drives a PlayableDirector over a short timeline and checks when signals fire, how the play head
 * moves and how custom tracks are mixed. SetUp() builds a timeline with two signals and puts the
 * director on the same object as a receiver, whose reactions write the signal's name and the
 * director's time into a list. Most tests start the director, step the world and compare that
 * list. The frame after Play() shows the start time, so n frames advance the head by n - 1.
 * LabelTrack and its mixer record clip weights into a MixLog instead of firing signals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/GroupTrack.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/SignalReceiver.h"
#include "engine/anim/SignalTrack.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

constexpr double kFrame = 0.1;

// A custom track for the tests: clips carry a label; the mixer records each frame's inputs.
struct LabelClip : PlayableAsset {
    std::string label;
};

// ProcessFrame adds one entry to both lists, so the same index in weights and bindings belongs to
// the same frame.
struct MixLog {
    std::vector<std::vector<float>> weights;
    std::vector<Object*> bindings;
    int stops = 0;
};

class LabelMixer : public TrackMixer {
public:
    explicit LabelMixer(MixLog* log) : log_(log) {}
    void ProcessFrame(const MixerFrame& frame, Object* binding) override {
        std::vector<float> w;
        // Weights are kept in the order of the inputs; the mixing test relies on index 0 being the
        // clip it added first.
        for (const MixerInput& input : frame.inputs) {
            w.push_back(input.weight);
        }
        log_->weights.push_back(w);
        log_->bindings.push_back(binding);
    }
    void OnGraphStop(Object* /*binding*/) override { ++log_->stops; }

private:
    // Borrowed, not owned: the log must outlive the mixer's last call.
    MixLog* log_;
};

class LabelTrack : public TrackAsset {
public:
    MixLog* log = nullptr;
    // The mixer copies the pointer when it is made, so log has to be set before the director plays
    // or evaluates the track.
    std::unique_ptr<TrackMixer> CreateMixer() const override {
        return std::make_unique<LabelMixer>(log);
    }
};

// Holds the timeline and its signal assets by shared pointer. The plain pointers refer to a track
// inside that timeline and to components on the countdown object, none of which the fixture owns
// through them.
class PlayableDirectorTest : public ::testing::Test {
protected:
    // A countdown: "go" at 0.5 s and "start" at 1 s on a 1.5 s timeline.
    void SetUp() override {
        timeline = std::make_shared<TimelineAsset>();
        signals = &timeline->CreateTrack<SignalTrack>("Signals");
        countdown = std::make_shared<SignalAsset>("Countdown");
        start = std::make_shared<SignalAsset>("Start");
        signals->AddSignal(0.5, countdown);
        signals->AddSignal(1.0, start);
        // The fixed length leaves 0.5 s after the last signal, so reaching that signal and
        // reaching the end are separate moments.
        timeline->SetFixedDuration(1.5);

        GameObject& object = GameObject::Create("Countdown");
        director = &object.AddComponent<PlayableDirector>();
        // Switched off before any step, so that each test decides when play begins.
        director->playOnAwake = false;
        // On the director's own object, which is where signals go while their track has no
        // binding.
        receiver = &object.AddComponent<SignalReceiver>();
        receiver->AddReaction(countdown, [this] { Fired("countdown"); });
        receiver->AddReaction(start, [this] { Fired("start"); });
        director->SetPlayableAsset(timeline);
    }
    // Rounds to whole milliseconds: a time summed up to 0.49999 gives 499.99 + 0.5 and is cut to
    // 500. The time is where the head stands when the reaction runs, which may lie past the
    // marker.
    void Fired(const std::string& what) {
        fired.push_back(what + "@" +
                        std::to_string(static_cast<int>(director->time() * 1000 + 0.5)));
    }

    testing_support::TestWorld world;
    std::shared_ptr<TimelineAsset> timeline;
    SignalTrack* signals = nullptr;
    std::shared_ptr<SignalAsset> countdown;
    std::shared_ptr<SignalAsset> start;
    PlayableDirector* director = nullptr;
    SignalReceiver* receiver = nullptr;
    std::vector<std::string> fired;
};

TEST_F(PlayableDirectorTest, SignalsFireWhenThePlayHeadReachesThem) {
    director->Play();
    EXPECT_EQ(director->state(), PlayState::Playing);
    world.Step(1, kFrame);  // the first frame shows the start: no time passed yet
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    // Brings the head to 0.4 s. The next frame lands on 0.5 s, and reaching a marker is enough to
    // fire it.
    world.Step(4, kFrame);
    EXPECT_TRUE(fired.empty());
    world.Step(1, kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"countdown@500"}));
    world.Step(5, kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"countdown@500", "start@1000"}));
    // Far past the end, the head is held at 1.5 s and the state stays Playing.
    world.Step(20, kFrame);
    EXPECT_EQ(fired.size(), 2u);  // held at the end: nothing fires again
    EXPECT_DOUBLE_EQ(director->time(), 1.5);
    EXPECT_EQ(director->state(), PlayState::Playing);
}

TEST_F(PlayableDirectorTest, SignalsFollowTheTimeScale) {
    struct Case {
        float timeScale;
        int framesToCountdown;  // frames of 0.1 s after the play's own frame
    };
    // At scale 2 a frame is 0.2 s, so the head goes 0.2, 0.4, 0.6 and passes 0.5 on the third
    // frame. At 0.5 it takes ten frames of 0.05 s.
    const Case cases[] = {{1.0f, 5}, {0.5f, 10}, {2.0f, 3}};
    for (const Case& c : cases) {
        fired.clear();
        // Stopping takes the head back to the start, so each case measures from 0.
        director->Stop();
        Time::SetTimeScale(c.timeScale);
        director->Play();
        world.Step(1, kFrame);
        world.Step(c.framesToCountdown - 1, kFrame);
        EXPECT_TRUE(fired.empty()) << c.timeScale;
        world.Step(1, kFrame);
        ASSERT_EQ(fired.size(), 1u) << c.timeScale;
        // Searching backwards from position 0 tests for a prefix. The time after it differs by
        // case, for example 600 at scale 2, so it is not compared.
        EXPECT_EQ(fired[0].rfind("countdown@", 0), 0u) << c.timeScale;
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(PlayableDirectorTest, AtTimeScaleZeroGameTimeStandsStillAndRealTimeGoesOn) {
    Time::SetTimeScale(0.0f);
    director->Play();
    world.Step(30, kFrame);
    EXPECT_TRUE(fired.empty());
    EXPECT_DOUBLE_EQ(director->time(), 0.0);

    director->Stop();
    // Changed while the director is stopped; the scale itself stays 0 for the second half.
    director->timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
    director->Play();
    // Eleven advancing frames bring the head to 1.1 s of real time, past both signals.
    world.Step(12, kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"countdown@500", "start@1000"}));
    Time::SetTimeScale(1.0f);
}

TEST_F(PlayableDirectorTest, AFrameThatPassesSeveralSignalsFiresThemInOrder) {
    // Raises the cap on a frame's length, so that the 1.2 s frame below counts in full.
    Time::SetMaximumDeltaTime(2.0f);
    director->Play();
    world.Step(1, kFrame);
    world.Step(1, 1.2);
    // Both entries show 1200 because the head has already moved to the end of the frame when the
    // reactions run.
    EXPECT_EQ(fired, (std::vector<std::string>{"countdown@1200", "start@1200"}));
}

TEST_F(PlayableDirectorTest, LoopingFiresOnEveryPassAndNoneStops) {
    director->extrapolationMode = DirectorWrapMode::Loop;
    director->Play();
    world.Step(1, kFrame);
    world.Step(30, kFrame);  // 3 s: two passes
    EXPECT_EQ(fired.size(), 4u);
    EXPECT_LT(director->time(), 1.5);

    fired.clear();
    int stops = 0;
    // Counts both ways of stopping: the explicit call just below, and running off the end in mode
    // None.
    director->OnStopped([&](PlayableDirector&) { ++stops; });
    director->Stop();
    EXPECT_EQ(stops, 1);
    director->extrapolationMode = DirectorWrapMode::None;
    director->Play();
    world.Step(1, kFrame);
    // 1.6 s, just over the length of 1.5 s.
    world.Step(16, kFrame);
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);  // stopped: back to the initial time
    EXPECT_EQ(stops, 2);
}

TEST_F(PlayableDirectorTest, PauseHoldsAndAJumpFiresNothing) {
    director->Play();
    world.Step(4, kFrame);
    director->Pause();
    world.Step(10, kFrame);
    EXPECT_NEAR(director->time(), 0.3, 1e-6);
    EXPECT_TRUE(fired.empty());
    // Setting the time moves the head without crossing the markers, so nothing between 0.3 and 1.2
    // is due.
    director->SetTime(1.2);  // over both signals
    director->Resume();
    // From 1.2 s three frames reach the end at 1.5 s, where the head is held.
    world.Step(3, kFrame);
    EXPECT_TRUE(fired.empty());
    EXPECT_DOUBLE_EQ(director->time(), 1.5);
}

TEST_F(PlayableDirectorTest, RetroactiveAndEmitOnceMarkers) {
    auto late = std::make_shared<SignalAsset>("Late");
    auto once = std::make_shared<SignalAsset>("Once");
    signals->AddSignal(0.2, late).retroactive = true;
    signals->AddSignal(0.1, once).emitOnce = true;
    receiver->AddReaction(late, [this] { Fired("late"); });
    receiver->AddReaction(once, [this] { Fired("once"); });
    director->extrapolationMode = DirectorWrapMode::Loop;
    // Starts behind both new markers. The retroactive one is made up for on the first frame, hence
    // late@400; the other at 0.1 is skipped.
    director->SetTime(0.4);
    director->Play();
    world.Step(1, kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"late@400"}));  // started past it
    fired.clear();
    world.Step(12, kFrame);  // 1.6 s: through the end into the second pass at 0.1
    EXPECT_EQ(fired, (std::vector<std::string>{"countdown@500", "start@1000", "once@100"}));
    fired.clear();
    // From 1.6 s to 3.1 s in all, which crosses 0.1 again at the start of the third pass. The
    // retroactive marker also fires in the ordinary way at 0.2.
    world.Step(15, kFrame);  // the third pass: emit-once stays quiet
    EXPECT_EQ(fired, (std::vector<std::string>{"late@200", "countdown@500", "start@1000"}));
}

TEST_F(PlayableDirectorTest, SignalsGoToTheBoundObjectsReceivers) {
    GameObject& other = GameObject::Create("Other");
    auto& elsewhere = other.AddComponent<SignalReceiver>();
    std::vector<std::string> heard;
    elsewhere.AddReaction(start, [&] { heard.push_back("start"); });
    // The binding belongs to the director and is keyed by track; the timeline asset is not
    // changed.
    director->SetGenericBinding(*signals, &other);
    EXPECT_EQ(director->GetGenericBinding(*signals), &other);
    director->Play();
    world.Step(12, kFrame);
    EXPECT_TRUE(fired.empty());  // the director's own receiver is not the bound one
    EXPECT_EQ(heard, (std::vector<std::string>{"start"}));

    // Bound to an object that is gone: the signal reaches nobody.
    fired.clear();
    heard.clear();
    director->Stop();
    // The binding is left in place. A destroyed target must not make signals fall back to the
    // director's own receiver.
    DestroyImmediate(other);
    director->Play();
    world.Step(12, kFrame);
    EXPECT_TRUE(fired.empty());
}

TEST_F(PlayableDirectorTest, AReactionMayStopTheDirector) {
    // A second reaction to the same signal, added after the one from SetUp. Both run, so the
    // countdown is recorded before the director stops, and the later signal is not reached.
    receiver->AddReaction(countdown, [this] { director->Stop(); });
    director->Play();
    world.Step(20, kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"countdown@500"}));
    EXPECT_EQ(director->state(), PlayState::Paused);
}

TEST_F(PlayableDirectorTest, CustomTracksMixTheirClipsByWeightEachFrame) {
    MixLog log;
    auto& group = timeline->CreateTrack<GroupTrack>("Captions");
    auto& track = timeline->CreateTrack<LabelTrack>("Labels", &group);
    track.log = &log;
    auto a = std::make_shared<LabelClip>();
    auto b = std::make_shared<LabelClip>();
    // Easing in over 0.2 s gives a weight of 0.5 at 0.1 s.
    track.AddClip(0.0, 1.0, a).easeInDuration = 0.2;
    track.AddClip(0.6, 0.6, b);  // overlaps a by 0.4 s: a cross-fade
    GameObject& label = GameObject::Create("Label");
    director->SetGenericBinding(track, &label);

    const auto outputs = timeline->GetOutputTracks();
    // The two are the signal track from SetUp and the label track.
    ASSERT_EQ(outputs.size(), 2u);  // the group is no output track
    EXPECT_EQ(outputs[1], &track);

    struct Sample {
        double time;
        float a;
        float b;
    };
    // Clip a covers 0 to 1.0 and b 0.6 to 1.2. At 0.7 the overlap is 0.1 / 0.4 done, so b has 0.25
    // and a 0.75. At 1.3 both are over, yet the mixer still gets two inputs, with weight 0.
    const Sample samples[] = {{0.1, 0.5f, 0.0f}, {0.4, 1.0f, 0.0f}, {0.7, 0.75f, 0.25f},
                              {0.8, 0.5f, 0.5f}, {1.1, 0.0f, 1.0f}, {1.3, 0.0f, 0.0f}};
    for (const Sample& s : samples) {
        director->SetTime(s.time);
        // Processes one frame at the time just set, without a step of the world.
        director->Evaluate();
        ASSERT_EQ(log.weights.back().size(), 2u);
        EXPECT_NEAR(log.weights.back()[0], s.a, 1e-5f) << s.time;
        EXPECT_NEAR(log.weights.back()[1], s.b, 1e-5f) << s.time;
        EXPECT_EQ(log.bindings.back(), &label);
    }
    director->Stop();
    // Several evaluations ran before this, but stopping is reported once.
    EXPECT_EQ(log.stops, 1);

    log.weights.clear();
    // Set while stopped; the following play must not run the track's mixer at all.
    track.muted = true;
    director->Play();
    world.Step(3, kFrame);
    EXPECT_TRUE(log.weights.empty());
}

TEST_F(PlayableDirectorTest, PlayOnAwakeAndANonTimelineAsset) {
    GameObject& object = GameObject::Create("Auto");
    // The object is inactive while the component is added and given its asset, so play on awake
    // finds something to play once it is activated.
    object.SetActive(false);
    auto& automatic = object.AddComponent<PlayableDirector>();
    automatic.SetPlayableAsset(timeline);
    object.SetActive(true);
    world.Step(1, kFrame);
    EXPECT_EQ(automatic.state(), PlayState::Playing);

    // An asset with a length but no tracks: the director still runs its clock, but has no timeline
    // and so no binding to return.
    struct Plain : PlayableAsset {
        double duration() const override { return 2.0; }
    };
    director->SetPlayableAsset(std::make_shared<Plain>());
    EXPECT_EQ(director->timeline(), nullptr);
    EXPECT_EQ(director->GetGenericBinding(*signals), nullptr);
    director->Play();
    world.Step(5, kFrame);
    EXPECT_DOUBLE_EQ(director->duration(), 2.0);
    // Five frames, the first of which shows time 0.
    EXPECT_NEAR(director->time(), 0.4, 1e-6);

    director->SetPlayableAsset(nullptr);
    director->Play();
    EXPECT_TRUE(world.Logged("has nothing to play"));
}

TEST_F(PlayableDirectorTest, ACopyKeepsAssetAndBindingsPointedIntoTheCopy) {
    GameObject& source = GameObject::CreateTemplate("Sequence");
    GameObject& child = GameObject::Create("Receiver");
    child.transform().SetParent(&source.transform(), false);
    auto& templateDirector = source.AddComponent<PlayableDirector>();
    templateDirector.playOnAwake = false;
    templateDirector.SetPlayableAsset(timeline);
    // Bound to a child of the template, so the copy has a matching object of its own to point at.
    templateDirector.SetGenericBinding(*signals, &child);
    GameObject& copy = Instantiate(source);
    auto* copied = copy.GetComponent<PlayableDirector>();
    ASSERT_NE(copied, nullptr);
    // The asset is shared between template and copy, while the binding is redirected to the copy's
    // child.
    EXPECT_EQ(copied->playableAsset(), timeline);
    EXPECT_EQ(copied->GetGenericBinding(*signals),
              &copy.transform().Find("Receiver")->gameObject());
    EXPECT_EQ(copied->state(), PlayState::Paused);
}

}  // namespace
}  // namespace engine
