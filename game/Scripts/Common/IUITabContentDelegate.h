#pragma once
// Marks the root component of a tab's content view, so that a screen hearing a tab change can
// tell which view is shown.

namespace GameSDK::UI {

class IUITabContentDelegate {
public:
    virtual ~IUITabContentDelegate() = default;
};

}  // namespace GameSDK::UI
