#pragma once
// The base of the canvas-UI motions: moves the object's UI rectangle from m_Start to m_End,
// linearly over m_MaxTime seconds of real time from m_Time, driven by a real-time tween that
// steps once a frame. A zero duration reaches the end on the next frame. Shows take 0.4 s,
// hides 0.
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "game/Plugins/ZebSystem/Animations/ZebMotion.h"

class ZebBaseAnimation : public ZebMotion {
public:
    static constexpr float COMMON_TIME = 0.4f;
    static constexpr float POPUP_TIME = 0.25f;
    static constexpr float HIDEBACK_TIME = 0.0f;

    engine::Vector2 m_Start{};
    engine::Vector2 m_End{};
    engine::Ref<engine::RectTransform> m_RectTrans;
    float m_Time = 0.0f;
    float m_MaxTime = 0.0f;

    void Awake() override;
    void Start() override;
    void Reset(AnimType animType) override;
    float TimeShow() override { return COMMON_TIME; }
    float TimeHide() override { return 0.0f; }
    float TimeShowBack() override { return COMMON_TIME; }
    float TimeHideBack() override { return 0.0f; }
    float TimeShowPopup() { return POPUP_TIME; }
    float TimeHidePopup() { return POPUP_TIME; }

protected:
    // Starts a motion of this kind: state, start time and the kind's duration.
    void Begin(AnimType kind, float duration);
    // Runs the begun motion: Step(elapsed) once a frame on real time, then idle.
    void Run();
    // The pose elapsed seconds into the running motion.
    virtual void Step(float elapsed);
    // 0..1 share of elapsed over duration; 1 for a zero duration (never a division by zero).
    static float Share(float elapsed, float duration);
    void SetAnchoredPosition(const engine::Vector2& position);

    engine::Tween m_Tween;
};
