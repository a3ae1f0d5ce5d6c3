/*
 * Drives clip-based show, hide and return motions frame by frame and checks the pose, the state
 * flags and the timing they produce. The fixture offers two ways in: a bare panel whose motion is
 * called directly, and a registered scene whose motion is played by the scene manager. Time scale
 * is 0 throughout, so whatever moves here moves on real time. Whether a manager exists matters to
 * a panel: without one it plays its show by itself when it starts, so tests that call the motion
 * themselves make the manager first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../ZebTestScenes.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Plugins/ZebSystem/Animations/ZebAnimation.h"

namespace zeb_test {
namespace {

// Twenty frames to the second: the slide takes 10 frames, the fade 4 and the return 6.
constexpr double kFrame = 0.05;

// A slide in from the right over 0.5 s, a fade out over 0.2 s, a 0.3 s return from the left.
std::shared_ptr<engine::AnimationClip> SlideIn() {
    auto clip = std::make_shared<engine::AnimationClip>("SlideIn");
    clip->SetCurve("", engine::AnimatedProperty::AnchoredPositionX,
                   engine::AnimationCurve::Linear(0.0f, 800.0f, 0.5f, 0.0f));
    return clip;
}
std::shared_ptr<engine::AnimationClip> FadeOut() {
    auto clip = std::make_shared<engine::AnimationClip>("FadeOut");
    clip->SetCurve("", engine::AnimatedProperty::CanvasGroupAlpha,
                   engine::AnimationCurve::Linear(0.0f, 1.0f, 0.2f, 0.0f));
    return clip;
}
std::shared_ptr<engine::AnimationClip> ComeBack() {
    auto clip = std::make_shared<engine::AnimationClip>("ComeBack");
    clip->SetCurve("", engine::AnimatedProperty::AnchoredPositionX,
                   engine::AnimationCurve::Linear(0.0f, -400.0f, 0.3f, 0.0f));
    return clip;
}

// Hiding back is left without a clip on purpose; the tests use it as the kind that takes no time
// and plays nothing.
void Dress(ZebAnimation& motion) {
    motion.m_ShowClip = SlideIn();
    motion.m_HideClip = FadeOut();
    motion.m_ShowBackClip = ComeBack();
}

// Clip motions run on real time: everything here runs at time scale 0.
class ZebAnimationTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        // The builder runs when the scene is loaded, not here. It puts the rect transform and
        // canvas group on the content before the motion, since the clips animate those two.
        engine::SceneManager::RegisterScene("ClipScene", [](engine::Scene&) {
            auto& root = engine::GameObject::Create("ClipScene");
            root.AddComponent<ZebRoot>();
            auto& controllerObject = engine::GameObject::Create("Controller");
            controllerObject.transform().SetParent(&root.transform(), false);
            controllerObject.AddComponent<RecordingController>().scene = "ClipScene";
            auto& content = engine::GameObject::Create("Content");
            content.transform().SetParent(&root.transform(), false);
            content.AddComponent<engine::RectTransform>();
            content.AddComponent<engine::CanvasGroup>();
            Dress(content.AddComponent<ZebAnimation>());
        });
        engine::Time::SetTimeScale(0.0f);
    }
    void TearDown() override {
        // The time scale is global, so it goes back to 1 before the base class tears down; left at
        // 0 it would freeze scaled time in later tests.
        engine::Time::SetTimeScale(1.0f);
        NavigationFixture::TearDown();
    }
    void Frames(int n) { world.Step(n, kFrame); }

    // A motion on a panel of its own, outside any navigation.
    ZebAnimation& Panel() {
        auto& object = engine::GameObject::Create("Panel");
        // The object stays inactive until its clips are set, so the motion wakes with them in
        // place and a show that starts by itself has something to play.
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<engine::CanvasGroup>();
        auto& motion = object.AddComponent<ZebAnimation>();
        Dress(motion);
        object.SetActive(true);
        return motion;
    }
    static float X(const ZebMotion& motion) {
        return engine::RectTransform::Of(motion.gameObject())->anchoredPosition().x;
    }
};

TEST_F(ZebAnimationTest, EachKindTakesItsClipsLength) {
    auto& motion = Panel();
    EXPECT_FLOAT_EQ(motion.TimeShow(), 0.5f);
    EXPECT_FLOAT_EQ(motion.TimeHide(), 0.2f);
    EXPECT_FLOAT_EQ(motion.TimeShowBack(), 0.3f);
    EXPECT_FLOAT_EQ(motion.TimeHideBack(), 0.0f);  // no clip: no time
}

TEST_F(ZebAnimationTest, WithoutAManagerTheShowPlaysOnRealTimeFromItsStart) {
    // 200 frames are 10 s, far longer than the 0.5 s clip. A start time counted from anything but
    // the play itself would put the show at its end straight away.
    Frames(200);  // first, a long stretch of real time before the panel wakes
    ASSERT_EQ(ZebSceneManager::Instance(), nullptr);
    auto& motion = Panel();
    Frames(1);  // started: played from the right edge
    EXPECT_EQ(motion.m_State, AnimType::SHOW);
    EXPECT_TRUE(motion.m_IsPlaying);
    EXPECT_NEAR(X(motion), 800.0f, 1e-3f);  // not skipped to the end by the time before
    Frames(5);                              // 0.25 s
    // Half of the clip has run: 800 * (1 - 0.25 / 0.5) = 400.
    EXPECT_NEAR(X(motion), 400.0f, 1e-2f);
    EXPECT_NEAR(motion.m_AccumTime, 0.25f, 1e-5f);
    Frames(5);  // 0.5 s: at the end
    EXPECT_FLOAT_EQ(X(motion), 0.0f);
    EXPECT_TRUE(motion.m_IsEndAnim);
    // At the end both flags are true for one frame: the last pose has been applied, but the state
    // is switched off only in the next frame.
    EXPECT_TRUE(motion.m_IsPlaying);
    Frames(1);  // the frame after the end: the state is switched off
    EXPECT_FALSE(motion.m_IsPlaying);
    EXPECT_EQ(motion.m_State, AnimType::NO_ANIM);
    EXPECT_FALSE(motion.gameObject().GetComponent<engine::ClipPlayer>()->isPlaying());
    Frames(10);
    EXPECT_FLOAT_EQ(X(motion), 0.0f);  // keeps its last pose
}

TEST_F(ZebAnimationTest, ThePlayerIsPreparedOnce) {
    MakeManager();
    auto& motion = Panel();
    // Three plays with no frame between them must share one player. Each adds its clip and takes
    // over from the one before, so only the last is left playing.
    motion.PlayShow();
    motion.PlayHide();
    motion.PlayShowBack();
    const auto players = motion.gameObject().GetComponents<engine::ClipPlayer>();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_FALSE(players[0]->playAutomatically);
    EXPECT_TRUE(players[0]->alwaysAnimate);
    EXPECT_EQ(players[0]->clipCount(), 3);
    EXPECT_EQ(players[0]->clip()->name(), "ComeBack");  // the last one prepared is the default
    EXPECT_TRUE(players[0]->IsPlaying("ComeBack"));
    EXPECT_FALSE(players[0]->IsPlaying("SlideIn"));
}

TEST_F(ZebAnimationTest, ResetShowsTheFirstFrameOfTheKind) {
    MakeManager();
    auto& motion = Panel();
    // A position that none of the clips produces, so the 800 read next can only come from the
    // reset.
    engine::RectTransform::Of(motion.gameObject())->SetAnchoredPosition({99999.0f, 0.0f});
    motion.Reset(AnimType::SHOW);
    EXPECT_FLOAT_EQ(X(motion), 800.0f);  // at once, before any frame
    motion.Reset(AnimType::SHOW_BACK);
    EXPECT_FLOAT_EQ(X(motion), -400.0f);
    Frames(3);  // held there while the manager waits before the play
    EXPECT_FLOAT_EQ(X(motion), -400.0f);
    // A kind without a clip shows nothing of another kind's clip.
    motion.Reset(AnimType::HIDE_BACK);
    EXPECT_FLOAT_EQ(X(motion), -400.0f);
    // Playing a kind without a clip must not start the player on the clip left from before, so the
    // panel stays at -400.
    motion.PlayHideBack();
    Frames(3);
    EXPECT_FALSE(motion.m_IsPlaying);
    EXPECT_FLOAT_EQ(X(motion), -400.0f);
}

TEST_F(ZebAnimationTest, AHideFadesOnRealTime) {
    MakeManager();
    auto& motion = Panel();
    auto* group = motion.gameObject().GetComponent<engine::CanvasGroup>();
    motion.PlayHide();
    Frames(2);
    // Two frames are 0.1 s of the 0.2 s fade, so half the alpha is left.
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    Frames(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(ZebAnimationTest, AClipOfNoLengthEndsAtOnceWithoutDividingByZero) {
    MakeManager();
    auto& motion = Panel();
    auto flat = std::make_shared<engine::AnimationClip>("Flat");
    // A single key at time 0 makes a clip of length 0, where progress as time over length would be
    // 0 / 0. The motion still has to apply the key's value of 12 and report its end in the first
    // frame.
    flat->SetCurve("", engine::AnimatedProperty::AnchoredPositionX,
                   engine::AnimationCurve({{0.0f, 12.0f}}));
    motion.m_ShowClip = flat;
    EXPECT_FLOAT_EQ(motion.TimeShow(), 0.0f);
    motion.PlayShow();
    Frames(1);
    EXPECT_TRUE(motion.m_IsEndAnim);
    EXPECT_FLOAT_EQ(X(motion), 12.0f);
    EXPECT_FALSE(std::isnan(X(motion)));
    Frames(1);
    EXPECT_FALSE(motion.m_IsPlaying);
}

TEST_F(ZebAnimationTest, TheManagerWaitsTheClipsLengthOnRealTime) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    // The home screen gets a few frames to finish before another is added on top of it.
    Frames(5);
    m.AddScreen("ClipScene");
    engine::GameObject* root = m.GetRoot("ClipScene");
    ASSERT_NE(root, nullptr);
    const auto* motion = root->GetComponentInChildren<ZebAnimation>();
    ASSERT_NE(motion, nullptr);
    int frames = 0;
    bool started = false;
    // The screen joins the stack only when its show is over, so the loop measures the manager's
    // wait. The limit of 100 frames turns a wait that never ends into a failure.
    while (m.CurrentStack().size() < 2 && frames < 100) {
        Frames(1);
        ++frames;
        // Until the show begins the content is parked at 99999, out of sight. The first smaller
        // value seen must be the clip's first pose, not one from later in the slide.
        if (!started && X(*motion) < 99999.0f) {
            started = true;
            EXPECT_NEAR(X(*motion), 800.0f, 1e-3f) << "the first frame of the show";
        }
    }
    EXPECT_TRUE(started);
    // 0.5 s of clip is 10 frames; the manager's own steps add a few frames around it.
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 14);
    EXPECT_FLOAT_EQ(X(*motion), 0.0f);
    EXPECT_EQ(m.CurrentStack(), (std::vector<std::string>{"HomeScene", "ClipScene"}));
    // The stack is complete before the manager need be idle, so it gets some more frames before
    // the busy check.
    Settle(10);
    EXPECT_FALSE(m.IsBusy());
}

TEST_F(ZebAnimationTest, ACopyKeepsTheClipsAndStartsIdle) {
    MakeManager();
    auto& motion = Panel();
    motion.PlayShow();
    // The copy is taken in the middle of a play, when the original has live state that could be
    // carried over.
    Frames(2);
    engine::GameObject& copy = engine::Instantiate(motion.gameObject());
    auto* copied = copy.GetComponent<ZebAnimation>();
    ASSERT_NE(copied, nullptr);
    // The clip itself is shared: both motions point to the same object.
    EXPECT_EQ(copied->m_ShowClip, motion.m_ShowClip);
    EXPECT_FALSE(copied->m_IsPlaying);
    EXPECT_EQ(copied->m_State, AnimType::NO_ANIM);
    // The copy must hold no link to the original's playing state, or it would follow a state that
    // belongs to another object's player.
    EXPECT_TRUE(copied->m_CurrState.expired());
}

}  // namespace
}  // namespace zeb_test
