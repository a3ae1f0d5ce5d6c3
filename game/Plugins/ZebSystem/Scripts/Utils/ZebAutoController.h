#pragma once
// A set-up helper for building a scene by hand: CreateRoot finds the top-most parent of its
// object, gives it a ZebRoot when it has none and keeps that root. Its wake step does nothing
// in the built game, so a scene that forgot a root still gets none at run time.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"

class ZebAutoController : public engine::Behaviour {
public:
    engine::Ref<ZebRoot> Root;

    // Only while the game is not running, and only when no root is set yet.
    void CreateRoot(bool gameRunning = false);
};

// Marks the object that carries a scene's manager when a scene is set up by hand; no run-time
// behaviour.
class ZebAutoSceneManager : public engine::Behaviour {};

// Marks a scene whose UI camera the set-up adds by hand; no run-time behaviour.
class ZebAutoAddUICamera : public engine::Behaviour {};
