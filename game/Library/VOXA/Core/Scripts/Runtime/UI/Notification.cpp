/*
 * Plays a toast as one coroutine that enters, waits and leaves, driven either by animator triggers
 * or by fading the canvas group. Awake hides the group and remembers the text colour; Show fills
 * the widgets and replaces a routine that is still running, so a toast can be shown again at any
 * point.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Notification.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"

namespace VOXA {
namespace {

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A toast without an animator fades its canvas group itself, on scaled time.
engine::Routine FadeGroup(engine::Ref<engine::CanvasGroup> group, float from, float to,
                          float duration) {
    float elapsed = 0.0f;
    // The group is tested again after each frame because it may be gone by the time the routine
    // resumes. A duration of zero skips the loop and goes straight to the end value.
    while (group && elapsed < duration) {
        // Fading from 0 to 1 over 0.3 s, an elapsed time of 0.15 s gives alpha 0.5.
        group->SetAlpha(from + (to - from) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (group) {
        // Frame times seldom add up to exactly the duration, so the end value is written outright.
        group->SetAlpha(to);
    }
}

}  // namespace

void Notification::Awake() {
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0.0f);
    }
    if (const engine::Text* text = messageText.get()) {
        // Lets a record without a colour restore the original after a coloured one used the same
        // toast.
        _defaultTextColor = text->color();
    }
}

void Notification::Show(const NotificationProperties& props) {
    if (engine::Text* text = messageText.get()) {
        text->SetText(props.message);
        text->SetColor(props.messageColor.value_or(_defaultTextColor));
    }
    if (engine::Image* image = icon.get()) {
        // Set on every show, since a reused toast may still carry the previous record's picture.
        image->gameObject().SetActive(!props.sprite.empty());
        image->SetSprite(props.sprite);
    }
    // A blank sound falls back to the toast's default, and an empty default plays nothing.
    const std::string& sound = Blank(props.sound) ? defaultSound : props.sound;
    if (AudioManager* audio = AudioManager::Instance(); audio && !sound.empty()) {
        audio->Play(sound, AudioGroup::UI);
    }
    gameObject().SetActive(true);
    // An earlier routine left running would reach its final SetActive(false) and hide the new
    // message too soon.
    StopAllCoroutines();
    // A duration of zero or less selects visibleDuration. The enter and exit times come on top: 2
    // s visible with 0.3 s each makes 2.6 s in all.
    StartCoroutine(ShowRoutine(props.duration > 0.0f ? props.duration : visibleDuration));
}

void Notification::Clear() {
    gameObject().SetActive(false);
}

engine::Routine Notification::ShowRoutine(float visibleTime) {
    engine::Ref<engine::CanvasGroup> group(gameObject().GetComponent<engine::CanvasGroup>());
    if (engine::Animator* anim = animator.get()) {
        anim->SetTrigger(enterAnimTrigger);
        co_await engine::WaitSeconds{fadeInAndOutDuration};
    } else {
        co_await FadeGroup(group, 0.0f, 1.0f, fadeInAndOutDuration);
    }
    co_await engine::WaitSeconds{visibleTime};
    // Looked up afresh, because the pointer taken before the waits may no longer be valid.
    if (engine::Animator* anim = animator.get()) {
        anim->SetTrigger(exitAnimTrigger);
        co_await engine::WaitSeconds{fadeInAndOutDuration};
    } else {
        co_await FadeGroup(group, 1.0f, 0.0f, fadeInAndOutDuration);
    }
    gameObject().SetActive(false);
}

void Notification::RemapReferences(const engine::ObjectRemap& remap) {
    messageText = remap.Remap(messageText);
    icon = remap.Remap(icon);
    animator = remap.Remap(animator);
}

}  // namespace VOXA
