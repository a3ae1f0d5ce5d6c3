#pragma once
// The garage stage: the persistent 3D showroom behind the menu screens, made from the resource
// "prefab/GarageManager" by the home and upgrade screens when they gain the focus and removed by
// the race host screen (Reset). It shows the profile's selected bike, respawning it whenever
// "UpdateSelectedBike" names another one; the bike dresses itself, the screens pick the camera
// (GarageCamController) and what is shown (GarageAnimController).
#include "engine/core/Object.h"
#include "game/Scenes/GarageManager/GarageVehicleSpawner.h"
#include "game/Scripts/Singleton/PersistentSingleton.h"

class GarageManager final : public GameSDK::Singleton::PersistentSingleton<GarageManager> {
public:
    static constexpr const char* kResourcePath = "prefab/GarageManager";
    // Detail levels reach further on the stage, where the bike is seen close up.
    static constexpr float kLodBias = 2.0f;
    static constexpr float kFadeOutSeconds = 1.0f;

    // Makes the stage from its resource, unparented; nothing when the resource is missing.
    static void Init();
    // Forgets the stage and destroys its object.
    void Reset() override;

    int selected() const { return _selected; }
    GarageVehicleSpawner* vehicleSpawner() const { return _vehicleSpawner.get(); }

    void UpdateVehicle(int vehicleID);
    void OnUpdateSelectedBike();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    int _selected = 0;
    engine::Ref<GarageVehicleSpawner> _vehicleSpawner;
    bool subscribed_ = false;
};
