#include "game/Plugins/ZebSystem/Animations/ZebAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"

ZebAnimation::ZebAnimation(const ZebAnimation& other)
    : ZebMotion(other),
      m_ShowClip(other.m_ShowClip),
      m_HideClip(other.m_HideClip),
      m_ShowBackClip(other.m_ShowBackClip),
      m_HideBackClip(other.m_HideBackClip) {
    m_State = AnimType::NO_ANIM;
}

const std::shared_ptr<const engine::AnimationClip>& ZebAnimation::ClipOf(AnimType kind) const {
    static const std::shared_ptr<const engine::AnimationClip> none;
    switch (kind) {
        case AnimType::SHOW:
            return m_ShowClip;
        case AnimType::HIDE:
            return m_HideClip;
        case AnimType::SHOW_BACK:
            return m_ShowBackClip;
        case AnimType::HIDE_BACK:
            return m_HideBackClip;
        case AnimType::NO_ANIM:
            break;
    }
    return none;
}

engine::ClipPlayer& ZebAnimation::PrepareClip(
    const std::shared_ptr<const engine::AnimationClip>& clip) {
    engine::ClipPlayer* player = gameObject().GetComponent<engine::ClipPlayer>();
    if (!player) {
        player = &gameObject().AddComponent<engine::ClipPlayer>();
        player->playAutomatically = false;
        player->alwaysAnimate = true;
        // The motion writes the clip's time itself; the player only shows it. On real time it
        // never moves the pose by the game's clock in between.
        player->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    }
    if (!player->GetClip(clip->name())) {
        player->AddClip(clip, clip->name());
    }
    player->SetClip(clip);
    return *player;
}

void ZebAnimation::Reset(AnimType animType) {
    const auto& clip = ClipOf(animType);
    if (!clip) {
        return;  // no clip for this kind: nothing to show (another kind's clip must not show)
    }
    engine::ClipPlayer& player = PrepareClip(clip);
    player.Play(clip->name());
    const auto state = player.GetState(clip->name()).lock();
    if (!state) {
        return;
    }
    state->SetTime(0.0f);
    player.Sample();
    // Held at the first frame until the kind is played: the wait before the play must not move
    // the pose on.
    state->enabled = false;
}

void ZebAnimation::Play(AnimType kind) {
    const auto& clip = ClipOf(kind);
    if (!clip) {
        return;
    }
    engine::ClipPlayer& player = PrepareClip(clip);
    player.Stop();
    m_AccumTime = 0.0f;
    const auto state = player.GetState(clip->name()).lock();
    if (!state) {
        return;
    }
    state->weight = 1.0f;
    state->wrapMode = engine::WrapMode::Once;
    state->SetNormalizedTime(0.0f);
    state->enabled = true;
    m_CurrState = state;
    m_IsPlaying = true;
    m_IsEndAnim = false;
    m_State = kind;
    // Measured from the play, not from the last frame the object was awake: an object that
    // stood inactive (or a play from the start step) must not skip its clip to the end.
    m_TimeAtLastFrame = engine::Time::realtimeSinceStartup();
}

void ZebAnimation::Start() {
    if (!ZebSceneManager::Instance()) {
        PlayShow();
    }
}

void ZebAnimation::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    m_TimeAtCurrentFrame = now;
    m_DeltaTime = now - m_TimeAtLastFrame;
    m_TimeAtLastFrame = now;
    if (!m_IsPlaying) {
        return;
    }
    const auto state = m_CurrState.lock();
    if (!state) {
        m_IsPlaying = false;  // the player went away with the object's components
        m_State = AnimType::NO_ANIM;
        return;
    }
    if (m_IsEndAnim) {
        state->enabled = false;
        m_IsPlaying = false;
        m_State = AnimType::NO_ANIM;
        return;
    }
    const float length = state->length();
    m_AccumTime += m_DeltaTime;
    if (m_AccumTime >= length) {
        m_AccumTime = length;
        m_IsEndAnim = true;
    }
    // A clip of no length is at its end at once (never 0 / 0).
    state->SetNormalizedTime(length > 0.0f ? m_AccumTime / length : 1.0f);
}
