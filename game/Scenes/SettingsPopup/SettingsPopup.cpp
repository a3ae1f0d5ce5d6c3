/*
 * Builds the settings popup's widgets in code and connects them to the stored settings. BuildScene
 * creates the objects under an inactive root, hands the popup references to them and then
 * activates the root; Awake reads those references to show the current values and attach the
 * listeners. Slider moves go to SettingsVolumes and a toggle switched on goes to UserInfo, both
 * while the popup is still open. The volumes reach the save file only through OnClose, so a popup
 * that goes away by another route leaves them in the in-memory record.
 */
#include "game/Scenes/SettingsPopup/SettingsPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/Scenes/GarageManager/FreelookCamController.h"
#include "game/Scenes/HomeScene/ScreenLayout.h"
#include "game/Scenes/SettingsPopup/SettingsVolumes.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

using VOXA::MobileControlType;

// The index is the control type's number: it is compared with the cast MobileControlType and
// passed to SetControlType, so the order must follow that enum. The same strings name the toggle
// objects and serve as their captions, so changing one changes both.
constexpr const char* kControlNames[] = {"Touch", "Wheel", "Tilt"};

// The type a toggle's object is named after; none for another name.
int ControlTypeOf(const std::string& name) {
    for (int type = 0; type < 3; ++type) {
        if (name == kControlNames[type]) {
            return type;
        }
    }
    // -1 lies outside the valid range 0 to 2, which lets the toggle listener reject a misnamed
    // object before anything is stored.
    return -1;
}

// Prefers the live input settings and falls back to the profile's control type when there is no
// VOXACore instance.
std::string CurrentControlName() {
    const VOXA::VOXACore* core = VOXA::VOXACore::Instance();
    const int type = core ? static_cast<int>(core->InputSettings().mobileControlType)
                          : UserInfo::Instance().controlType;
    // A number outside the table falls back to the first entry: 2 gives "Tilt", while 3 or -1
    // gives "Touch". This also keeps the array access in bounds.
    return type >= 0 && type < 3 ? kControlNames[type] : kControlNames[0];
}

// Does nothing when no mediation manager exists, so the popup also works without ads. OnEnable and
// OnDisable call it as a pair.
void Mrec(bool show) {
    if (QuenloSDK::MediationManager* mediation = QuenloSDK::MediationManager::TryGetInstance()) {
        mediation->ShowMrec(show);
    }
}

}  // namespace

void SettingsPopup::Awake() {
    ZebController::Awake();
    if (engine::Text* label = version.get()) {
        label->SetText(std::string("v") + kVersion);
    }
    if (engine::Slider* slider = music.get()) {
        // The value is set silently and before the listener is attached, so merely opening the
        // popup does not write the volume back to the mixer or the record.
        slider->SetValueWithoutNotify(SettingsVolumes::SavedMusic());
        slider->onValueChanged.AddListener([](float value) { SettingsVolumes::SetMusic(value); });
    }
    if (engine::Slider* slider = sound.get()) {
        slider->SetValueWithoutNotify(SettingsVolumes::SavedSound());
        slider->onValueChanged.AddListener([](float value) { SettingsVolumes::SetSound(value); });
    }
    const std::string current = CurrentControlName();
    for (const engine::Ref<engine::Toggle>& ref : controlToggles) {
        engine::Toggle* toggle = ref.get();
        if (toggle == nullptr) {
            // An unassigned entry is skipped, and the remaining toggles are still connected.
            continue;
        }
        // The listener holds a Ref instead of the raw pointer, so it can tell when the toggle no
        // longer exists and return.
        const engine::Ref<engine::Toggle> self(ref);
        toggle->onValueChanged.AddListener([self](bool on) {
            const engine::Toggle* changed = self.get();
            // Only the toggle that goes on picks a type. When the choice moves from Touch to Tilt,
            // a notification from Touch going off is ignored here and Tilt stores 2.
            if (!on || changed == nullptr) {
                return;
            }
            const int type = ControlTypeOf(changed->gameObject().name());
            if (type < 0) {
                engine::Log::Warning("Control toggle " + changed->gameObject().name() +
                                     " names no control type");
                return;
            }
            UserInfo::Instance().SetControlType(type);
        });
        if (toggle->gameObject().name() == current) {
            // Done after the listener is attached and, unlike the sliders, without the silent
            // setter. A notification from this call would store the type that is already shown.
            toggle->SetIsOn(true);
        }
    }
}

void SettingsPopup::OnEnable() {
    ZebController::OnEnable();
    // The camera controller is optional, so the popup can also open where there is none.
    if (FreelookCamController* freeLook = FreelookCamController::Instance()) {
        freeLook->ToggleInputProvider(false);
    }
    Mrec(true);
}

void SettingsPopup::OnDisable() {
    ZebController::OnDisable();
    Mrec(false);
}

void SettingsPopup::OnClose() {
    UISounds::PlaySound("hide_popup");
    // Saved before navigation is asked to close the popup, and outside that check, so the volumes
    // are written even when no scene manager is present. The result is not used: a failed save
    // does not keep the popup open.
    SettingsVolumes::Save();
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->ClosePopUp(ScenePath::SettingsPopup);
    }
}

// Passes each stored reference through the remap table, after the base class has done its own. A
// new Ref member needs a line here too, or it keeps pointing at its old target.
void SettingsPopup::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    version = remap.Remap(version);
    music = remap.Remap(music);
    sound = remap.Remap(sound);
    for (auto& toggle : controlToggles) {
        toggle = remap.Remap(toggle);
    }
}

namespace {

engine::Slider& VolumeSlider(engine::GameObject& parent, const std::string& name,
                             const std::string& caption, float top) {
    ScreenLayout::Label(parent, name + "Label", caption, {0.05f, top - 0.12f}, {0.35f, top}, 26,
                        engine::TextAnchor::MiddleLeft);
    engine::RectTransform& track =
        ScreenLayout::Panel(parent, name, {0.38f, top - 0.1f}, {0.95f, top - 0.02f},
                            engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
    engine::RectTransform& area =
        ScreenLayout::Area(track.gameObject(), "Fill Area", {0.0f, 0.0f}, {1.0f, 1.0f});
    engine::RectTransform& fill = ScreenLayout::Panel(area.gameObject(), "Fill", {0.0f, 0.0f},
                                                      {1.0f, 1.0f}, ScreenLayout::kAccentColor);
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    slider.SetFillRect(&fill);
    // The range matches the linear volumes that SettingsVolumes returns and accepts. It is set
    // here, before Awake puts the saved value on the slider.
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(1.0f);
    return slider;
}

}  // namespace

void SettingsPopup::BuildScene() {
    const ScreenLayout::Screen screen = ScreenLayout::MakeScreen(ScenePath::SettingsPopup);
    // Kept inactive while the popup is still without its widgets, because Awake reads the
    // references that are filled in below.
    screen.root->SetActive(false);
    auto& popup =
        engine::GameObject::CreateChild(*screen.root, "Controller").AddComponent<SettingsPopup>();
    // The close button captures this reference, not the popup itself, so a click after the popup
    // is gone finds null and does nothing.
    const engine::Ref<SettingsPopup> self(popup);
    engine::GameObject& panel =
        ScreenLayout::Panel(*screen.canvas, "Panel", {0.25f, 0.15f}, {0.75f, 0.88f}).gameObject();
    ScreenLayout::Label(panel, "Title", "SETTINGS", {0.0f, 0.86f}, {1.0f, 0.98f}, 38)
        .SetFontStyle(engine::FontStyle::Bold);
    // The text starts empty; Awake fills in the version.
    popup.version = ScreenLayout::Label(panel, "Version", "", {0.05f, 0.02f}, {0.5f, 0.1f}, 18,
                                        engine::TextAnchor::MiddleLeft);
    popup.music = VolumeSlider(panel, "Music", "MUSIC", 0.82f);
    popup.sound = VolumeSlider(panel, "Sound", "SOUND", 0.66f);

    ScreenLayout::Label(panel, "ControlsLabel", "CONTROLS", {0.05f, 0.4f}, {0.95f, 0.5f}, 26);
    engine::GameObject& controls =
        ScreenLayout::Area(panel, "Controls", {0.05f, 0.22f}, {0.95f, 0.4f}).gameObject();
    auto& group = controls.AddComponent<engine::ToggleGroup>();
    for (int type = 0; type < 3; ++type) {
        // Each column is 0.31 wide and starts 0.34 after the one before, which gives 0 to 0.31,
        // 0.34 to 0.65 and 0.68 to 0.99 with gaps of 0.03.
        const float left = 0.34f * static_cast<float>(type);
        engine::RectTransform& rect =
            ScreenLayout::Panel(controls, kControlNames[type], {left, 0.0f}, {left + 0.31f, 1.0f},
                                ScreenLayout::kButtonColor);
        engine::RectTransform& mark =
            ScreenLayout::Panel(rect.gameObject(), "Checkmark", {0.0f, 0.0f}, {1.0f, 0.12f},
                                ScreenLayout::kAccentColor);
        ScreenLayout::Label(rect.gameObject(), "Label", kControlNames[type], {0.0f, 0.12f},
                            {1.0f, 1.0f}, 24);
        auto& toggle = rect.gameObject().AddComponent<engine::Toggle>();
        toggle.SetTargetGraphic(rect.gameObject().GetComponent<engine::Image>());
        toggle.SetGraphic(mark.gameObject().GetComponent<engine::Image>());
        // All three toggles share one group, which makes them alternatives to each other.
        toggle.SetGroup(&group);
        popup.controlToggles.push_back(toggle);
    }
    ScreenLayout::Button(panel, "BtnClose", "CLOSE", {0.6f, 0.02f}, {0.95f, 0.14f})
        .onClick.AddListener([self] {
            if (SettingsPopup* target = self.get()) {
                target->OnClose();
            }
        });
    // Activated last, once the sliders, the toggles and the close button are in place.
    screen.root->SetActive(true);
}

void SettingsPopup::RegisterScene() {
    engine::SceneManager::RegisterScene(ScenePath::SettingsPopup,
                                        [](engine::Scene&) { BuildScene(); });
}
