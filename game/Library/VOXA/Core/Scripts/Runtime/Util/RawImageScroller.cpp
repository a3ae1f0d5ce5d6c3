/*
 * Adds up an offset each frame and writes it to the image found in Awake.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/RawImageScroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"

namespace VOXA {

void RawImageScroller::Awake() {
    _image = gameObject().GetComponent<engine::RawImage>();
}

void RawImageScroller::Update() {
    _xVal += _xSpeed * engine::Time::deltaTime();
    _yVal += _ySpeed * engine::Time::deltaTime();
    if (engine::RawImage* image = _image.get()) {
        // Width and height are carried over to keep the tiling; x and y are replaced, so scrolling
        // starts from 0.
        const engine::Rect& rect = image->uvRect();
        image->SetUvRect({_xVal, _yVal, rect.width, rect.height});
    }
}

}  // namespace VOXA
