#pragma once
// One entry of the kit's race event list: a prepared race session with its picture, name,
// description, the best place the player took in it (and its trophy), locked while the event
// is locked. Choosing an unlocked event, behind a yes/no window when asked, hands it and its
// track to the run's selection and starts it.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowProperties.h"

namespace VOXA {

struct RaceSession;

class RaceEventEntry : public engine::Behaviour {
public:
    std::shared_ptr<RaceSession> raceEvent;
    engine::Ref<engine::Image> photo;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> bestPositionText;
    engine::Ref<engine::Image> trophy;
    engine::Ref<engine::GameObject> locked;
    ModalWindowProperties modalProperties;
    bool showModalWindow = false;

    void Start() override;
    void Setup(std::shared_ptr<RaceSession> event);
    void Refresh();
    void Select();
    void Load();
    const std::shared_ptr<RaceSession>& Event() const { return _event; }
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    std::shared_ptr<RaceSession> _event;
    bool _bound = false;
};

}  // namespace VOXA
