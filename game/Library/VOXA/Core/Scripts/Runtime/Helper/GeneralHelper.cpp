/*
 * Static helpers that look up the object, component or settings they need on each call and mostly
 * do nothing, or return a neutral value, when it is missing. The racer queries work on two
 * competitors' travelled distances, and the switches go through the interfaces found on the object
 * passed in. State that outlives a call is limited to the run-time parent and the two tables of
 * cached waits, each held in a function's static variable. CreateTimer relies on GetDynamicParent,
 * and the profile and replay folders on GetSaveDataDirectory.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/BodyExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Timer.h"

namespace VOXA::Helpers {
namespace {

// Kept as a Ref, which tests false once its transform is gone; GetDynamicParent depends on that to
// know when to make a new one.
engine::Ref<engine::Transform>& DynamicParent() {
    static engine::Ref<engine::Transform> parent;
    return parent;
}

// Null without a core or without a set assigned in its general settings, so callers test the
// result before use.
EntityRuntimeSet* EntitySet() {
    const VOXACore* core = VOXACore::Instance();
    return core ? core->GeneralSettings().entitySet.get() : nullptr;
}

// Makes the folder before handing back its path, so that callers can write into it straight away.
std::filesystem::path Folder(const std::filesystem::path& folder) {
    engine::MakeDirectories(folder);
    return folder;
}

}  // namespace

VOXAEntity* GeneralHelper::GetFocusedEntity() {
    const CameraManager* camera = CameraManager::Instance();
    return camera ? camera->FocusedEntity() : nullptr;
}

VOXAEntity* GeneralHelper::GetEntity(int index) {
    EntityRuntimeSet* set = EntitySet();
    return set ? set->GetItem(index) : nullptr;
}

int GeneralHelper::GetEntityIndex(const engine::GameObject& object) {
    EntityRuntimeSet* set = EntitySet();
    return set ? set->GetIndexOf(object) : -1;
}

// With a at 1250 m and b at 1200 m the gap is 50; swapping the arguments gives -50.
float GeneralHelper::GetDistanceGapBetween(const Competitor* a, const Competitor* b) {
    if (a == nullptr || b == nullptr) {
        return 0.0f;
    }
    return a->DistanceTravelled - b->DistanceTravelled;
}

float GeneralHelper::GetTimeGapBetween(const Competitor* a, const Competitor* b) {
    if (a == nullptr || b == nullptr || b->Entity() == nullptr) {
        return 0.0f;
    }
    const float speed = b->Entity()->CurrentSpeed();
    // Keeps the division away from zero, where the gap would grow without bound. A negative speed
    // is below 1 as well and gives 0.
    if (speed < 1.0f) {
        return 0.0f;
    }
    return GetDistanceGapBetween(a, b) / std::abs(speed);
}

int GeneralHelper::GetLapsAhead(const Competitor* a, const Competitor* b) {
    if (a == nullptr || b == nullptr || a->TotalLaps <= 0) {
        return 0;
    }
    // The lap length is derived from a's race alone: 6000 m over 3 laps is 2000 m. A gap of 4500 m
    // is then 2.25 laps, cut to 2, and a gap of 1999 m is 0.
    const float lapLength = a->TotalRaceDistance() / static_cast<float>(a->TotalLaps);
    // Without a checkpoint route there is no lap to count in.
    if (!(lapLength > 0.0f)) {
        return 0;
    }
    return static_cast<int>(std::abs(GetDistanceGapBetween(a, b)) / lapLength);
}

// An object without an IVehicle is passed over silently, here and in SetHandlingMode.
void GeneralHelper::SetTransmission(engine::GameObject& object, TransmissionType type) {
    if (IVehicle* vehicle = object.GetComponent<IVehicle>()) {
        vehicle->SetTransmissionType(type);
    }
}

void GeneralHelper::SetHandlingMode(engine::GameObject& object, VehicleHandlingMode mode) {
    if (IVehicle* vehicle = object.GetComponent<IVehicle>()) {
        vehicle->SetHandlingMode(mode);
    }
}

// Goes through the one PlayerVehicleInput instance, whereas ToggleInputControl acts on the input
// component of the object itself.
void GeneralHelper::TogglePlayerInput(engine::GameObject& object, bool enable) {
    PlayerVehicleInput* input = PlayerVehicleInput::Instance();
    if (input == nullptr) {
        return;
    }
    if (enable) {
        input->Bind(object);
    } else {
        input->Unbind(object);
    }
}

void GeneralHelper::ToggleInputControl(engine::GameObject& object, bool enable) {
    IInput* input = object.GetComponent<IInput>();
    if (input == nullptr) {
        return;
    }
    if (enable) {
        input->EnableControl();
    } else {
        input->DisableControl();
    }
}

void GeneralHelper::TogglePhysics(engine::GameObject& object, bool enable) {
    if (IRigidbody* body = object.GetComponent<IRigidbody>()) {
        body->SetIsKinematic(!enable);
    }
}

void GeneralHelper::SetBodySpeed(engine::GameObject& object, float speed) {
    if (IRigidbody* body = object.GetComponent<IRigidbody>()) {
        Extensions::BodyExtensions::SetSpeed(*body, speed, SpeedUnit::KMH);
    }
}

// Reads the curve with the level as time and the XP as value. If levels 1, 2 and 3 stand at 0, 100
// and 300, then 250 XP gives level 2, and exactly 100 XP gives level 1 because the comparison is
// strict.
int GeneralHelper::GetLevelFromXP(int xp) {
    int level = 1;
    const VOXACore* core = VOXACore::Instance();
    const XPCurve* curve = core ? core->GeneralSettings().playerXPCurve.get() : nullptr;
    if (curve == nullptr || curve->curve.length() == 0) {
        return level;
    }
    // The largest key time sets how many levels are tried.
    float maxTime = 0.0f;
    for (const engine::Keyframe& key : curve->curve.keys()) {
        maxTime = std::max(maxTime, key.time);
    }
    // Runs through whole levels up to the last key, rounded up: a last key at 2.5 still has level
    // 3 tried. There is no early exit, so on a curve that dips the highest matching level wins.
    for (int t = 1; static_cast<float>(t) < maxTime + 1.0f; ++t) {
        if (static_cast<int>(curve->curve.Evaluate(static_cast<float>(t))) < xp) {
            level = t;
        }
    }
    return level;
}

engine::Transform& GeneralHelper::GetDynamicParent() {
    auto& parent = DynamicParent();
    // True on the first call and again after the earlier parent was destroyed. Callers should ask
    // each time instead of keeping the reference across scene changes.
    if (!parent) {
        engine::GameObject& made = engine::GameObject::Create(kDynamicParentName);
        made.transform().SetAsLastSibling();
        parent = engine::Ref<engine::Transform>(made.transform());
    }
    return *parent;
}

Timer& GeneralHelper::CreateTimer(float startValue, bool countdown, bool autoReset,
                                  std::function<void()> onElapsed, std::function<void()> onStart,
                                  std::function<void()> onStop, std::function<void()> onRestart,
                                  std::string name, bool fixedUpdate) {
    engine::GameObject& object = engine::GameObject::Create(std::move(name));
    Timer& timer = object.AddComponent<Timer>();
    timer.Initialize(startValue, countdown, autoReset, fixedUpdate);
    // Calling an empty std::function throws, so only handlers that hold something are added to the
    // events.
    if (onElapsed) {
        timer.OnTimerElapsed.AddListener(&timer, std::move(onElapsed));
    }
    if (onStart) {
        timer.OnTimeStart.AddListener(&timer, std::move(onStart));
    }
    if (onStop) {
        timer.OnTimerStop.AddListener(&timer, std::move(onStop));
    }
    if (onRestart) {
        timer.OnTimerRestart.AddListener(&timer, std::move(onRestart));
    }
    object.transform().SetParent(&GetDynamicParent());
    return timer;
}

std::vector<engine::Resolution> GeneralHelper::GetResolutionsList(int minHeight) {
    std::vector<engine::Resolution> sizes;
    for (const engine::Resolution& offered : engine::Screen::resolutions()) {
        // The refresh rate is set to 0 so that modes differing only in it compare equal: 1920 x
        // 1080 at 60 and at 144 Hz become one entry.
        const engine::Resolution size{offered.width, offered.height, 0};
        if (size.height >= minHeight &&
            std::find(sizes.begin(), sizes.end(), size) == sizes.end()) {
            sizes.push_back(size);
        }
    }
    return sizes;
}

int GeneralHelper::GetCurrentResolutionIndex() {
    const engine::Resolution current = engine::Screen::currentResolution();
    // The index is only valid for a list built with the same minimum height of 720; a lower
    // current resolution is not in it and gives -1.
    const std::vector<engine::Resolution> sizes = GetResolutionsList(720);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i].width == current.width && sizes[i].height == current.height) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int GeneralHelper::ValidateIndex(int index, int minLength, int maxLength, bool loop) {
    if (!loop) {
        if (index < minLength) {
            return minLength;
        }
        return index > maxLength ? maxLength : index;
    }
    // Worked out in double, because the difference of two far apart ints can overflow an int.
    const double span = static_cast<double>(maxLength) - static_cast<double>(minLength);
    if (span <= 0.0) {
        // Nothing to wrap into; the remainder by zero would not be a number.
        return minLength;
    }
    const double offset = static_cast<double>(index) - static_cast<double>(minLength);
    // fmod keeps the sign of its first argument, so the span is added and the remainder taken
    // again to bring negative offsets into range. For the range 0 to 5, index -1 gives 5 - 1 = 4,
    // index 5 gives 0 and index 7 gives 2.
    const double wrapped = std::fmod(span + std::fmod(offset, span), span) + minLength;
    return static_cast<int>(wrapped);
}

std::shared_ptr<ProfileDefinition> GeneralHelper::CreateProfileDefinition(std::string_view name) {
    auto profile = std::make_shared<ProfileDefinition>();
    // Without a space the whole text becomes the first name and the last name is not set. Of three
    // words the third is dropped, and two spaces in a row give an empty last name.
    const auto space = name.find(' ');
    profile->firstName = std::string(name.substr(0, space));
    if (space != std::string_view::npos) {
        const std::string_view rest = name.substr(space + 1);
        profile->lastName = std::string(rest.substr(0, rest.find(' ')));
    }
    return profile;
}

// The editor always answers false, even when the application reports a mobile platform.
bool GeneralHelper::IsMobilePlatform() {
    return !engine::Application::isEditor() && engine::Application::isMobilePlatform();
}

std::filesystem::path GeneralHelper::GetSaveDataDirectory() {
    return Folder(engine::Application::persistentDataPath() / "SaveData");
}

std::filesystem::path GeneralHelper::GetProfilesDirectory() {
    return Folder(GetSaveDataDirectory() / "Profiles");
}

std::filesystem::path GeneralHelper::GetReplayDirectory() {
    return Folder(GetSaveDataDirectory() / "Replays");
}

// Entries are never removed, and a std::map keeps its elements in place as it grows, so the
// returned reference stays good for later callers. The table gains one entry per distinct
// duration.
const engine::WaitSeconds& GeneralHelper::GetCachedWaitForSeconds(float seconds) {
    static std::map<float, engine::WaitSeconds> waits;
    return waits.try_emplace(seconds, engine::WaitSeconds{seconds}).first->second;
}

const engine::WaitRealSeconds& GeneralHelper::GetCachedWaitForSecondsRealtime(float seconds) {
    // A table of its own, so the same number of seconds can have both a scaled and a real-time
    // wait.
    static std::map<float, engine::WaitRealSeconds> waits;
    return waits.try_emplace(seconds, engine::WaitRealSeconds{seconds}).first->second;
}

}  // namespace VOXA::Helpers
