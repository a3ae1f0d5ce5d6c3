#pragma once
// A local reminder notification; one row per group is chosen.
#include <string>

#include "game/Data/Model/BaseItem.h"

namespace Data::Model {

class Notify : public BaseItem {
public:
    std::string Title;
    std::string Message;
    double DeliveryTime = 0.0;  // seconds after local midnight of the first delivery
    double Interval = 0.0;      // seconds between repeats
    int GroupId = 0;
};

}  // namespace Data::Model
