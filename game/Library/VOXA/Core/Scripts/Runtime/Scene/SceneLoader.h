#pragma once
// A scene that only forwards to another: when it starts it asks the scene load manager for its
// scene.
#include "engine/core/Behaviour.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneReference.h"

namespace VOXA {

class SceneLoader : public engine::Behaviour {
public:
    SceneReference scene;

    void Start() override;
};

}  // namespace VOXA
