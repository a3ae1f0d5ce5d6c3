/*
 * Finds the graphics under a screen point by walking the trees of the active root canvases.
 * RaycastUI puts those canvases in hierarchy order and passes each to one Collector, whose Visit
 * numbers graphics and canvases as it meets them and keeps the graphics that pass Hits. Results
 * then sorts what was kept, front-most first. The walk order matters, because those numbers decide
 * between canvases of equal sorting order and between graphics of one canvas.
 */
#include "engine/ui/UIRaycast.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IRaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// One canvas that sorts on its own: a root, or a nested one that overrides sorting. sequence is
// its place in the walk and breaks ties in order. Other nested canvases share the group they are
// in.
struct SortingGroup {
    Canvas* canvas;
    int order;
    int sequence;
    bool hittable;
};

struct Candidate {
    Graphic* graphic;
    int group;
    int depth;
};

// Starts at the object itself, so a filter beside the graphic counts as well as those above it.
// Disabled filters are ignored, and the first active one that refuses the point settles the
// answer.
bool FiltersPass(const GameObject& object, const Vector2& point) {
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        for (const IRaycastFilter* filter : at->gameObject().GetComponents<IRaycastFilter>()) {
            const auto* component = dynamic_cast<const Component*>(filter);
            if (component && component->isActiveAndEnabled() &&
                !filter->IsRaycastLocationValid(point)) {
                return false;
            }
        }
    }
    return true;
}

class Collector {
public:
    explicit Collector(const Vector2& point) : point_(point) {}

    // An inactive object cuts off its whole subtree. group is an index into groups_, not a
    // pointer, because the vector grows during the recursion; -1 means that no canvas has been met
    // yet.
    void Visit(GameObject& object, int group) {
        if (!object.activeSelf()) {
            return;
        }
        if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled()) {
            if (group < 0 || canvas->overrideSorting()) {
                // A nested canvas takes hittable from the group around it, so only the outermost
                // canvas decides whether the tree is in screen space.
                const bool hittable = group < 0 ? canvas->isScreenSpace() : groups_[group].hittable;
                groups_.push_back(
                    {canvas, canvas->sortingOrder(), static_cast<int>(groups_.size()), hittable});
                group = static_cast<int>(groups_.size()) - 1;
            }
        }
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            // Graphics that are not hit are numbered too, so depth is the place in the whole walk,
            // not among the hits.
            const int depth = drawn_++;
            if (group >= 0 && groups_[group].hittable && Hits(*graphic)) {
                candidates_.push_back({graphic, group, depth});
            }
        }
        const Transform& transform = object.transform();
        for (int i = 0; i < transform.childCount(); ++i) {
            Visit(transform.GetChild(i).gameObject(), group);
        }
    }

    // The group is compared before the depth, so a nested canvas with its own group lies in front
    // of its parent at equal order: a graphic in sequence 1 at depth 4 comes before one in
    // sequence 0 at depth 5. index is the final place in this list, 0 being the front.
    std::vector<RaycastResult> Results() {
        std::stable_sort(candidates_.begin(), candidates_.end(),
                         [this](const Candidate& a, const Candidate& b) {
                             const SortingGroup& ga = groups_[a.group];
                             const SortingGroup& gb = groups_[b.group];
                             if (ga.order != gb.order) {
                                 return ga.order > gb.order;
                             }
                             if (ga.sequence != gb.sequence) {
                                 return ga.sequence > gb.sequence;
                             }
                             return a.depth > b.depth;
                         });
        std::vector<RaycastResult> results;
        results.reserve(candidates_.size());
        for (const Candidate& candidate : candidates_) {
            RaycastResult result;
            result.gameObject = &candidate.graphic->gameObject();
            result.graphic = candidate.graphic;
            result.canvas = groups_[candidate.group].canvas;
            result.sortingOrder = groups_[candidate.group].order;
            result.depth = candidate.depth;
            result.index = static_cast<int>(results.size());
            result.screenPosition = point_;
            result.worldPosition = {point_.x, point_.y,
                                    candidate.graphic->transform().position().z};
            results.push_back(result);
        }
        return results;
    }

private:
    // The filter walk over the ancestors comes last, so it runs only for graphics that pass the
    // other tests.
    bool Hits(const Graphic& graphic) const {
        return graphic.isActiveAndEnabled() && graphic.raycastTarget() &&
               CanvasGroup::Combined(graphic.gameObject()).blocksRaycasts &&
               RectTransformUtility::RectangleContainsScreenPoint(graphic.rectTransform(),
                                                                  point_) &&
               FiltersPass(graphic.gameObject(), point_);
    }

    Vector2 point_;
    std::vector<SortingGroup> groups_;
    std::vector<Candidate> candidates_;
    int drawn_ = 0;
};

}  // namespace

std::vector<RaycastResult> RaycastUI(const Vector2& screenPoint) {
    Collector collector(screenPoint);
    UISystem* ui = UISystem::Find();
    if (!ui) {
        return collector.Results();
    }
    // Only the trees under root canvases can be hit; walk those in hierarchy order (scenes in
    // load order, then sibling order down to the canvas) instead of the whole world.
    std::unordered_map<const GameObject*, int> rootOrder;
    int roots = 0;
    Engine::Instance().ForEachRoot([&](GameObject& root) {
        rootOrder[&root] = roots++;
        return true;
    });
    std::vector<std::pair<std::vector<int>, Canvas*>> canvases;
    for (Component* component : ui->Registered(UISystem::Kind::Canvas)) {
        // The cast is unchecked, so only Canvas components may be registered under Kind::Canvas.
        auto* canvas = static_cast<Canvas*>(component);
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) {
            continue;
        }
        // The path is gathered from the canvas upward and then reversed, so that comparing vectors
        // gives hierarchy order. A canvas at sibling 0 under sibling 2 of root 1 gets {1, 2, 0},
        // which sorts after {1} and before {2}.
        std::vector<int> path;
        const Transform* at = &canvas->transform();
        for (; at->parent(); at = at->parent()) {
            path.push_back(at->GetSiblingIndex());
        }
        const auto found = rootOrder.find(&at->gameObject());
        // A root that ForEachRoot did not report sorts after all that it did.
        path.push_back(found == rootOrder.end() ? roots : found->second);
        std::reverse(path.begin(), path.end());
        canvases.emplace_back(std::move(path), canvas);
    }
    std::sort(canvases.begin(), canvases.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [path, canvas] : canvases) {
        collector.Visit(canvas->gameObject(), -1);
    }
    return collector.Results();
}

}  // namespace engine
