// Event triggers: the events an object gets reach the entries of their type, with their data.
#include "engine/ui/EventTrigger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "support/UiWorld.h"

namespace {

using engine::EventTriggerType;
using engine::Vector2;
using testing_support::RectSpec;

// Builds one image with a trigger on it, sends clicks, selection and navigation through the event
// system, and compares what the trigger's entries heard with an expected list. Note() adds an
// entry whose listener appends to heard, so the order in that vector is the order in which the
// callbacks ran. A test adds its entries first, then raises events through events, and clears
// heard between two rounds.
class EventTriggerTest : public testing_support::UiWorld {
protected:
    // A 200 x 100 image centred at (300, 200) pixels, with a trigger.
    EventTriggerTest() {
        // With both anchors at (0, 0) the position counts from the canvas's lower-left corner, so
        // the image covers x 200 to 400 and y 150 to 250.
        engine::Canvas& canvas = MakeCanvas();
        RectSpec shape;
        shape.anchorMin = {0, 0};
        shape.anchorMax = {0, 0};
        shape.position = {300, 200};
        shape.size = {200, 100};
        engine::GameObject& object = MakeRect("Timeline", canvas, shape).gameObject();
        object.AddComponent<engine::Image>();
        trigger = &object.AddComponent<engine::EventTrigger>();
    }

    // An entry that notes its name, and the pointer position when the event carries one.
    void Note(EventTriggerType type, std::string name) {
        engine::EventTrigger::Entry entry;
        entry.eventID = type;
        // The name is captured by value because the listener runs long after Note() has returned.
        entry.callback.AddListener([this, name](engine::BaseEventData& data) {
            // The cast gives null for events without a pointer, so those are noted by bare name; a
            // click at x 310 is noted as "down@310".
            const auto* pointer = dynamic_cast<const engine::PointerEventData*>(&data);
            heard.push_back(pointer ? name + "@" + std::to_string(int(pointer->position.x)) : name);
        });
        trigger->triggers.push_back(std::move(entry));
    }

    engine::EventSystem& events = MakeEventSystem();
    engine::EventTrigger* trigger = nullptr;
    std::vector<std::string> heard;
};

using Names = std::vector<std::string>;

TEST_F(EventTriggerTest, AClickReachesTheEntriesOfItsEventsInOrder) {
    Note(EventTriggerType::PointerClick, "click");
    Note(EventTriggerType::PointerDown, "down");
    Note(EventTriggerType::PointerUp, "up");
    Note(EventTriggerType::BeginDrag, "begin drag");
    Note(EventTriggerType::Scroll, "scroll");
    Note(EventTriggerType::Submit, "submit");
    // The entries were added as click, down, up, but the events arrive as down, up, click, and
    // that order decides.
    events.Click({310, 190});
    EXPECT_EQ(heard, (Names{"down@310", "up@310", "click@310"}));

    heard.clear();
    events.Click({700, 600});  // beside it
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventTriggerTest, SelectionAndNavigationReachTheirEntries) {
    Note(EventTriggerType::Select, "select");
    Note(EventTriggerType::Submit, "submit");
    Note(EventTriggerType::Cancel, "cancel");
    Note(EventTriggerType::Deselect, "deselect");
    // Selection comes first because Submit and Cancel carry no position: they go to the selected
    // object.
    events.SetSelectedGameObject(&trigger->gameObject());
    EXPECT_TRUE(events.Submit());
    EXPECT_TRUE(events.Cancel());
    events.SetSelectedGameObject(nullptr);
    EXPECT_EQ(heard, (Names{"select", "submit", "cancel", "deselect"}));
}

TEST_F(EventTriggerTest, EntriesOfOneTypeRunInTurnAndOnesAddedMeanwhileWaitForTheNext) {
    Note(EventTriggerType::PointerClick, "first");
    engine::EventTrigger::Entry adding;
    adding.eventID = EventTriggerType::PointerClick;
    // This listener grows trigger->triggers while a click is being delivered, and the growth may
    // move the vector's storage. Delivery must not depend on references into it.
    adding.callback.AddListener([this](engine::BaseEventData&) {
        heard.push_back("adding");
        Note(EventTriggerType::PointerClick, "added");
    });
    trigger->triggers.push_back(std::move(adding));
    Note(EventTriggerType::PointerClick, "last");
    events.Click({300, 200});
    EXPECT_EQ(heard, (Names{"first@300", "adding", "last@300"}));
    heard.clear();
    events.Click({300, 200});
    // The second click runs the entry added by the first and adds another. A count of 2 would mean
    // that the newest one ran in the click that added it.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "added@300"), 1);
}

TEST_F(EventTriggerTest, ADisabledTriggerHearsNothing) {
    Note(EventTriggerType::PointerClick, "click");
    trigger->SetEnabled(false);
    events.Click({300, 200});
    EXPECT_TRUE(heard.empty());
}

}  // namespace
