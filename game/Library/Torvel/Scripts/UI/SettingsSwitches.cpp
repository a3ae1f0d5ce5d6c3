/*
 * Neither switch keeps a copy of its setting: a click changes the value where it lives, and the
 * label is then written from what is read back. The frame-rate switch works on the application's
 * target and stores nothing, so each Start returns it to 60. The quality switch goes through the
 * stored preference, which Apply reads, hands to the engine and shows.
 */
#include "game/Library/Torvel/Scripts/UI/SettingsSwitches.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/QualitySettings.h"
#include "engine/ui/Text.h"

namespace Mek {

void TargetFrameSwitch::Start() {
    engine::Application::SetTargetFrameRate(60);
    UpdateText();
}

void TargetFrameSwitch::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    // Any target other than 60, not just 30, goes to 60.
    engine::Application::SetTargetFrameRate(engine::Application::targetFrameRate() == 60 ? 30 : 60);
    UpdateText();
}

void TargetFrameSwitch::UpdateText() {
    if (CurrentFpsText) {
        CurrentFpsText->SetText("Max FPS: " +
                                std::to_string(engine::Application::targetFrameRate()));
    }
}

void TargetFrameSwitch::RemapReferences(const engine::ObjectRemap& remap) {
    CurrentFpsText = remap.Remap(CurrentFpsText);
}

int QualitySwitch::QualityIndex() {
    const int stored =
        engine::PlayerPrefs::GetInt("Quality", engine::QualitySettings::GetQualityLevel());
    const int levels = engine::QualitySettings::levelCount();
    // With 3 levels a stored 7 reads as 2 and a stored -1 as 0. Without levels the upper bound
    // would fall below the lower one, which std::clamp does not allow, so the answer is 0.
    return levels > 0 ? std::clamp(stored, 0, levels - 1) : 0;
}

void QualitySwitch::SetQualityIndex(int index) {
    engine::PlayerPrefs::SetInt("Quality", index);
}

void QualitySwitch::Start() {
    Apply();
}

void QualitySwitch::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    // At least 1, so the remainder below never divides by zero. With 3 levels, index 2 wraps to 0.
    const int levels = std::max(1, engine::QualitySettings::levelCount());
    SetQualityIndex((QualityIndex() + 1) % levels);
    Apply();
}

void QualitySwitch::Apply() {
    const int index = QualityIndex();
    engine::QualitySettings::SetQualityLevel(index);
    const std::vector<std::string> names = engine::QualitySettings::names();
    if (CurrentFpsText) {
        const std::string name =
            index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : "";
        CurrentFpsText->SetText("Quality: " + name);
    }
}

void QualitySwitch::RemapReferences(const engine::ObjectRemap& remap) {
    CurrentFpsText = remap.Remap(CurrentFpsText);
}

}  // namespace Mek
