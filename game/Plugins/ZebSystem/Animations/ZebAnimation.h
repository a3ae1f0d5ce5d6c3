#pragma once
// A scene's show and hide motion made of animation clips, one per kind (show, hide, show-back,
// hide-back), played on the object's clip player and driven by real time, so it plays while
// the game's time scale is 0. The manager waits each kind for its clip's length; a kind without
// a clip takes no time and leaves the object as it is.
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ClipState.h"
#include "game/Plugins/ZebSystem/Animations/ZebMotion.h"

class ZebAnimation : public ZebMotion {
public:
    ZebAnimation() = default;
    // A copy has the same clips and starts idle.
    ZebAnimation(const ZebAnimation& other);

    std::shared_ptr<const engine::AnimationClip> m_ShowClip;
    std::shared_ptr<const engine::AnimationClip> m_HideClip;
    std::shared_ptr<const engine::AnimationClip> m_ShowBackClip;
    std::shared_ptr<const engine::AnimationClip> m_HideBackClip;
    float m_TimeAtLastFrame = 0.0f;
    float m_TimeAtCurrentFrame = 0.0f;
    float m_DeltaTime = 0.0f;
    float m_AccumTime = 0.0f;
    std::weak_ptr<engine::ClipState> m_CurrState;
    bool m_IsPlaying = false;
    bool m_IsEndAnim = false;

    void Start() override;
    void Update() override;
    // Shows the first frame of the kind's clip and holds it there until the kind plays.
    void Reset(AnimType animType) override;
    float TimeShow() override { return LengthOf(m_ShowClip); }
    float TimeHide() override { return LengthOf(m_HideClip); }
    float TimeShowBack() override { return LengthOf(m_ShowBackClip); }
    float TimeHideBack() override { return LengthOf(m_HideBackClip); }
    void PlayShow() override { Play(AnimType::SHOW); }
    void PlayHide() override { Play(AnimType::HIDE); }
    void PlayShowBack() override { Play(AnimType::SHOW_BACK); }
    void PlayHideBack() override { Play(AnimType::HIDE_BACK); }

private:
    static float LengthOf(const std::shared_ptr<const engine::AnimationClip>& clip) {
        return clip ? clip->length() : 0.0f;
    }
    const std::shared_ptr<const engine::AnimationClip>& ClipOf(AnimType kind) const;
    // The object's clip player with the clip added under its name and made the default.
    engine::ClipPlayer& PrepareClip(const std::shared_ptr<const engine::AnimationClip>& clip);
    void Play(AnimType kind);
};
