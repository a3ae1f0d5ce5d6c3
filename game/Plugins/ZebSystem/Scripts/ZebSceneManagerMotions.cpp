// The manager's motion runner: plays a scene's show or hide motion and waits, in real time,
// for the duration the motion reports, so that it completes while the time scale is 0.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/Plugins/ZebSystem/Animations/ZebMotion.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"

namespace {

// Far enough off every screen that nothing of a parked scene shows before its motion starts.
constexpr float kParkedX = 99999.0f;

}  // namespace

// Moves a scene's motion through its phases: it can be parked off screen first, then
// IEPlayAnimation resets it, gives it a frame, starts it, waits out its duration and reports the
// end. Each step finds the motion through the scene's root, and a scene without one still gets its
// callback, so callers can chain on it either way.
ZebMotion* ZebSceneManager::FindMotion(engine::GameObject& root) const {
    // Inactive objects are left out of the lookup, so the root should be active before its motion
    // is parked or played.
    for (ZebMotion* motion : root.GetComponentsInChildren<ZebMotion>(false)) {
        if (motion->enabled()) {
            return motion;
        }
    }
    return nullptr;
}

void ZebSceneManager::BringAnimationToVeryFar(engine::GameObject& root) {
    if (ZebMotion* motion = FindMotion(root)) {
        MoveAnimTransformPosition(*motion, kParkedX);
    }
}

// Also sets y to 0, so a motion's vertical offset is not kept.
void ZebSceneManager::MoveAnimTransformPosition(ZebMotion& motion, float x) {
    if (m_UIType == UIType::CanvasUI) {
        if (engine::RectTransform* rect = engine::RectTransform::Of(motion.gameObject())) {
            rect->SetAnchoredPosition({x, 0.0f});
        }
    } else {
        motion.transform().SetLocalPosition({x, 0.0f, 0.0f});
    }
}

engine::Routine ZebSceneManager::Pause(float time) {
    const float end = engine::Time::realtimeSinceStartup() + time;
    while (engine::Time::realtimeSinceStartup() < end) {
        co_await engine::NextFrame{};
    }
    // This extra frame makes even a time of 0 wait once.
    co_await engine::NextFrame{};
}

// The strings and the callback are taken by value because the routine outlives the call that
// started it.
engine::Routine ZebSceneManager::IEPlayAnimation(std::string sn, AnimType animType,
                                                 NoParamCallback callback) {
    engine::GameObject* root = GetRoot(sn);
    // Held as a Ref because the motion may be destroyed during the frame wait below; time then
    // stays 0 and the callback still runs.
    const engine::Ref<ZebMotion> motion(root ? FindMotion(*root) : nullptr);
    // Without an animation a parked motion must be brought back to x = 0, or the scene would stay
    // off screen. This path and the one without a motion skip OnAnimationFinish.
    if (animType == AnimType::NO_ANIM) {
        if (motion) {
            MoveAnimTransformPosition(*motion, 0.0f);
        }
        if (callback) {
            callback();
        }
        co_return;
    }
    if (!motion) {
        if (callback) {
            callback();
        }
        co_return;
    }
    motion->Reset(animType);
    co_await engine::NextFrame{};
    float time = 0.0f;
    if (motion) {
        switch (animType) {
            case AnimType::SHOW:
                time = motion->TimeShow();
                motion->PlayShow();
                break;
            case AnimType::SHOW_BACK:
                time = motion->TimeShowBack();
                motion->PlayShowBack();
                break;
            case AnimType::HIDE:
                time = motion->TimeHide();
                motion->PlayHide();
                break;
            case AnimType::HIDE_BACK:
                time = motion->TimeHideBack();
                motion->PlayHideBack();
                break;
            case AnimType::NO_ANIM:
                break;
        }
    }
    co_await Pause(time);
    co_await engine::EndOfFrame{};
    OnAnimationFinish(sn);
    if (callback) {
        callback();
    }
}
