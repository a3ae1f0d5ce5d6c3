/*
 * Shows scene loading progress by reading SceneLoadManager::LoadingProgress on every Update and
 * passing it to the bar and the label.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/LoadingScreen.h"

#include "engine/core/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneLoadManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DigitalGauge.h"

namespace VOXA {

void LoadingScreen::SetBarValue(float value) {
    if (DigitalGauge* bar = progressBar.get()) {
        bar->SetValue(value);
    }
    if (engine::Text* label = progressText.get()) {
        // The bar takes the fraction and the label a percentage: 0.25 is shown as 25. Either
        // widget may be missing.
        label->SetText(Helpers::UIHelper::FormatPercentageText(value * 100.0f));
    }
}

void LoadingScreen::Update() {
    SetBarValue(SceneLoadManager::LoadingProgress);
}

// A new reference field needs its own line here.
void LoadingScreen::RemapReferences(const engine::ObjectRemap& remap) {
    progressBar = remap.Remap(progressBar);
    progressText = remap.Remap(progressText);
}

}  // namespace VOXA
