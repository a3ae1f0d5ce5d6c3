/*
 * Turns the state of the devices into one value per action and moves the action through its
 * phases. Once a frame Update calls Evaluate, which reads the bindings (composites through
 * EvaluateComposite) and keeps the strongest; the interaction or the action type then decides
 * which phases to raise. Fire raises a phase: it sets the phase first, runs that phase's
 * callbacks, then tells the input system. Callbacks may change the action while they run, so code
 * that continues after Fire looks at phase_ again.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

float Length(const Vector2& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

template <>
float InputAction::CallbackContext::ReadValue<float>() const {
    // A vector loses its direction here, (0.6, 0.8) reading as 1, while a plain value keeps its
    // sign, -0.5 staying -0.5.
    return isVector ? Length(value) : value.x;
}
template <>
Vector2 InputAction::CallbackContext::ReadValue<Vector2>() const {
    return value;
}

int InputAction::CallbackList::Add(Callback callback) {
    const int id = next_++;
    // The list is copied, extended and swapped in, so an Invoke already walking the old list is
    // not disturbed. Ids count up and are not given out again after a Remove.
    auto grown = std::make_shared<Entries>(*entries_);
    grown->emplace_back(id, std::move(callback));
    entries_ = std::move(grown);
    return id;
}

void InputAction::CallbackList::Remove(int id) {
    auto shrunk = std::make_shared<Entries>(*entries_);
    // An id that is not in the list removes nothing.
    std::erase_if(*shrunk, [id](const auto& entry) { return entry.first == id; });
    entries_ = std::move(shrunk);
}

void InputAction::CallbackList::Invoke(const CallbackContext& context) const {
    // Holding the shared pointer keeps this list alive if a callback replaces entries_. A callback
    // removed during the walk still runs in this round, and one added during it waits for the
    // next.
    const std::shared_ptr<const Entries> snapshot = entries_;
    for (const auto& [id, callback] : *snapshot) {
        callback(context);
    }
}

InputAction::InputAction(std::string name, InputActionType type)
    : name_(std::move(name)), type_(type) {}

bool InputAction::IsPressed() const {
    // Tests the value last taken by Update, not a fresh reading of the controls. The absolute
    // value lets an axis pushed to -1 count as pressed.
    const float magnitude = isVector_ ? Length(value_) : std::fabs(value_.x);
    return enabled() && magnitude >= interaction_.pressPoint;
}

InputAction::CallbackContext InputAction::Context(InputActionPhase phase) const {
    CallbackContext context;
    context.action = const_cast<InputAction*>(this);
    context.phase = phase;
    context.isVector = isVector_;
    // value_ may still hold the last reading in these phases, for instance 0.1 on a released
    // trigger, so zero is put in its place. The time field is left for Fire to fill in.
    context.value = phase == InputActionPhase::Canceled || phase == InputActionPhase::Disabled
                        ? Vector2{0.0f}
                        : value_;
    context.device = device_;
    context.startTime = startTime_;
    return context;
}

void InputAction::Enable() {
    // Enabling an action that is already on does nothing, so a press in progress is kept.
    if (phase_ == InputActionPhase::Disabled) {
        phase_ = InputActionPhase::Waiting;
        value_ = Vector2{0.0f};
        device_ = nullptr;
    }
}

void InputAction::Disable(InputSystem* input, double now) {
    // An action in progress is canceled before its state is cleared, so the callbacks still see
    // the device and start time. With a null input the callbacks run but no action change is
    // reported.
    if (phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed) {
        Fire(input, InputActionPhase::Canceled, now);
    }
    phase_ = InputActionPhase::Disabled;
    value_ = Vector2{0.0f};
    device_ = nullptr;
    triggered_ = false;
}

void InputAction::Fire(InputSystem* input, InputActionPhase phase, double now) {
    // The phase is set before the callbacks run, so that they see it and so that a change they
    // make, such as disabling the action, is not overwritten afterwards.
    phase_ = phase;
    if (phase == InputActionPhase::Performed) {
        triggered_ = true;
    }
    CallbackContext context = Context(phase);
    context.time = now;
    if (phase == InputActionPhase::Started) {
        // The context was built with the previous start time, so the new one goes into both the
        // action and the context; duration() is then 0 in a started callback.
        startTime_ = now;
        context.startTime = now;
    }
    const CallbackList& list = phase == InputActionPhase::Started     ? started
                               : phase == InputActionPhase::Performed ? performed
                                                                      : canceled;
    list.Invoke(context);
    if (input != nullptr) {
        input->NotifyActionChange(
            *this, phase == InputActionPhase::Started     ? InputActionChange::ActionStarted
                   : phase == InputActionPhase::Performed ? InputActionChange::ActionPerformed
                                                          : InputActionChange::ActionCanceled);
    }
    // Canceled lasts only while it is being raised. The second test leaves the phase alone if a
    // callback has changed it, so an action disabled there stays disabled.
    if (phase == InputActionPhase::Canceled && phase_ == InputActionPhase::Canceled) {
        phase_ = InputActionPhase::Waiting;
    }
}

// Combines the parts of the composite at index composite into one reading. The action must belong
// to a map, since the bindings are read through map_.
InputAction::Reading InputAction::EvaluateComposite(const InputDeviceSet& devices,
                                                    std::size_t composite) const {
    using Part = InputBinding::Part;
    const std::vector<InputBinding>& all = map_->bindings();
    const InputBinding& head = all[composite];
    // The strongest reading of each part (a part may have several bindings).
    ControlReading parts[static_cast<int>(Part::Count)] = {};
    // Parts must directly follow their composite in the map's list; the first binding that is not
    // a part ends it.
    for (std::size_t i = composite + 1; i < all.size() && all[i].isPartOfComposite; ++i) {
        const InputBinding& binding = all[i];
        if (binding.part == Part::None) {
            continue;
        }
        ControlReading reading = binding.control.Read(devices);
        if (!binding.processorList.empty()) {
            // Processors can change the value's size, so the magnitude is measured again before
            // parts are compared.
            reading.value =
                InputProcessor::Apply(binding.processorList, reading.value, reading.isVector);
            reading.magnitude =
                reading.isVector ? Length(reading.value) : std::fabs(reading.value.x);
        }
        ControlReading& slot = parts[static_cast<int>(binding.part)];
        // A slot without a device accepts a reading of equal strength, even zero. Once it has a
        // device, only a stronger reading replaces it, so with two keys both at 1 the first stays.
        if (reading.magnitude > slot.magnitude || slot.device == nullptr) {
            if (reading.magnitude >= slot.magnitude) {
                slot = reading;
            }
        }
    }
    auto part = [&parts](Part which) -> const ControlReading& {
        return parts[static_cast<int>(which)];
    };
    // The device of the strongest part drives the composite.
    InputDevice* device = nullptr;
    float strongest = 0.0f;
    for (int i = 0; i < static_cast<int>(Part::Count); ++i) {
        // The modifier is left out, so holding it does not make its device the one driving the
        // action. On a tie the part that comes first in the enum wins.
        if (i != static_cast<int>(Part::Modifier) && parts[i].magnitude > strongest) {
            strongest = parts[i].magnitude;
            device = parts[i].device;
        }
    }

    Reading reading;
    switch (head.composite) {
        case InputBinding::Composite::Axis1D:
            // Opposite parts cancel: 1 and 1 give 0, 1 and 0.25 give 0.75. The clamp matters when
            // a part's processors raise its magnitude above 1.
            reading.value = {
                std::clamp(part(Part::Positive).magnitude - part(Part::Negative).magnitude, -1.0f,
                           1.0f),
                0.0f};
            break;
        case InputBinding::Composite::Vector2D: {
            Vector2 v{part(Part::Right).magnitude - part(Part::Left).magnitude,
                      part(Part::Up).magnitude - part(Part::Down).magnitude};
            const float length = Length(v);
            // Keeps diagonals from being stronger than straight directions: right and up give (1,
            // 1), length 1.41, scaled to about (0.71, 0.71). Shorter vectors are left as they are,
            // so a partial push stays partial.
            if (length > 1.0f) {
                v /= length;
            }
            reading.value = v;
            reading.isVector = true;
            break;
        }
        case InputBinding::Composite::OneModifier: {
            const ControlReading& bound = part(Part::Binding);
            reading.isVector = bound.isVector;
            // Until the modifier reaches the press point the value stays zero and no device is
            // named, however strongly the bound control is pushed. Letting go of the modifier
            // therefore reads as a release.
            if (part(Part::Modifier).magnitude >= InputInteraction::kDefaultPressPoint) {
                reading.value = bound.value;
                device = bound.device;
            } else {
                device = nullptr;
            }
            break;
        }
        case InputBinding::Composite::None:
            break;
    }
    // These run on the combined value, after each part's own processors.
    if (!head.processorList.empty()) {
        reading.value = InputProcessor::Apply(head.processorList, reading.value, reading.isVector);
    }
    reading.magnitude = reading.isVector ? Length(reading.value) : std::fabs(reading.value.x);
    reading.device = reading.magnitude > 0.0f ? device : nullptr;
    return reading;
}

InputAction::Reading InputAction::Evaluate(const InputDeviceSet& devices,
                                           const std::string* bindingMask) const {
    const std::vector<InputBinding>& all = map_->bindings();
    Reading best;
    bool any = false;
    for (const int index : bindings_) {
        const InputBinding& binding = all[static_cast<std::size_t>(index)];
        if (binding.isPartOfComposite) {
            continue;  // read with its composite
        }
        // For a composite only the head's groups are tested; its parts are read whatever groups
        // they carry.
        if (bindingMask != nullptr && !binding.InGroup(*bindingMask)) {
            continue;
        }
        Reading reading;
        if (binding.isComposite) {
            reading = EvaluateComposite(devices, static_cast<std::size_t>(index));
        } else {
            const ControlReading control = binding.control.Read(devices);
            reading.isVector = control.isVector;
            reading.value =
                InputProcessor::Apply(binding.processorList, control.value, control.isVector);
            reading.magnitude =
                reading.isVector ? Length(reading.value) : std::fabs(reading.value.x);
            reading.device = control.device;
        }
        // The first binding read is taken even at zero, so a resting action still knows whether it
        // is a vector. After that only a strictly larger magnitude wins, which leaves ties to the
        // earlier binding.
        if (!any || reading.magnitude > best.magnitude) {
            best = reading;
            any = true;
        }
    }
    // The action's own processors run after the choice, so they shape the value but cannot change
    // which binding won.
    best.value = InputProcessor::Apply(processorList_, best.value, best.isVector);
    best.magnitude = best.isVector ? Length(best.value) : std::fabs(best.value.x);
    if (best.magnitude == 0.0f) {
        best.device = nullptr;
    }
    return best;
}

void InputAction::Update(InputSystem& input, const InputDeviceSet& devices, double now,
                         const std::string* bindingMask) {
    // Cleared before the early return, so triggered() covers one evaluation at most.
    triggered_ = false;
    if (phase_ == InputActionPhase::Disabled) {
        return;
    }
    const Reading reading = Evaluate(devices, bindingMask);
    const bool actuated = reading.magnitude >= interaction_.pressPoint;
    const bool changed = reading.value != value_;
    auto take = [&] {
        value_ = reading.value;
        isVector_ = reading.isVector;
        // A reading back at zero names no device, so the last one is kept and the canceled
        // callback can still tell which device was let go.
        if (reading.device != nullptr) {
            device_ = reading.device;
        }
    };

    switch (interaction_.kind) {
        case InputInteraction::Kind::Press:
            // Release is measured against releasePoint(), not the press point. Between press and
            // release the value is not taken again, so ReadValue keeps returning the one from the
            // press.
            if (phase_ == InputActionPhase::Waiting && actuated) {
                take();
                Fire(&input, InputActionPhase::Started, now);
                // A started callback may have disabled the action; performing regardless would
                // switch it back on.
                if (phase_ == InputActionPhase::Started) {
                    Fire(&input, InputActionPhase::Performed, now);
                }
            } else if (phase_ == InputActionPhase::Performed &&
                       reading.magnitude < interaction_.releasePoint()) {
                take();
                Fire(&input, InputActionPhase::Canceled, now);
            }
            return;
        case InputInteraction::Kind::Hold:
            if (phase_ == InputActionPhase::Waiting && actuated) {
                take();
                Fire(&input, InputActionPhase::Started, now);
            } else if (phase_ == InputActionPhase::Started) {
                // The value is followed while the hold is timed, so the performed callback gets
                // the current one. Dropping below the press point cancels, and the next press
                // starts timing from zero.
                take();
                if (!actuated) {
                    // The small slack absorbs rounding in the subtraction: with a duration of 0.5,
                    // an elapsed 0.4999995 already performs instead of waiting another frame.
                    Fire(&input, InputActionPhase::Canceled, now);
                } else if (now - startTime_ >= interaction_.duration - 1e-6) {
                    Fire(&input, InputActionPhase::Performed, now);
                }
            } else if (phase_ == InputActionPhase::Performed && !actuated) {
                take();
                Fire(&input, InputActionPhase::Canceled, now);
            }
            return;
        case InputInteraction::Kind::None:
            break;
    }

    switch (type_) {
        case InputActionType::PassThrough:
            // Enable sets the stored value to zero, so a control at rest raises nothing on the
            // first update.
            if (changed) {
                take();
                Fire(&input, InputActionPhase::Performed, now);
                // Back at zero the action performs once more with that zero, then waits without
                // raising canceled.
                if (phase_ == InputActionPhase::Performed && reading.magnitude == 0.0f) {
                    phase_ = InputActionPhase::Waiting;
                }
            }
            break;
        case InputActionType::Button:
            if (phase_ == InputActionPhase::Waiting && actuated) {
                take();
                Fire(&input, InputActionPhase::Started, now);
                if (phase_ == InputActionPhase::Started) {
                    Fire(&input, InputActionPhase::Performed, now);
                }
            } else if (phase_ == InputActionPhase::Performed && !actuated) {
                take();
                Fire(&input, InputActionPhase::Canceled, now);
            } else if (phase_ == InputActionPhase::Performed) {
                take();
            }
            break;
        case InputActionType::Value:
            if (phase_ == InputActionPhase::Waiting && reading.magnitude > 0.0f) {
                take();
                Fire(&input, InputActionPhase::Started, now);
                if (phase_ == InputActionPhase::Started) {
                    Fire(&input, InputActionPhase::Performed, now);
                }
            } else if ((phase_ == InputActionPhase::Started ||
                        phase_ == InputActionPhase::Performed)) {
                // Zero is tested before changed because a return to zero is also a change and
                // would otherwise perform instead of cancel. Readings of 0.3, 0.5, 0.5 and 0 give
                // started and performed, performed, nothing, then canceled.
                if (reading.magnitude == 0.0f) {
                    take();
                    Fire(&input, InputActionPhase::Canceled, now);
                } else if (changed) {
                    take();
                    Fire(&input, InputActionPhase::Performed, now);
                }
            }
            break;
    }
}

}  // namespace engine
