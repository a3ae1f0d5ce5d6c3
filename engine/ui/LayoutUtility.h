#pragma once
// What an object's layout elements say, combined: of the enabled elements on the object, the
// highest priority with an opinion (a value of 0 or more) wins, ties taking the largest; with no
// opinion the size is 0. The preferred size is never below the minimum. Axis 0 is horizontal.
namespace engine {

class RectTransform;

namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);

inline float GetMinWidth(const RectTransform& rect) {
    return GetMinSize(rect, 0);
}
inline float GetMinHeight(const RectTransform& rect) {
    return GetMinSize(rect, 1);
}
inline float GetPreferredWidth(const RectTransform& rect) {
    return GetPreferredSize(rect, 0);
}
inline float GetPreferredHeight(const RectTransform& rect) {
    return GetPreferredSize(rect, 1);
}

}  // namespace LayoutUtility
}  // namespace engine
