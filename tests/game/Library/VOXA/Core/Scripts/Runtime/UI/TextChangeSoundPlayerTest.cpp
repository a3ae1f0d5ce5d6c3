// The ticking of a counter: the sound runs while the label's text changes at least every tenth
// of a second, stops a tenth of a second after the last change, and never starts before a
// change has been seen.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TextChangeSoundPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/KitWorld.h"

namespace {

TEST(TextChangeSoundPlayer, TicksWhileTheTextKeepsChangingAndStopsATenthAfter) {
    testing_support::KitWorld kit;
    kit.UseCodeHub();
    engine::GameObject& object = engine::GameObject::Create("Counter");
    auto& label = object.AddComponent<engine::Text>();
    label.SetText("0");
    auto& player = object.AddComponent<VOXA::TextChangeSoundPlayer>();
    player.text = label;
    player.sound = engine::AudioClip::Create("tick", std::vector<float>(4410, 0.1f), 1, 44100);
    // Past the first second, before which no change counts.
    kit.world.Step(70);
    ASSERT_NE(player.Source(), nullptr);
    EXPECT_FALSE(player.Ticking()) << "no change yet";
    EXPECT_FALSE(player.Source()->isPlaying());

    for (int i = 1; i <= 10; ++i) {
        label.SetText(std::to_string(i * 10));
        kit.world.Step(3);  // a change every 0.05 s
        EXPECT_TRUE(player.Ticking()) << i;
        EXPECT_TRUE(player.Source()->isPlaying()) << i;
    }
    kit.world.Step(9);  // 0.15 s without a change
    EXPECT_FALSE(player.Ticking());
    label.SetText("   ");
    kit.world.Step(2);
    EXPECT_FALSE(player.Ticking()) << "a blank text is no change";
    label.SetText("200");
    kit.world.Step();
    EXPECT_TRUE(player.Ticking()) << "the paused tick resumes";
}

}  // namespace
