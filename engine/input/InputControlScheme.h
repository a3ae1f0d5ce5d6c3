#pragma once
// A control scheme of an action definition: a name, the binding group its bindings carry and
// the devices it asks for (each a device path, optional or required, OR-ed with the previous).
#include <string>
#include <vector>

namespace engine {

struct InputControlScheme {
    struct DeviceRequirement {
        std::string devicePath;
        bool isOptional = false;
        bool isOR = false;
    };

    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> devices;
};

}  // namespace engine
