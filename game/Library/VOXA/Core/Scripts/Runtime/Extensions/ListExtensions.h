#pragma once
// List operations the kit shares: purge of empty entries, shuffle, random pick, wrapping
// neighbours and move. Random choices draw from a seeded source (the engine's shared one by
// default) so that a race set up from the same seed comes out the same.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Random.h"

namespace VOXA::Extensions {

namespace detail {
template <class T>
bool IsEmptyEntry(const T& entry) {
    if constexpr (requires { static_cast<bool>(entry); }) {
        return !static_cast<bool>(entry);
    } else {
        return false;
    }
}
}  // namespace detail

class ListExtensions {
public:
    // Removes every entry that holds nothing (an empty handle or pointer), last to first.
    template <class T>
    static void RemoveNullElements(std::vector<T>& list) {
        for (std::size_t i = list.size(); i-- > 0;) {
            if (detail::IsEmptyEntry(list[i])) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }

    // Fisher-Yates: while n > 1, pick k in 0..n-1, decrease n, swap k and n.
    template <class T>
    static void Shuffle(std::vector<T>& list, engine::Random& random = engine::Random::Shared()) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = random.Range(0, n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // The list must not be empty.
    template <class T>
    static const T& GetRandom(const std::vector<T>& list,
                              engine::Random& random = engine::Random::Shared()) {
        return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    }

    // The entry after the element's first occurrence, wrapping; the first entry when the
    // element is not listed. The list must not be empty.
    template <class T>
    static const T& GetNext(const std::vector<T>& list, const T& element) {
        const auto found = std::find(list.begin(), list.end(), element);
        if (found == list.end() || found + 1 == list.end()) {
            return list.front();
        }
        return *(found + 1);
    }

    // The entry before the element's first occurrence, wrapping; the last entry when the element
    // is not listed. The list must not be empty.
    template <class T>
    static const T& GetPrevious(const std::vector<T>& list, const T& element) {
        const auto found = std::find(list.begin(), list.end(), element);
        if (found == list.end() || found == list.begin()) {
            return list.back();
        }
        return *(found - 1);
    }

    // Takes the entry out at oldIndex and inserts it at newIndex of the shortened list.
    template <class T>
    static void Move(std::vector<T>& list, int oldIndex, int newIndex) {
        T item = std::move(list[static_cast<std::size_t>(oldIndex)]);
        list.erase(list.begin() + oldIndex);
        list.insert(list.begin() + newIndex, std::move(item));
    }
};

}  // namespace VOXA::Extensions
