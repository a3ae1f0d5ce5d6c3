/*
 * Show only chooses the target height and which of the two buttons is visible; Update does the
 * moving. Start is the exception, since it sets the height directly so that the panel does not
 * slide when the scene begins. The saved state is written only by the clicks, never by Show, so
 * the closing done in Start cannot overwrite it.
 */
#include "game/Library/Torvel/Scripts/UI/MobileButtonsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Library/Torvel/Scripts/Utils/TransformExtensions.h"

namespace Mek {

bool MobileButtonsPanel::ButtonsPanelIsOpen() {
    // With nothing stored yet the panel counts as closed.
    return engine::PlayerPrefs::GetInt(OpenKey, 0) == 1;
}

void MobileButtonsPanel::SetButtonsPanelIsOpen(bool open) {
    engine::PlayerPrefs::SetInt(OpenKey, open ? 1 : 0);
}

void MobileButtonsPanel::Show(bool open) {
    TargetY = open ? OpenY : CloseY;
    if (OpenButton) {
        OpenButton->gameObject().SetActive(!open);
    }
    if (CloseButton) {
        CloseButton->gameObject().SetActive(open);
    }
}

void MobileButtonsPanel::Start() {
    RectTR.Reset(GetComponent<engine::RectTransform>());
    Show(false);
    if (RectTR) {
        TransformExtensions::SetAnchoredY(*RectTR, CloseY);
    }
    if (OpenButton) {
        OpenButton->onClick.AddListener([this] {
            Show(true);
            SetButtonsPanelIsOpen(true);
        });
    }
    if (CloseButton) {
        CloseButton->onClick.AddListener([this] {
            Show(false);
            SetButtonsPanelIsOpen(false);
        });
    }
    if (ButtonsPanelIsOpen()) {
        Show(true);
        if (RectTR) {
            TransformExtensions::SetAnchoredY(*RectTR, OpenY);
        }
    }
}

void MobileButtonsPanel::Update() {
    if (!RectTR) {
        return;
    }
    const float y = RectTR->anchoredPosition().y;
    // The exact comparison works because MoveTowards stops on the target itself. From 150 to -200
    // at 1000 units a second the slide takes 0.35 s.
    if (y != TargetY) {
        TransformExtensions::SetAnchoredY(
            *RectTR,
            engine::Mathf::MoveTowards(y, TargetY, OpenCloseSpeed * engine::Time::deltaTime()));
    }
}

void MobileButtonsPanel::RemapReferences(const engine::ObjectRemap& remap) {
    OpenButton = remap.Remap(OpenButton);
    CloseButton = remap.Remap(CloseButton);
    RectTR = remap.Remap(RectTR);
}

}  // namespace Mek
