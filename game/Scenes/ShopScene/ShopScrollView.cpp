/*
 * Moves the scroll rect found on its own object to horizontal position 0 whenever it is enabled,
 * and does nothing when the object has none.
 */
#include "game/Scenes/ShopScene/ShopScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"

void ShopScrollView::Awake() {
    scrollRect = gameObject().GetComponent<engine::ScrollRect>();
}

void ShopScrollView::OnEnable() {
    if (_firstLoad && scrollRect) {
        scrollRect->SetHorizontalNormalizedPosition(0.0f);
    }
}

void ShopScrollView::RemapReferences(const engine::ObjectRemap& remap) {
    engine::Behaviour::RemapReferences(remap);
    scrollRect = remap.Remap(scrollRect);
}
