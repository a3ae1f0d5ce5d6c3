#pragma once
// One toast of a notification display, pooled and reused: Show fills it, plays its sound,
// activates it and runs its show routine (enter, visible time, exit, each on scaled game time, so
// a toast freezes while the game is paused); at the end the toast deactivates itself, which
// frees it for the next queued record.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/NotificationProperties.h"

namespace VOXA {

class Notification : public engine::Behaviour {
public:
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Image> icon;
    std::string defaultSound;
    float visibleDuration = 2.0f;
    float fadeInAndOutDuration = 0.3f;
    engine::Ref<engine::Animator> animator;
    std::string enterAnimTrigger = "Enter";
    std::string exitAnimTrigger = "Exit";

    void Show(const NotificationProperties& props);
    // Hides the toast at once.
    void Clear();

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Routine ShowRoutine(float visibleTime);

    engine::Color _defaultTextColor = engine::Color::white;
};

}  // namespace VOXA
