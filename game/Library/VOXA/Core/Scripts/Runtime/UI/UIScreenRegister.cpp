/*
 * Registers the screens below its object at Awake, inactive ones included, because UIScreen
 * registers itself only from OnEnable. Without a manager it does nothing.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenRegister.h"

#include "engine/core/GameObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"

namespace VOXA {

void UIScreenRegister::Awake() {
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) {
        return;
    }
    for (UIScreen* screen : gameObject().GetComponentsInChildren<UIScreen>(true)) {
        manager->RegisterScreen(*screen);
    }
}

}  // namespace VOXA
