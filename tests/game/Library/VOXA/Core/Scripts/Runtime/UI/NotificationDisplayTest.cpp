// Toasts: a pool of one showing queued toasts one after another for the toast's own time (0.3 s
// in, 2 s up, 0.3 s out by default), a prioritised toast cutting the current one and dropping
// the queue, a record's own duration, and a blank message never queued.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/NotificationDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/KitWorld.h"

namespace {

using VOXA::Notification;
using VOXA::NotificationDisplay;

// Sets up a display whose pool holds one toast, cloned from an inactive template with a white
// label. Show just puts a record in the queue; the next frame brings it up, which is why tests
// step once before they look. The helpers read the single pooled instance, so every toast of a
// test appears in the same object, and time advances in frames of 0.02 s.
class NotificationDisplayTest : public ::testing::Test {
protected:
    NotificationDisplayTest() {
        kit.UseCodeHub();
        engine::GameObject& toast = engine::GameObject::Create("Toast");
        toast.SetActive(false);
        toast.AddComponent<engine::CanvasGroup>();
        engine::GameObject& label = engine::GameObject::Create("Label");
        label.transform().SetParent(&toast.transform());
        auto& text = label.AddComponent<engine::Text>();
        text.SetColor(engine::Color::white);
        toast.AddComponent<Notification>().messageText = text;

        engine::GameObject& object = engine::GameObject::Create("Display");
        display = &object.AddComponent<NotificationDisplay>();
        display->prefab = toast;
        display->parent = object.transform();
        // The display needs a frame to fill its pool; the helpers take the front instance without
        // checking that there is one.
        kit.world.Step();
    }

    Notification& Toast() const { return *display->Instances().front(); }
    bool Showing() const { return Toast().gameObject().activeSelf(); }
    std::string Shown() const { return Toast().messageText->text(); }
    // Frames of 1/50 s, so that times come out whole.
    void Seconds(float seconds) { kit.world.Step(static_cast<int>(seconds * 50.0f + 0.5f), 0.02); }

    testing_support::KitWorld kit;
    NotificationDisplay* display = nullptr;
};

TEST_F(NotificationDisplayTest, QueuedToastsShowOneAfterAnotherForTheirTime) {
    ASSERT_EQ(display->Instances().size(), 1u);
    for (const char* message : {"one", "two", "three"}) {
        display->Show({.message = message});
    }
    std::vector<std::string> seen;
    // A toast lasts 0.3 + 2 + 0.3 = 2.6 s, or 130 frames. Allowing 140 for each and 20 more gives
    // 440 frames, enough for all three and the gaps between them.
    for (int frame = 0; frame < 3 * 140 + 20; ++frame) {
        kit.world.Step(1, 0.02);
        // Records a text when it differs from the last one seen, so a toast that is up for many
        // frames is listed once and the list keeps the order of showing.
        if (Showing() && (seen.empty() || seen.back() != Shown())) {
            seen.push_back(Shown());
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(Showing());
    EXPECT_EQ(display->QueuedCount(), 0);
}

TEST_F(NotificationDisplayTest, EachToastIsUpForItsFadesAndVisibleTime) {
    display->Show({.message = "lap"});
    kit.world.Step(1, 0.02);
    ASSERT_TRUE(Showing());
    // 2.5 s falls inside the last fade, and 0.2 s more passes the end at 2.6 s.
    Seconds(2.5f);
    EXPECT_TRUE(Showing());
    Seconds(0.2f);
    EXPECT_FALSE(Showing()) << "0.3 + 2 + 0.3 s";

    // The record's duration replaces the 2 s in the middle and leaves the fades alone: 0.3 + 4 +
    // 0.3 = 4.6 s, so the toast is up at 4.4 s and gone at 4.7 s.
    display->Show({.message = "long", .duration = 4.0f});
    kit.world.Step(1, 0.02);
    Seconds(4.4f);
    EXPECT_TRUE(Showing());
    Seconds(0.3f);
    EXPECT_FALSE(Showing());
}

TEST_F(NotificationDisplayTest, APrioritisedToastCutsTheCurrentOneAndDropsTheQueue) {
    display->Show({.message = "first"});
    kit.world.Step(1, 0.02);
    display->Show({.message = "queued"});
    display->Show({.message = "urgent", .prioritize = true});
    // "first" left the queue when it was shown and "queued" was dropped within the Show call,
    // which leaves "urgent" alone, before any frame has passed.
    EXPECT_EQ(display->QueuedCount(), 1);
    kit.world.Step(1, 0.02);
    EXPECT_EQ(Shown(), "urgent");
    // The urgent toast ends after 2.6 s. Had "queued" survived, it would be on screen at 3 s.
    Seconds(3.0f);
    EXPECT_FALSE(Showing()) << "the dropped toast never shows";
}

TEST_F(NotificationDisplayTest, ABlankMessageIsNeverQueuedAndAColourIsOnlyForItsToast) {
    display->Show({.message = "   "});
    EXPECT_EQ(display->QueuedCount(), 0);
    display->Show({.message = "red", .messageColor = engine::Color::red});
    kit.world.Step(1, 0.02);
    EXPECT_EQ(Toast().messageText->color(), engine::Color::red);
    // Long enough for the red toast to end, so the next one reuses its label and must get the
    // template's white back.
    Seconds(3.0f);
    display->Show({.message = "plain"});
    kit.world.Step(1, 0.02);
    EXPECT_EQ(Toast().messageText->color(), engine::Color::white);
}

}  // namespace
