/*
 * Stacks borders, icon and locks as children of one square button and returns references to them,
 * leaving it to TileMarks::Draw to choose which are visible.
 */
#include "game/Scenes/CustomizeScene/TileMarks.h"

#include "engine/ui/LayoutElement.h"
#include "game/Scenes/CustomizeScene/GearLayout.h"
#include "game/Scripts/Common/UIButton.h"

TileMarks BuildTileTemplate(engine::GameObject& root, float size) {
    using namespace GearLayout;
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({size, size});
    auto& face = root.AddComponent<engine::Image>();
    face.SetColor(engine::Color{0.1f, 0.13f, 0.2f, 0.95f});
    auto& button = root.AddComponent<UIButton>();
    // The face is the one part that takes touches; the boxes above it let them through to the
    // button.
    button.SetTargetGraphic(&face);
    TileMarks marks;
    marks.normalBorderGO = Box(root, "NormalBorder", {0.0f, 0.0f}, {1.0f, 1.0f},
                               engine::Color{0.35f, 0.4f, 0.5f, 0.6f})
                               .gameObject();
    marks.selectedBorderGO =
        Box(root, "SelectedBorder", {0.0f, 0.0f}, {1.0f, 1.0f}, kGold).gameObject();
    // The icon is inset by 0.06 on each side, so a border shows around it as a rim: 9 units on a
    // tile of 150.
    marks.icon =
        Box(root, "Icon", {0.06f, 0.06f}, {0.94f, 0.94f}, engine::Color{0.75f, 0.78f, 0.85f, 1.0f})
            .gameObject()
            .GetComponent<engine::Image>();
    const engine::Color lockColor{0.0f, 0.0f, 0.0f, 0.55f};
    marks.normalLockedGO =
        Box(root, "NormalLocked", {0.06f, 0.06f}, {0.94f, 0.94f}, lockColor).gameObject();
    marks.selectedLockedGO =
        Box(root, "SelectedLocked", {0.06f, 0.06f}, {0.94f, 0.94f}, lockColor).gameObject();
    // Both locks need the caption, because Draw shows at most one of them at a time.
    for (engine::GameObject* lock : {marks.normalLockedGO.get(), marks.selectedLockedGO.get()}) {
        Label(*lock, "Lock", {0.0f, 0.0f}, {1.0f, 1.0f}, 26, engine::TextAnchor::MiddleCenter,
              "LOCKED");
    }
    return marks;
}
