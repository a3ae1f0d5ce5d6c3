/*
 * Answers size queries by asking the layout elements on the rectangle's object and reducing their
 * answers to one number. Property holds the selection rule; the three public functions differ only
 * in the getter they pass, and the preferred size is also raised to the minimum.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine::LayoutUtility {
namespace {

template <class Read>
float Property(const RectTransform& rect, Read read, float none) {
    int bestPriority = std::numeric_limits<int>::min();
    float best = none;
    bool found = false;
    for (const ILayoutElement* element : rect.gameObject().GetComponents<ILayoutElement>()) {
        // An element that is not a Component has no enabled state to check and takes part as it
        // is.
        const auto* component = dynamic_cast<const Component*>(element);
        if (component && !component->enabled()) {
            continue;
        }
        const float value = read(*element);
        if (value < 0.0f) {
            continue;
        }
        const int priority = element->layoutPriority();
        // found lets the first opinion in whatever its priority. Values 50 and 80 at priority 0
        // and -1 at priority 1 give 80, as the negative one is skipped before its priority counts.
        if (!found || priority > bestPriority) {
            bestPriority = priority;
            best = value;
            found = true;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        axis == 0 ? Property(
                        rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                  : Property(
                        rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // The two sizes may come from different elements, so a minimum of 120 can meet a preferred 80;
    // the result is then 120.
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine::LayoutUtility
