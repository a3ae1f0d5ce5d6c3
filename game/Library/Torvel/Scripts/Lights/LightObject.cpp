/*
 * Keeps the on or off state of one lamp and turns each change into visible light. Switch is the
 * gate: it filters requests by damage and current state, then swaps the glass material or starts a
 * fade. Soft lamps need TryInitSoftSwitch first, after which their lit material stays in place and
 * only the emission in the property block changes. Breaking the lamp darkens it without clearing
 * the stored state, from which a restore shows it again.
 */
#include "game/Library/Torvel/Scripts/Lights/LightObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"

namespace Mek {
void LightObject::InitDamageObject() {
    GlassDO::InitDamageObject();
    // Starts with an empty block, dropping any emission written earlier.
    MaterialBlock = engine::MaterialPropertyBlock();
}

void LightObject::RemapReferences(const engine::ObjectRemap& remap) {
    GlassDO::RemapReferences(remap);
    LightGO = remap.Remap(LightGO);
}

void LightObject::Start() {
    // Switch returns early when the state is unchanged, so the opposite state is set first to make
    // the initial one take effect. With EnableOnStart false the lamp counts as on, and the call
    // then really puts it out.
    lightIsOn_ = !EnableOnStart;
    Switch(EnableOnStart, true);
}

void LightObject::TryInitSoftSwitch() {
    if (!IsSoftSwitch) {
        return;
    }
    // Initialisation has to come first because it replaces MaterialBlock; run later, it would
    // discard the emission of a fade.
    if (!IsInited()) {
        InitDamageObject();
    }
    if (engine::Renderer* renderer = Renderer.get()) {
        // Being set marks the lamp as ready: Switch and WriteSoftEmission leave a soft lamp's glow
        // alone while this is empty.
        MaterialForSoftSwitch = OnLightMaterial;
        auto materials = renderer->sharedMaterials();
        if (GlassMaterialIndex >= 0 && GlassMaterialIndex < static_cast<int>(materials.size())) {
            materials[static_cast<std::size_t>(GlassMaterialIndex)] = OnLightMaterial;
            renderer->SetSharedMaterials(materials);
        }
    }
}

void LightObject::Switch() {
    Switch(!lightIsOn_, true);
}

void LightObject::Switch(bool value, bool forceSwitch) {
    // A broken lamp turns every request into "off". If one arrives while it is broken, the stored
    // state becomes off and the lamp stays dark after a restore.
    value = value && !IsDead();
    if (value == lightIsOn_) {
        return;
    }
    lightIsOn_ = value;
    if (Renderer) {
        if (IsSoftSwitch) {
            // A fade still running would go on writing the same property block and fight with the
            // new one.
            StopCoroutine(softSwitchCoroutine_);
            if (MaterialForSoftSwitch && gameObject().activeInHierarchy()) {
                softSwitchCoroutine_ = StartCoroutine(SoftSwitch(lightIsOn_, forceSwitch));
            }
        } else if (!IsDead()) {
            // A broken lamp records the new state but keeps its present materials, so the broken
            // glass is not replaced.
            HardSwitch();
        }
    } else {
        ShowLight(lightIsOn_);
    }
}

void LightObject::ShowLight(bool shown) {
    if (engine::Light* light = LightGO.get()) {
        light->SetEnabled(shown);
    }
}

// Swaps only the glass slot and hands the whole list to the renderer. An index outside the list
// leaves the materials as they are, and the light source is still switched.
void LightObject::HardSwitch() {
    if (engine::Renderer* renderer = Renderer.get()) {
        if (GlassMaterialIndex >= 0 && GlassMaterialIndex < static_cast<int>(Materials.size())) {
            Materials[static_cast<std::size_t>(GlassMaterialIndex)] =
                lightIsOn_ ? OnLightMaterial : DefaultGlassMaterial;
        }
        renderer->SetSharedMaterials(Materials);
    }
    ShowLight(lightIsOn_);
}

// Blends the emission over time, with t running from 0 to 1 at `speed` per second: 10 takes about
// 0.1 s to light up, 2 about 0.5 s to go out. The light source goes out at the start of a fade to
// dark and comes on at the end of a fade to lit. A forced switch skips the blend.
engine::Routine LightObject::SoftSwitch(bool value, bool forceSwitch) {
    const engine::Color from =
        value ? engine::Color(0.0f, 0.0f, 0.0f, Intensity) : engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    const engine::Color to = value ? engine::Color(Intensity, Intensity, Intensity, Intensity)
                                   : engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    const float speed = value ? OnSwitchSpeed : OffSwitchSpeed;
    if (!value) {
        ShowLight(false);
    }
    if (!forceSwitch) {
        for (float t = 0.0f; t < 1.0f; t += speed * engine::Time::deltaTime()) {
            MaterialBlock.SetColor("_EmissionColor", engine::Lerp(from, to, t));
            if (engine::Renderer* renderer = Renderer.get()) {
                renderer->SetPropertyBlock(MaterialBlock);
            }
            co_await engine::NextFrame{};
        }
    }
    if (value) {
        ShowLight(true);
    }
    // The loop ends before writing t = 1, so the exact end colour is set here; for a forced switch
    // this is the only write.
    MaterialBlock.SetColor("_EmissionColor", to);
    if (engine::Renderer* renderer = Renderer.get()) {
        renderer->SetPropertyBlock(MaterialBlock);
    }
}

// Leaves lightIsOn_ untouched, so that RestoreObject can relight a lamp that was on when it broke.
void LightObject::DoDeath() {
    GlassDO::DoDeath();
    ShowLight(false);
    // A soft lamp's glow lives in its property block, which the broken glass would keep.
    WriteSoftEmission(false);
}

void LightObject::RestoreObject() {
    GlassDO::RestoreObject();
    ShowLight(lightIsOn_);
    WriteSoftEmission(lightIsOn_);
}

void LightObject::WriteSoftEmission(bool lit) {
    engine::Renderer* renderer = Renderer.get();
    if (!IsSoftSwitch || !MaterialForSoftSwitch || renderer == nullptr) {
        return;
    }
    // Ends a running fade first, otherwise its next step would overwrite the colour set here.
    StopCoroutine(softSwitchCoroutine_);
    MaterialBlock.SetColor("_EmissionColor",
                           lit ? engine::Color(Intensity, Intensity, Intensity, Intensity)
                               : engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    renderer->SetPropertyBlock(MaterialBlock);
}

}  // namespace Mek
