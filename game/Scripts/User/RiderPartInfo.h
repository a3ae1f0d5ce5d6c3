#pragma once
// The rider's owned helmets and suits and the ones worn.
#include <vector>

class RiderPartInfo {
public:
    std::vector<int> ownedRiderPartIds;
    int selectedHelmetID = 0;
    int selectedSuitID = 0;

    bool operator==(const RiderPartInfo&) const = default;
};
