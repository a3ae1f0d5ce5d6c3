#pragma once
// The race camera's views: each perspective names a virtual-camera template and the vehicle
// sound it wants (volume, low-pass cut-off); the camera manager makes the run-time camera.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace VOXA {

struct CameraPerspective : DataAsset {
    std::string perspectiveName;
    PrefabReference virtualCamera;
    float volume = 0.8f;
    float lowPassFrequency = 5000.0f;
    bool reverseCameraOnLookBack = false;
    bool reverseCameraOnUI = false;
    // The virtual camera made from the template at run time.
    engine::Ref<engine::GameObject> runtimeCamera;
};

struct CameraSettings : DataAsset {
    std::vector<std::shared_ptr<CameraPerspective>> perspectives;
    bool cycleToRouteCameras = false;
};

void ReadFrom(const engine::Json& json, CameraPerspective& perspective);
void ReadFrom(const engine::Json& json, CameraSettings& settings);

}  // namespace VOXA
