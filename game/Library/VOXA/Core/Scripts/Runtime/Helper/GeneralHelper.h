#pragma once
// The kit's shared small operations: racer queries, switches that hand a vehicle to the player
// or change its handling, physics switches, the run-time parent object "[VOXA] Runtime Objects"
// that every object the kit makes at run time hangs under, timers, levels from XP, screen
// resolutions, selector index clamping and wrapping, profiles and the save folders, and a
// vehicle's paint and livery (through every MeshColorizer and MeshLivery it carries).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/VehicleEnums.h"

namespace VOXA {
class VOXAEntity;
class Competitor;
class Timer;
struct LiveryList;
struct ProfileDefinition;
}  // namespace VOXA

namespace VOXA::Helpers {

class GeneralHelper {
public:
    static constexpr const char* kDynamicParentName = "[VOXA] Runtime Objects";

    // The entity the race camera follows; none without a race camera.
    static VOXAEntity* GetFocusedEntity();
    // The entity set's entry; none out of range or without a set.
    static VOXAEntity* GetEntity(int index);
    // -1 when the object is no registered entity.
    static int GetEntityIndex(const engine::GameObject& object);

    // Metres a is ahead of b (negative behind); 0 when either is missing.
    static float GetDistanceGapBetween(const Competitor* a, const Competitor* b);
    // The distance gap over b's speed in km/h; 0 when either is missing or b is nearly stopped
    // (under 1 km/h).
    static float GetTimeGapBetween(const Competitor* a, const Competitor* b);
    // Whole laps between the two, either way round; 0 when a's race has no lap length.
    static int GetLapsAhead(const Competitor* a, const Competitor* b);

    static void SetTransmission(engine::GameObject& object, TransmissionType type);
    static void SetHandlingMode(engine::GameObject& object, VehicleHandlingMode mode);
    // Binds or unbinds the player's vehicle input; nothing without it.
    static void TogglePlayerInput(engine::GameObject& object, bool enable);
    // Gives or withdraws control through the object's IInput; nothing without one.
    static void ToggleInputControl(engine::GameObject& object, bool enable);
    // Kinematic when disabled, dynamic when enabled.
    static void TogglePhysics(engine::GameObject& object, bool enable);
    // Speed in km/h along the body's forward direction.
    static void SetBodySpeed(engine::GameObject& object, float speed);

    // The highest level whose XP (the player XP curve, truncated) is below `xp`; 1 at least.
    static int GetLevelFromXP(int xp);

    // Made on first use (and again after its scene went), last among the scene's roots.
    static engine::Transform& GetDynamicParent();
    // A stopped timer on a new object under the run-time parent; empty handlers are skipped.
    static Timer& CreateTimer(float startValue, bool countdown, bool autoReset,
                              std::function<void()> onElapsed, std::function<void()> onStart,
                              std::function<void()> onStop, std::function<void()> onRestart,
                              std::string name, bool fixedUpdate);

    // The offered resolutions as width and height (refresh rate 0), duplicates removed in order,
    // at least minHeight high.
    static std::vector<engine::Resolution> GetResolutionsList(int minHeight);
    // The current resolution's index in GetResolutionsList(720); -1 when absent.
    static int GetCurrentResolutionIndex();

    // Without loop: clamped to minLength..maxLength (maxLength included). With loop: wrapped
    // into minLength..maxLength-1 (maxLength wraps to minLength); an empty span gives minLength.
    static int ValidateIndex(int index, int minLength, int maxLength, bool loop);

    // First piece of the name before a space is the first name, the second the last name.
    static std::shared_ptr<ProfileDefinition> CreateProfileDefinition(std::string_view name);
    static bool IsMobilePlatform();

    // Under the persistent data folder; each is created when missing.
    static std::filesystem::path GetSaveDataDirectory();
    static std::filesystem::path GetProfilesDirectory();
    static std::filesystem::path GetReplayDirectory();

    // One wait per distinct number of seconds, made on first request and handed out again on
    // every later one: scaled time, and real time.
    static const engine::WaitSeconds& GetCachedWaitForSeconds(float seconds);
    static const engine::WaitRealSeconds& GetCachedWaitForSecondsRealtime(float seconds);

    // ---- Paint and liveries (over the object and its children, hidden parts included) ----
    // Paints paint slot colIndex with col.
    static void SetColor(engine::GameObject& object, const engine::Color& col, int colIndex);
    // Paints the vehicle colour list's entry col (clamped to the list) on paint slot 0, whatever
    // colIndex says; nothing without a list.
    static void SetColor(engine::GameObject& object, int col, int colIndex);
    // A random entry of the vehicle colour list; opaque white without a list.
    static engine::Color GetRandomVehicleColor();
    // The paint of the first colouriser of that slot; opaque black without one.
    static engine::Color GetColor(const engine::GameObject& object, int colIndex);
    // The first colour list entry matching GetColor (as RGBA hex text); 0 when none does.
    static int GetVehicleColorIndex(const engine::GameObject& object, int colIndex);
    // The livery texture by resource path, on every livery mesh.
    static void SetLivery(engine::GameObject& object, const std::string& texture);
    // The entry `index` of the vehicle's livery list (clamped); nothing without a list.
    static void SetLivery(engine::GameObject& object, int index);
    static void SetRandomLivery(engine::GameObject& object);
    // The livery list of the first livery mesh; none without one.
    static std::shared_ptr<const LiveryList> GetVehicleLiveries(const engine::GameObject& object);
    // The first livery mesh's current index; 0 without one.
    static int GetLiveryIndex(const engine::GameObject& object);
    static bool CanApplyColor(const engine::GameObject& object);
    static bool CanApplyLivery(const engine::GameObject& object);
};

}  // namespace VOXA::Helpers
