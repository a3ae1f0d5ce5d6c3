#pragma once
// Small builders for the menu scenes made in code: a screen canvas scaled against 1280 x 720,
// rectangles anchored inside a parent, labels, panels and buttons (the menus' UIButton with a
// caption). Each returns the component it made; the objects belong to the parent's scene.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class UIButton;

namespace MenuLayout {

struct Anchors {
    engine::Vector2 min{0.0f, 0.0f};
    engine::Vector2 max{1.0f, 1.0f};
};

// A screen-space canvas under parent, scaled against 1280 x 720 by height.
engine::Canvas& MakeCanvas(engine::GameObject& parent, const std::string& name, int sortingOrder);
// A rectangle filling the anchors' part of parent.
engine::RectTransform& MakeRect(engine::GameObject& parent, const std::string& name,
                                const Anchors& anchors);
engine::Image& MakePanel(engine::GameObject& parent, const std::string& name,
                         const Anchors& anchors, const engine::Color& color);
// A label that lets pointer presses through.
engine::Text& MakeLabel(engine::GameObject& parent, const std::string& name, const Anchors& anchors,
                        const std::string& text, int size);
// A button with a caption; onClick runs on every click.
UIButton& MakeButton(engine::GameObject& parent, const std::string& name, const Anchors& anchors,
                     const std::string& caption, std::function<void()> onClick);

}  // namespace MenuLayout
