#pragma once
// The game's tuning numbers and the keys of its interface sounds (played through the racing
// kit's audio manager in the UI group).

struct Constants {
    // Squared change of the bike's velocity between two physics steps ((m/s)^2) that crashes it.
    static constexpr float MaxSqrGForceForCrash = 500.0f;
    static constexpr int SessionTimeLimit = 15;  // seconds of a knock-out race
    static constexpr float TimeLoading = 4.0f;   // seconds of the race host's loading bar
    static constexpr float CameraRatioRotate = 0.2f;
    static constexpr int DelayBeginnerBundlePopup = 600;  // seconds between two offers
    static constexpr int LevelTriggerRating = 3;
    static constexpr int IntervalTriggerRating = 10;
    static constexpr int SpeedLine = 50;  // km/h
    static constexpr int PositionWin = 3;

    static constexpr const char* ClaimRewardSound = "claim_reward";
    static constexpr const char* PowerUpSound = "power_up";
    static constexpr const char* SuitChangeSound = "suit_change";
    static constexpr const char* HelmetChangeSound = "helmet_change";
    static constexpr const char* BikeChangeSound = "bike_change";
    static constexpr const char* ShowPopupSound = "show_popup";
    static constexpr const char* HidePopupSound = "hide_popup";
    static constexpr const char* SwitchSceneSound = "switch_scene";
    static constexpr const char* SwitchScene2Sound = "switch_scene2";
    static constexpr const char* SwitchBackSound = "switch_back";
};

// Rider animator state names.
struct RiderAnim {
    static constexpr const char* Left = "Lean_Left";
    static constexpr const char* LeftRev = "Lean_Left_Rev";
    static constexpr const char* Right = "Lean_Right";
    static constexpr const char* RightRev = "Lean_Right_Rev";
    static constexpr const char* Ride = "Default_Pose";
    static constexpr const char* Reverse = "Reverse";
};

struct AssetPath {
    static constexpr const char* TemplateStage = "Prefabs/Maps/Template";
};

struct SpritePath {
    static constexpr const char* EqmOnHand = "Inventory/UI_Inventory_EmptySlot_Hand";
};

struct TutorialMaskShape {
    static constexpr const char* Square = "Inventory/Button_Gray";
};
