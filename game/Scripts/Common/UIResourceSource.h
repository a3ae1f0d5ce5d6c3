#pragma once
// Where the cash counter reads its numbers: the player profile's cash and the sheet's icon of
// a resource. The profile and the data manager plug their readers in here when they are built;
// until then cash reads 0 and no resource has an icon.
#include <functional>
#include <optional>
#include <string>

struct UIResourceSource {
    static inline std::function<int()> Cash;
    static inline std::function<std::optional<std::string>(int resourceId)> ResourceIcon;

    static int GetCash() { return Cash ? Cash() : 0; }
    static std::optional<std::string> GetResourceIcon(int resourceId) {
        return ResourceIcon ? ResourceIcon(resourceId) : std::nullopt;
    }
};
