#pragma once
// Sizes its own rectangle to what its layout elements ask for (the minimum or the preferred
// size) on each axis it fits: a list's content growing with its rows, a label with its text.
// Runs before the layout groups in the UI system's layout step.
#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& other) = default;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis) override;
    bool isSelfController() const override { return true; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
