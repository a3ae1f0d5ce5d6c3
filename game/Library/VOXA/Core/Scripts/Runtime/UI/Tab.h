#pragma once
// One page of a kit tab strip. Pages stay active objects; opening and closing only change the
// page's group alpha (closed pages take no input).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIEvent.h"

namespace VOXA {

class Tab : public engine::Behaviour {
public:
    // Selected when the page opens.
    engine::Ref<engine::GameObject> startSelectable;
    engine::UIEvent<> onOpen;
    engine::UIEvent<> onClose;

    void Awake() override;
    void Open();
    void Close();
    bool IsOpen() const;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Ref<engine::CanvasGroup> _group;
};

}  // namespace VOXA
