/*
 * Gives the text of a rider part kind; values outside the enumerators fall past the switch.
 */
#include "game/Data/Model/RiderType.h"

namespace Data::Model {

std::string_view RiderTypeName(RiderType type) {
    switch (type) {
        case RiderType::Helmet:
            return "Helmet";
        case RiderType::Suit:
            return "Suit";
    }
    return "Other";
}

}  // namespace Data::Model
