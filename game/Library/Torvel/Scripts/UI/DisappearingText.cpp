/*
 * The two trigger callbacks only filter by Action; the one that matches starts a single coroutine,
 * which lowers the text's alpha with the time left and then destroys the text's object.
 */
#include "game/Library/Torvel/Scripts/UI/DisappearingText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Mek {

void DisappearingText::OnTriggerEnter(engine::Collider& /*other*/) {
    if (Action == DisappearAction::OnTriggerEnter) {
        StartDisappear();
    }
}

void DisappearingText::OnTriggerExit(engine::Collider& /*other*/) {
    if (Action == DisappearAction::OnTriggerExit) {
        StartDisappear();
    }
}

void DisappearingText::StartDisappear() {
    if (disappearing_) {
        return;
    }
    disappearing_ = true;
    disappearCoroutine_ = StartCoroutine(Disappear());
}

engine::Routine DisappearingText::Disappear() {
    float timer = DisappearTime;
    // With a DisappearTime of 0 or less the loop is skipped and the text goes at once.
    while (timer > 0.0f) {
        co_await engine::NextFrame{};
        timer -= engine::Time::deltaTime();
        if (engine::Text* text = Text.get()) {
            engine::Color color = text->color();
            // With 3 s in all and 1.5 s left the alpha is 0.5. The last frame usually overshoots,
            // and the max keeps the alpha from going negative.
            color.a = DisappearTime > 0.0f ? std::max(timer, 0.0f) / DisappearTime : 0.0f;
            text->SetColor(color);
        }
    }
    if (engine::Text* text = Text.get()) {
        engine::Destroy(text->gameObject());
    }
}

void DisappearingText::RemapReferences(const engine::ObjectRemap& remap) {
    Text = remap.Remap(Text);
}

}  // namespace Mek
