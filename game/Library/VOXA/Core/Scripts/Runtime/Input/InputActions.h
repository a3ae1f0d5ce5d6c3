#pragma once
// The live action set of the "InputActions" definition (content VOXA/Input/InputActions.json):
// the maps "Vehicle" (riding), "Camera" (race camera) and "UI" (menus) with typed wrappers
// (one accessor per action, Enable/Disable, and callback registration for the map's receiver
// interface, one "On" + action operation per action, subscribed to all three phases), the
// three control schemes, and pass-throughs to the underlying asset. Constructing it from a
// definition that lacks a map or an action of these throws std::runtime_error naming it;
// Load() catches that, logs it and gives none.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputActionAsset.h"

namespace VOXA {

using ActionContext = engine::InputAction::CallbackContext;

class IVehicleActions {
public:
    virtual ~IVehicleActions() = default;
    virtual void OnThrottle(const ActionContext& context) = 0;
    virtual void OnBrake(const ActionContext& context) = 0;
    virtual void OnSteer(const ActionContext& context) = 0;
    virtual void OnHandbrake(const ActionContext& context) = 0;
    virtual void OnShiftUp(const ActionContext& context) = 0;
    virtual void OnShiftDown(const ActionContext& context) = 0;
    virtual void OnHorn(const ActionContext& context) = 0;
    virtual void OnHeadlights(const ActionContext& context) = 0;
    virtual void OnBoost(const ActionContext& context) = 0;
    virtual void OnReposition(const ActionContext& context) = 0;
    virtual void OnPause(const ActionContext& context) = 0;
    virtual void OnEngine(const ActionContext& context) = 0;
};

class ICameraActions {
public:
    virtual ~ICameraActions() = default;
    virtual void OnChangePerspective(const ActionContext& context) = 0;
    virtual void OnCamClick(const ActionContext& context) = 0;
    virtual void OnChangeTarget(const ActionContext& context) = 0;
    virtual void OnLook(const ActionContext& context) = 0;
};

class IUIActions {
public:
    virtual ~IUIActions() = default;
    virtual void OnNavigate(const ActionContext& context) = 0;
    virtual void OnSelect(const ActionContext& context) = 0;
    virtual void OnBack(const ActionContext& context) = 0;
    virtual void OnPoint(const ActionContext& context) = 0;
    virtual void OnClick(const ActionContext& context) = 0;
    virtual void OnScrollWheel(const ActionContext& context) = 0;
    virtual void OnMiddleClick(const ActionContext& context) = 0;
    virtual void OnRightClick(const ActionContext& context) = 0;
    virtual void OnTrackedDevicePosition(const ActionContext& context) = 0;
    virtual void OnTrackedDeviceOrientation(const ActionContext& context) = 0;
    virtual void OnChangeTab(const ActionContext& context) = 0;
};

// A map with its receivers: each receiver's operation per action on all three phases.
template <class Receiver>
class ActionMapWrapper {
public:
    using Handler = void (Receiver::*)(const ActionContext&);

    engine::InputActionMap& Get() const { return *map_; }
    void Enable() { map_->Enable(); }
    void Disable() { map_->Disable(); }
    bool enabled() const { return map_->enabled(); }

    // Ignored for none or a receiver already registered.
    void AddCallbacks(Receiver* receiver) {
        if (receiver == nullptr || Find(receiver) != receivers_.end()) {
            return;
        }
        Registration registration{receiver, {}};
        for (const auto& [action, handler] : table_) {
            auto call = [receiver, handler = handler](const ActionContext& context) {
                (receiver->*handler)(context);
            };
            registration.ids.push_back({action->started.Add(call), action->performed.Add(call),
                                        action->canceled.Add(call)});
        }
        receivers_.push_back(std::move(registration));
    }
    void RemoveCallbacks(Receiver* receiver) {
        const auto found = Find(receiver);
        if (found == receivers_.end()) {
            return;
        }
        Unsubscribe(*found);
        receivers_.erase(found);
    }
    // Only `receiver` stays registered.
    void SetCallbacks(Receiver* receiver) {
        for (Registration& registration : receivers_) {
            Unsubscribe(registration);
        }
        receivers_.clear();
        AddCallbacks(receiver);
    }
    int receiverCount() const { return static_cast<int>(receivers_.size()); }

protected:
    ActionMapWrapper(engine::InputActionMap& map,
                     std::vector<std::pair<engine::InputAction*, Handler>> table)
        : map_(&map), table_(std::move(table)) {}

private:
    struct Registration {
        Receiver* receiver;
        std::vector<std::array<int, 3>> ids;
    };
    auto Find(Receiver* receiver) {
        return std::find_if(receivers_.begin(), receivers_.end(),
                            [receiver](const Registration& r) { return r.receiver == receiver; });
    }
    void Unsubscribe(const Registration& registration) {
        for (std::size_t i = 0; i < table_.size() && i < registration.ids.size(); ++i) {
            engine::InputAction& action = *table_[i].first;
            action.started.Remove(registration.ids[i][0]);
            action.performed.Remove(registration.ids[i][1]);
            action.canceled.Remove(registration.ids[i][2]);
        }
    }

    engine::InputActionMap* map_;
    std::vector<std::pair<engine::InputAction*, Handler>> table_;
    std::vector<Registration> receivers_;
};

class InputActions {
public:
    class VehicleActions : public ActionMapWrapper<IVehicleActions> {
    public:
        explicit VehicleActions(engine::InputActionMap& map);
        engine::InputAction &Throttle, &Brake, &Steer, &Handbrake, &ShiftUp, &ShiftDown, &Horn,
            &Headlights, &Boost, &Reposition, &Pause, &Engine;
    };
    class CameraActions : public ActionMapWrapper<ICameraActions> {
    public:
        explicit CameraActions(engine::InputActionMap& map);
        engine::InputAction &ChangePerspective, &CamClick, &ChangeTarget, &Look;
    };
    class UIActions : public ActionMapWrapper<IUIActions> {
    public:
        explicit UIActions(engine::InputActionMap& map);
        engine::InputAction &Navigate, &Select, &Back, &Point, &Click, &ScrollWheel, &MiddleClick,
            &RightClick, &TrackedDevicePosition, &TrackedDeviceOrientation, &ChangeTab;
    };

    static constexpr const char* kDefinitionPath = "VOXA/Input/InputActions.json";

    // The set of a definition; throws std::runtime_error when it is unusable or lacks a map or
    // an action.
    explicit InputActions(const engine::Json& definition);
    // The set of the content definition; none (logged) when it cannot be used.
    static std::unique_ptr<InputActions> Load();
    static std::unique_ptr<InputActions> Load(const std::string& path);
    InputActions(const InputActions&) = delete;
    InputActions& operator=(const InputActions&) = delete;

    engine::InputActionAsset& asset() const { return *asset_; }
    VehicleActions& Vehicle() { return *vehicle_; }
    CameraActions& Camera() { return *camera_; }
    UIActions& UI() { return *ui_; }

    const engine::InputControlScheme& KeyboardScheme() const;
    const engine::InputControlScheme& GamepadScheme() const;
    const engine::InputControlScheme& TouchScheme() const;

    const std::optional<std::string>& bindingMask() const { return asset_->bindingMask(); }
    void SetBindingMask(std::optional<std::string> mask) {
        asset_->SetBindingMask(std::move(mask));
    }
    const std::optional<std::vector<int>>& devices() const { return asset_->devices(); }
    const std::vector<engine::InputControlScheme>& controlSchemes() const {
        return asset_->controlSchemes();
    }
    bool Contains(const engine::InputAction& action) const { return asset_->Contains(action); }
    // Every action, map by map.
    std::vector<engine::InputAction*> actions() const { return asset_->actions(); }
    auto begin() const { return actionList_.begin(); }
    auto end() const { return actionList_.end(); }
    void Enable() { asset_->Enable(); }
    void Disable() { asset_->Disable(); }
    std::vector<const engine::InputBinding*> bindings() const { return asset_->bindings(); }
    engine::InputAction* FindAction(std::string_view name) const {
        return asset_->FindAction(name);
    }
    const engine::InputBinding* FindBinding(std::string_view path) const {
        return asset_->FindBinding(path);
    }
    // Destroys the action set: every map off, the asset gone (the wrappers may not be used).
    void Dispose();

private:
    const engine::InputControlScheme& Scheme(const char* name, int& index) const;

    std::unique_ptr<engine::InputActionAsset> asset_;
    std::unique_ptr<VehicleActions> vehicle_;
    std::unique_ptr<CameraActions> camera_;
    std::unique_ptr<UIActions> ui_;
    std::vector<engine::InputAction*> actionList_;
    mutable int keyboardSchemeIndex_ = -1;
    mutable int gamepadSchemeIndex_ = -1;
    mutable int touchSchemeIndex_ = -1;
};

}  // namespace VOXA
