#pragma once
// The HUD's progress strip: one marker per real racer, placed along the bar by the racer's race
// percentage (0 % at the bar's start, 100 % and beyond at its end), the focused racer's marker
// in its own colour and drawn above the others.
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace VOXA {

class VOXAEntity;

enum class DirectionAxis { Vertical = 0, Horizontal = 1 };

class RaceProgressBar : public engine::Behaviour {
public:
    DirectionAxis axis = DirectionAxis::Horizontal;
    engine::Ref<engine::RectTransform> bar;
    // The template of one marker (an image).
    PrefabReference marker;
    engine::Vector2 markerOffset{0.0f, 0.0f};
    engine::Color playerColor{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Color opponentColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The marker's local position for a race percentage on a bar of this size.
    static engine::Vector2 MarkerPosition(float racePercentage, DirectionAxis axis,
                                          const engine::Vector2& size,
                                          const engine::Vector2& offset);
    engine::Image* MarkerOf(const VOXAEntity& entity) const;

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void AddMarker(VOXAEntity& entity);
    void OnEntityAdded(VOXAEntity& entity) { AddMarker(entity); }
    void OnEntityRemoved(VOXAEntity& entity);

    std::vector<std::pair<engine::Ref<VOXAEntity>, engine::Ref<engine::Image>>> _markers;
    engine::Vector2 _size{0.0f, 0.0f};
};

}  // namespace VOXA
