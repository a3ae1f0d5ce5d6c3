#pragma once
// The icon and the four marks of a garage list tile: a selected or a normal border, and a lock
// on each for a row the player does not own yet.
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

struct TileMarks {
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> selectedBorderGO;
    engine::Ref<engine::GameObject> selectedLockedGO;
    engine::Ref<engine::GameObject> normalBorderGO;
    engine::Ref<engine::GameObject> normalLockedGO;

    void Draw(bool onView, bool owned) const {
        Show(selectedBorderGO, onView);
        Show(normalBorderGO, !onView);
        Show(selectedLockedGO, !owned && onView);
        Show(normalLockedGO, !owned && !onView);
    }
    void Remap(const engine::ObjectRemap& remap) {
        icon = remap.Remap(icon);
        selectedBorderGO = remap.Remap(selectedBorderGO);
        selectedLockedGO = remap.Remap(selectedLockedGO);
        normalBorderGO = remap.Remap(normalBorderGO);
        normalLockedGO = remap.Remap(normalLockedGO);
    }

private:
    static void Show(const engine::Ref<engine::GameObject>& mark, bool shown) {
        if (engine::GameObject* object = mark.get()) {
            object->SetActive(shown);
        }
    }
};

// Builds a tile template of `size` pixels under `root`: face, icon, the four marks and a button
// whose click calls the tile's OnSelectItem.
TileMarks BuildTileTemplate(engine::GameObject& root, float size);
