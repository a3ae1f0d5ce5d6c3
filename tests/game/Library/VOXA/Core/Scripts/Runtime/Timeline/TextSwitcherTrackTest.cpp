#include "game/Library/VOXA/Core/Scripts/Runtime/Timeline/TextSwitcherTrack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

namespace VOXA {
namespace {

const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// "3" (red, 20) from 1 s to 3 s cross-fading into "GO" (green, 40) from 2.5 s to 4.5 s; "LAST"
// (red, 30) easing in over a second from 6 s to 8 s. The text's own look: "idle", grey, 10.
class TextSwitcherTrackTest : public ::testing::Test {
protected:
    void SetUp() override {
        timeline = std::make_shared<engine::TimelineAsset>();
        track = &timeline->CreateTrack<TextSwitcherTrack>("Captions");
        track->AddTextClip(1.0, 2.0, {kRed, 20.0f, "3"});
        track->AddTextClip(2.5, 2.0, {kGreen, 40.0f, "GO"});
        track->AddTextClip(6.0, 2.0, {kRed, 30.0f, "LAST"}).easeInDuration = 1.0;

        engine::GameObject& object = engine::GameObject::Create("Caption");
        text = &object.AddComponent<engine::Text>();
        text->SetText("idle");
        text->SetColor(kGrey);
        text->SetFontSize(10);
        director = &object.AddComponent<engine::PlayableDirector>();
        director->playOnAwake = false;
        director->timeUpdateMode = engine::DirectorUpdateMode::Manual;
        director->SetPlayableAsset(timeline);
        director->SetGenericBinding(*track, text);
    }

    void ShowAt(double seconds) {
        director->SetTime(seconds);
        director->Evaluate();
    }

    testing_support::TestWorld world;
    std::shared_ptr<engine::TimelineAsset> timeline;
    TextSwitcherTrack* track = nullptr;
    engine::Text* text = nullptr;
    engine::PlayableDirector* director = nullptr;
};

void ExpectColorNear(const engine::Color& actual, const engine::Color& expected,
                     const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << where;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << where;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << where;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << where;
}

TEST_F(TextSwitcherTrackTest, ShowsTheClipsAtTheirTimesAndTheTextsOwnLookBetween) {
    struct Case {
        double time;
        std::string text;
        engine::Color color;
        int fontSize;
    };
    const Case cases[] = {
        {0.5, "idle", kGrey, 10},  // before any clip
        {2.0, "3", kRed, 20},      // one clip at full weight
        // Halfway through the cross-fade: the earlier clip's text on the tie, the mix of both.
        {2.75, "3", {0.5f, 0.5f, 0.0f, 1.0f}, 30},
        {2.9, "GO", {0.2f, 0.8f, 0.0f, 1.0f}, 36},
        {4.0, "GO", kGreen, 40},
        {5.0, "idle", kGrey, 10},  // between clips: total weight 0
        // A lone clip easing in shows its own text at once; colour and size blend with the
        // text's own by the weight (a quarter here).
        {6.25, "LAST", {0.625f, 0.375f, 0.375f, 1.0f}, 15},
        {7.5, "LAST", kRed, 30},
    };
    for (const Case& c : cases) {
        const std::string where = "at " + std::to_string(c.time) + " s";
        ShowAt(c.time);
        EXPECT_EQ(text->text(), c.text) << where;
        ExpectColorNear(text->color(), c.color, where);
        EXPECT_EQ(text->fontSize(), c.fontSize) << where;
    }
}

TEST_F(TextSwitcherTrackTest, FontSizeHalvesRoundToEven) {
    // Half of the clip's size and half of the text's 10: 11.5 rounds up to 12, 12.5 down to 12
    // and 13.5 up to 14.
    struct Case {
        float clipSize;
        int expected;
    };
    const Case cases[] = {{13.0f, 12}, {15.0f, 12}, {17.0f, 14}};
    for (const Case& c : cases) {
        auto own = std::make_shared<engine::TimelineAsset>();
        auto& captions = own->CreateTrack<TextSwitcherTrack>("Captions");
        captions.AddTextClip(0.0, 2.0, {kRed, c.clipSize, "half"}).easeInDuration = 1.0;
        director->Stop();
        director->SetPlayableAsset(own);
        director->SetGenericBinding(captions, text);
        ShowAt(0.5);
        EXPECT_EQ(text->fontSize(), c.expected) << c.clipSize;
    }
}

TEST_F(TextSwitcherTrackTest, StoppingRestoresTheTextAndTheNextPlayCapturesItAgain) {
    ShowAt(2.75);
    ASSERT_EQ(text->text(), "3");
    director->Stop();
    EXPECT_EQ(text->text(), "idle");
    ExpectColorNear(text->color(), kGrey, "after stop");
    EXPECT_EQ(text->fontSize(), 10);

    // Changed between plays: the next play starts from the new look.
    text->SetText("ready");
    text->SetFontSize(12);
    ShowAt(5.0);
    EXPECT_EQ(text->text(), "ready");
    EXPECT_EQ(text->fontSize(), 12);
    ShowAt(4.0);
    EXPECT_EQ(text->text(), "GO");
    director->Stop();
    EXPECT_EQ(text->text(), "ready");
}

TEST_F(TextSwitcherTrackTest, UnboundOrNotATextDoesNothing) {
    director->ClearGenericBinding(*track);
    ShowAt(2.0);
    EXPECT_EQ(text->text(), "idle");
    director->Stop();

    engine::GameObject& other = engine::GameObject::Create("NotAText");
    director->SetGenericBinding(*track, &other);
    ShowAt(2.0);
    director->Stop();
    EXPECT_EQ(text->text(), "idle");
    EXPECT_EQ(text->fontSize(), 10);
}

}  // namespace
}  // namespace VOXA
