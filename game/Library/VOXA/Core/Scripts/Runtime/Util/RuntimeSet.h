#pragma once
// A registry asset of live items (the entity set): an ordered list of weak handles, in
// registration order, without duplicates. Every access first drops entries whose item is gone.
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/ListExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

template <class T>
class RuntimeSet : public DataAsset {
public:
    // The live list, for iterating and indexing.
    std::vector<engine::Ref<T>>& Items() {
        Extensions::ListExtensions::RemoveNullElements(_items);
        return _items;
    }

    void AddItem(T& item) {
        Extensions::ListExtensions::RemoveNullElements(_items);
        if (Contains(item)) {
            return;
        }
        _items.emplace_back(item);
    }

    void RemoveItem(T& item) {
        Extensions::ListExtensions::RemoveNullElements(_items);
        const auto found =
            std::find_if(_items.begin(), _items.end(),
                         [&](const engine::Ref<T>& entry) { return entry == &item; });
        if (found != _items.end()) {
            _items.erase(found);
        }
    }

    // None for an index out of range.
    T* GetItem(int index) {
        if (index < 0) {
            return nullptr;
        }
        Extensions::ListExtensions::RemoveNullElements(_items);
        if (index >= static_cast<int>(_items.size())) {
            return nullptr;
        }
        return _items[static_cast<std::size_t>(index)].get();
    }

    int Count() { return static_cast<int>(Items().size()); }

protected:
    bool Contains(const T& item) const {
        return std::any_of(_items.begin(), _items.end(),
                           [&](const engine::Ref<T>& entry) { return entry == &item; });
    }

    std::vector<engine::Ref<T>> _items;
};

}  // namespace VOXA
