#pragma once
// A root that reports its load and then removes itself and its registration: the empty scene
// the manager loads on every main-screen switch, so that nothing of it stays.
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"

class ZebRootAutoDestroy : public ZebRoot {
public:
    void Awake() override;
};
