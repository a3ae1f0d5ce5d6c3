#pragma once
// One entry of the kit's track, vehicle, colour and livery lists: a caption, a picture (or a
// tint), a lock shown for locked items, and what highlighting and clicking it do.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UISelectionHandler.h"

namespace VOXA {

class SelectionItemEntry : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> locked;
    engine::Ref<UISelectionHandler> selectHandler;

    void Setup(const std::string& caption, const std::string& picture, const engine::Color& color,
               bool isLocked, std::function<void()> onSelect, std::function<void()> onClick);
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
