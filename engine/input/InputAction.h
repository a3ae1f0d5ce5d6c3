#pragma once
// An action of an action map: what the player does ("Throttle", "Steer", ...), fed by its
// bindings and reporting started, performed and canceled phases to its callbacks and to the
// input system's action-change listeners. Evaluated once a frame, after the frame's device
// events, while its map is enabled:
// - its value is that of the binding with the largest magnitude (the first on a tie), and its
//   active device that binding's device;
// - PassThrough actions perform on every change of value (also back to zero);
// - Button actions start and perform when the magnitude reaches the press point (0.5) and
//   cancel on release; Value actions start and perform when the value leaves zero, perform on
//   every change and cancel when it returns to zero;
// - an interaction (the action's own, else a binding's, except for pass-through actions)
//   decides the phases instead, see InputInteraction.
// A canceled phase reads zero. Controls are checked when the map is enabled, so a key held
// while a map comes on acts at once. A key pressed and released within one frame still shows
// as pressed for that frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputInteraction.h"
#include "engine/input/InputProcessor.h"
#include "engine/math/Vector.h"

namespace engine {

class InputDevice;
class InputSystem;
class InputActionMap;
struct InputBinding;
struct InputDeviceSet;

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };
enum class InputActionChange { ActionStarted, ActionPerformed, ActionCanceled };

class InputAction {
public:
    struct CallbackContext {
        InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        Vector2 value{0.0f};
        bool isVector = false;
        InputDevice* device = nullptr;
        // Real time of the callback and of the start of the interaction, seconds.
        double time = 0.0;
        double startTime = 0.0;

        bool started() const { return phase == InputActionPhase::Started; }
        bool performed() const { return phase == InputActionPhase::Performed; }
        bool canceled() const { return phase == InputActionPhase::Canceled; }
        double duration() const { return time - startTime; }
        // float (a vector reads its length) or Vector2 (a float reads as (x, 0)).
        template <class T>
        T ReadValue() const;
    };
    using Callback = std::function<void(const CallbackContext&)>;

    // Callbacks of one phase, in subscription order; removed by the id Add gave. Raising walks
    // a copy, so a callback may unsubscribe (itself or others) while it runs.
    class CallbackList {
    public:
        int Add(Callback callback);
        void Remove(int id);
        int count() const { return static_cast<int>(entries_->size()); }
        void Invoke(const CallbackContext& context) const;

    private:
        using Entries = std::vector<std::pair<int, Callback>>;
        // Replaced, never changed in place, so that raising needs no copy.
        std::shared_ptr<const Entries> entries_ = std::make_shared<const Entries>();
        int next_ = 1;
    };

    InputAction(std::string name, InputActionType type);

    CallbackList started;
    CallbackList performed;
    CallbackList canceled;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionType type() const { return type_; }
    const std::string& expectedControlType() const { return expectedControlType_; }
    const std::string& interactions() const { return interactions_; }
    const std::string& processors() const { return processors_; }
    bool initialStateCheck() const { return initialStateCheck_; }
    InputActionMap* actionMap() const { return map_; }

    InputActionPhase phase() const { return phase_; }
    bool enabled() const { return phase_ != InputActionPhase::Disabled; }
    // Performed in this frame's evaluation.
    bool triggered() const { return triggered_; }
    bool IsPressed() const;
    template <class T>
    T ReadValue() const {
        return Context(phase_).ReadValue<T>();
    }
    // The device of the binding driving the action, or null while nothing drives it.
    InputDevice* activeDevice() const { return device_; }
    // Indices of the map's bindings feeding this action (composites with their parts).
    const std::vector<int>& bindingIndices() const { return bindings_; }

private:
    friend class InputActionMap;
    friend class InputActionAsset;
    struct Reading {
        Vector2 value{0.0f};
        bool isVector = false;
        float magnitude = 0.0f;
        InputDevice* device = nullptr;
    };

    void Enable();
    void Disable(InputSystem* input, double now);
    void Update(InputSystem& input, const InputDeviceSet& devices, double now,
                const std::string* bindingMask);
    Reading Evaluate(const InputDeviceSet& devices, const std::string* bindingMask) const;
    Reading EvaluateComposite(const InputDeviceSet& devices, std::size_t composite) const;
    void Fire(InputSystem* input, InputActionPhase phase, double now);
    CallbackContext Context(InputActionPhase phase) const;

    std::string name_;
    std::string id_;
    InputActionType type_;
    std::string expectedControlType_;
    std::string interactions_;
    std::string processors_;
    bool initialStateCheck_ = false;
    InputActionMap* map_ = nullptr;
    std::vector<int> bindings_;
    InputInteraction interaction_;
    std::vector<InputProcessor> processorList_;

    InputActionPhase phase_ = InputActionPhase::Disabled;
    Vector2 value_{0.0f};
    bool isVector_ = false;
    InputDevice* device_ = nullptr;
    double startTime_ = 0.0;
    bool triggered_ = false;
};

template <>
float InputAction::CallbackContext::ReadValue<float>() const;
template <>
Vector2 InputAction::CallbackContext::ReadValue<Vector2>() const;

}  // namespace engine
