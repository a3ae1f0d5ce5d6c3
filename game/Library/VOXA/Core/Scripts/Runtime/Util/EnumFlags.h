#pragma once
// Reads an enumeration field used as a bit set (bit i stands for the member with index i), such
// as the race states in which trackside cameras take over. The number of members of E comes from
// a specialisation of kEnumCount<E> next to the enumeration.
#include <type_traits>
#include <vector>

namespace VOXA {

template <class E>
inline constexpr int kEnumCount = 0;

class EnumFlags {
public:
    // The indexes 0 .. count-1 whose bit is set, in order.
    template <class E>
    requires std::is_enum_v<E>
    static std::vector<int> GetSelectedIndexes(E value) {
        static_assert(kEnumCount<E> > 0, "declare kEnumCount for this enumeration");
        const auto bits = static_cast<long long>(value);
        std::vector<int> indexes;
        for (int i = 0; i < kEnumCount<E>; ++i) {
            if ((bits >> i) & 1) {
                indexes.push_back(i);
            }
        }
        return indexes;
    }
};

}  // namespace VOXA
