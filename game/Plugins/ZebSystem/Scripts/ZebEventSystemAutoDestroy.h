#pragma once
// The input event system a screen scene may bring: the newest one replaces the previous one,
// so exactly one routes input whichever scenes are loaded; it survives scene loads.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

class ZebEventSystemAutoDestroy : public engine::EventSystem {
public:
    static inline engine::Ref<ZebEventSystemAutoDestroy> instance;

    void Awake() override;
};
