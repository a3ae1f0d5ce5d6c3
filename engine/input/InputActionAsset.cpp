/*
 * Builds a live tree of maps, actions and bindings from a JSON definition, then forwards lookups,
 * enabling and frame updates to the maps. FromText parses and hands over to FromJson, which fills
 * each map, lets its Finish compile it and only then stores it. Structural errors drop the whole
 * load and return null, while lesser ones gather in warnings_. Attaching to the current input
 * system is the last step of loading, and the destructor detaches again if system_ is set.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// A missing member reads as an empty string, which is how FromJson notices a map or action without
// a name.
std::string Text(const Json& object, std::string_view key) {
    std::string value;
    if (const Json* member = FindMember(object, key)) {
        ReadValue(*member, value);
    }
    return value;
}

// A missing member reads as false, so a definition may leave its flags out.
bool Flag(const Json& object, std::string_view key) {
    bool value = false;
    if (const Json* member = FindMember(object, key)) {
        ReadValue(*member, value);
    }
    return value;
}

// A member of another type counts as missing, so callers need only one null check before they
// iterate.
const Json* Array(const Json& object, std::string_view key) {
    const Json* member = FindMember(object, key);
    return member && member->is_array() ? member : nullptr;
}

}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromText(std::string_view text,
                                                             std::string* error) {
    // Collected locally because the caller may pass a null error, and because the prefix has to go
    // in front of it.
    std::string why;
    const std::optional<Json> json = TryParse(text, &why);
    if (!json) {
        if (error) {
            *error = "not JSON: " + why;
        }
        return nullptr;
    }
    return FromJson(*json, error);
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(const Json& json, std::string* error) {
    // Every fatal exit returns through here. The partly built asset is freed on the way out,
    // before it was ever attached.
    auto fail = [error](std::string why) -> std::unique_ptr<InputActionAsset> {
        if (error) {
            *error = std::move(why);
        }
        return nullptr;
    };
    if (!json.is_object()) {
        return fail("the definition is not an object");
    }
    // An empty list passes and gives an asset without maps; a missing member or one that is not a
    // list fails.
    const Json* maps = Array(json, "maps");
    if (maps == nullptr) {
        return fail("the definition has no \"maps\" list");
    }
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<InputActionAsset> asset(new InputActionAsset());
    asset->name_ = Text(json, "name");
    for (const Json& mapJson : *maps) {
        if (!mapJson.is_object() || Text(mapJson, "name").empty()) {
            return fail("a map has no name");
        }
        auto map = std::make_unique<InputActionMap>(Text(mapJson, "name"), Text(mapJson, "id"));
        // A plain back pointer is enough: the asset owns the map, sits at a fixed heap address and
        // cannot be copied.
        map->asset_ = asset.get();
        // Actions and bindings are both optional; a map with neither still loads.
        if (const Json* actions = Array(mapJson, "actions")) {
            for (const Json& actionJson : *actions) {
                const std::string name = Text(actionJson, "name");
                if (name.empty()) {
                    return fail("an action of map '" + map->name() + "' has no name");
                }
                const std::string type = Text(actionJson, "type");
                // Value is the fallback. An action "Jump" of map "Player" with type "Btn" loads as
                // Value and leaves the warning "Player/Jump: unknown type 'Btn', read as Value". A
                // missing type is an empty string and takes the same way.
                InputActionType kind = InputActionType::Value;
                if (type == "Button") {
                    kind = InputActionType::Button;
                } else if (type == "PassThrough") {
                    kind = InputActionType::PassThrough;
                } else if (type != "Value") {
                    asset->warnings_.push_back(map->name() + "/" + name + ": unknown type '" +
                                               type + "', read as Value");
                }
                auto action = std::make_unique<InputAction>(name, kind);
                action->id_ = Text(actionJson, "id");
                action->expectedControlType_ = Text(actionJson, "expectedControlType");
                // Interactions and processors are only stored as text here; Finish parses them.
                action->interactions_ = Text(actionJson, "interactions");
                action->processors_ = Text(actionJson, "processors");
                action->initialStateCheck_ = Flag(actionJson, "initialStateCheck");
                map->AddAction(std::move(action));
            }
        }
        if (const Json* bindings = Array(mapJson, "bindings")) {
            // The list order must be kept: a composite's parts are recognised by following their
            // head, and actions refer to bindings by index.
            for (const Json& bindingJson : *bindings) {
                InputBinding binding;
                binding.name = Text(bindingJson, "name");
                binding.id = Text(bindingJson, "id");
                binding.path = Text(bindingJson, "path");
                binding.interactions = Text(bindingJson, "interactions");
                binding.processors = Text(bindingJson, "processors");
                binding.groups = Text(bindingJson, "groups");
                binding.action = Text(bindingJson, "action");
                binding.isComposite = Flag(bindingJson, "isComposite");
                binding.isPartOfComposite = Flag(bindingJson, "isPartOfComposite");
                map->bindings_.push_back(std::move(binding));
            }
        }
        // Has to run once both lists are full, since it resolves action names and hands out
        // indices into the bindings. A binding added later would reach no action.
        map->Finish(asset->warnings_);
        asset->maps_.push_back(std::move(map));
    }
    if (const Json* schemes = Array(json, "controlSchemes")) {
        for (const Json& schemeJson : *schemes) {
            InputControlScheme scheme;
            scheme.name = Text(schemeJson, "name");
            scheme.bindingGroup = Text(schemeJson, "bindingGroup");
            if (const Json* devices = Array(schemeJson, "devices")) {
                for (const Json& device : *devices) {
                    scheme.devices.push_back({Text(device, "devicePath"),
                                              Flag(device, "isOptional"), Flag(device, "isOR")});
                }
            }
            asset->schemes_.push_back(std::move(scheme));
        }
    }
    // Without an engine the asset can still be searched, but system_ stays null. Attaching last
    // means the input system is never given a half-filled asset.
    if (Engine::Exists()) {
        InputSystem::current().Attach(*asset);
    }
    return asset;
}

InputActionAsset::~InputActionAsset() {
    if (system_ != nullptr) {
        system_->Detach(*this);
    }
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (const auto& map : maps_) {
        if (map->name() == name) {
            return map.get();
        }
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) const {
    // Splits at the first slash: "Player/Move" looks for "Move" in map "Player" only, and an
    // unknown map gives null instead of a search through the others.
    if (const std::size_t slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        const InputActionMap* map = FindActionMap(nameOrPath.substr(0, slash));
        return map ? map->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : maps_) {
        if (InputAction* action = map->FindAction(nameOrPath)) {
            return action;
        }
    }
    return nullptr;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < schemes_.size(); ++i) {
        if (schemes_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Compares the raw text, case included. A composite's head can match as well, by its kind, such as
// "2DVector".
const InputBinding* InputActionAsset::FindBinding(std::string_view path) const {
    for (const auto& map : maps_) {
        for (const InputBinding& binding : map->bindings()) {
            if (binding.path == path) {
                return &binding;
            }
        }
    }
    return nullptr;
}

// Follows the back pointers, so an action of the same name in another asset does not count, nor
// does one that belongs to no map.
bool InputActionAsset::Contains(const InputAction& action) const {
    const InputActionMap* map = action.actionMap();
    return map != nullptr && map->asset() == this;
}

// The pointers lead into the maps' own storage and must not outlive the asset.
std::vector<const InputBinding*> InputActionAsset::bindings() const {
    std::vector<const InputBinding*> all;
    for (const auto& map : maps_) {
        for (const InputBinding& binding : map->bindings()) {
            all.push_back(&binding);
        }
    }
    return all;
}

std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> all;
    for (const auto& map : maps_) {
        for (const auto& action : map->actions()) {
            all.push_back(action.get());
        }
    }
    return all;
}

void InputActionAsset::Enable() {
    for (const auto& map : maps_) {
        map->Enable();
    }
}

void InputActionAsset::Disable() {
    for (const auto& map : maps_) {
        map->Disable();
    }
}

void InputActionAsset::Update(InputSystem& input, const InputDeviceSet& devices, double now) {
    // Null means no filter, which keeps an unset mask distinct from one holding an empty string.
    const std::string* mask = bindingMask_ ? &*bindingMask_ : nullptr;
    for (std::size_t i = 0; i < maps_.size(); ++i) {
        // Tested when the map's turn comes, so a map switched off while an earlier one updates is
        // already skipped in this frame.
        if (maps_[i]->enabled()) {
            maps_[i]->Update(input, devices, now, mask);
        }
    }
}

// Disabled maps are included, unlike in Update, so that no action keeps a pointer to the device.
void InputActionAsset::ForgetDevice(const InputDevice& device) {
    for (const auto& map : maps_) {
        map->ForgetDevice(device);
    }
}

}  // namespace engine
