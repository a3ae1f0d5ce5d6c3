#pragma once
// A running engine with a 1280 x 720 screen and helpers that build UI objects in one line:
// a screen canvas (scaled against 1280 x 720), rectangles under a parent, and an event system.
// For the UI tests and for tests of screens built on the UI.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace testing_support {

struct RectSpec {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0.0f, 0.0f};
    engine::Vector2 size{100.0f, 100.0f};
};

class UiWorld : public ::testing::Test {
protected:
    UiWorld() { engine::Screen::ResetToDefaults(); }
    ~UiWorld() override { engine::Screen::ResetToDefaults(); }

    // A root overlay canvas with a scaler; its object is named as given.
    engine::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& canvas = object.AddComponent<engine::Canvas>();
        object.AddComponent<engine::CanvasScaler>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }

    // A child rectangle of parent (keeping the anchored position, as UI builders do).
    engine::RectTransform& MakeRect(const std::string& name, engine::Component& parent,
                                    const RectSpec& spec = {}) {
        return MakeRect(name, parent.gameObject(), spec);
    }
    engine::RectTransform& MakeRect(const std::string& name, engine::GameObject& parent,
                                    const RectSpec& spec = {}) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetParent(&parent.transform(), false);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors(spec.anchorMin, spec.anchorMax);
        rect.SetPivot(spec.pivot);
        rect.SetSizeDelta(spec.size);
        rect.SetAnchoredPosition(spec.position);
        return rect;
    }

    // A rectangle filling its parent.
    engine::RectTransform& MakeFill(const std::string& name, engine::Component& parent) {
        RectSpec spec;
        spec.anchorMin = {0.0f, 0.0f};
        spec.anchorMax = {1.0f, 1.0f};
        spec.size = {0.0f, 0.0f};
        return MakeRect(name, parent, spec);
    }

    engine::EventSystem& MakeEventSystem() {
        return engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    }

    TestWorld world;
};

}  // namespace testing_support
