#pragma once
// A growable list that never allocates while it is filled within its capacity, cleared or
// iterated: recorders append thousands of frames per race into it. It grows by a fixed step,
// clearing keeps the storage, and its one enumerator is reused, so a list supports one
// enumeration at a time. Out-of-range indexes log "Index out of bounds." and read the default.
#include <cstddef>
#include <memory>
#include <utility>

namespace VOXA {

namespace detail {
void LogIndexOutOfBounds();
}

template <class T>
class ListNonAlloc {
public:
    class ListNonAllocEnumerator {
    public:
        explicit ListNonAllocEnumerator(ListNonAlloc& list) : _list(&list) {}
        bool MoveNext() { return ++_currentIndex < _list->Count(); }
        T Current() const { return (*_list)[_currentIndex]; }
        void Reset() { _currentIndex = -1; }
        void Dispose() {}

    private:
        ListNonAlloc* _list;
        int _currentIndex = -1;
    };

    ListNonAlloc(int capacity, int expandSize)
        : _array(std::make_unique<T[]>(static_cast<std::size_t>(capacity > 0 ? capacity : 0))),
          _capacity(capacity > 0 ? capacity : 0),
          _expandSize(expandSize > 0 ? expandSize : 1),
          _enumerator(*this) {}
    ListNonAlloc(const ListNonAlloc&) = delete;
    ListNonAlloc& operator=(const ListNonAlloc&) = delete;

    int Count() const { return _count; }
    int Capacity() const { return _capacity; }

    void Add(T item) {
        if (_count >= _capacity) {
            const int grown = _capacity + _expandSize;
            auto larger = std::make_unique<T[]>(static_cast<std::size_t>(grown));
            for (int i = 0; i < _capacity; ++i) {
                larger[static_cast<std::size_t>(i)] =
                    std::move(_array[static_cast<std::size_t>(i)]);
            }
            _array = std::move(larger);
            _capacity = grown;
        }
        _array[static_cast<std::size_t>(_count++)] = std::move(item);
    }

    void Remove(const T& item) {
        for (int i = 0; i < _count; ++i) {
            if (_array[static_cast<std::size_t>(i)] == item) {
                ShiftDownFrom(i);
                return;
            }
        }
    }

    void RemoveAt(int index) {
        if (!InRange(index)) {
            detail::LogIndexOutOfBounds();
            return;
        }
        ShiftDownFrom(index);
    }

    T operator[](int index) const {
        if (!InRange(index)) {
            detail::LogIndexOutOfBounds();
            return T{};
        }
        return _array[static_cast<std::size_t>(index)];
    }
    void Set(int index, T value) {
        if (!InRange(index)) {
            detail::LogIndexOutOfBounds();
            return;
        }
        _array[static_cast<std::size_t>(index)] = std::move(value);
    }

    bool Contains(const T& item) const {
        for (int i = 0; i < _count; ++i) {
            if (_array[static_cast<std::size_t>(i)] == item) {
                return true;
            }
        }
        return false;
    }

    // The slots keep their contents until overwritten.
    void Clear() { _count = 0; }

    ListNonAllocEnumerator& GetEnumerator() {
        _enumerator.Reset();
        return _enumerator;
    }

    // Range-for over the items in use, without the enumerator.
    const T* begin() const { return _array.get(); }
    const T* end() const { return _array.get() + _count; }

private:
    bool InRange(int index) const { return index >= 0 && index < _count; }
    void ShiftDownFrom(int index) {
        for (int i = index; i + 1 < _count; ++i) {
            _array[static_cast<std::size_t>(i)] =
                std::move(_array[static_cast<std::size_t>(i + 1)]);
        }
        --_count;
    }

    std::unique_ptr<T[]> _array;
    int _capacity;
    int _count = 0;
    int _expandSize;
    ListNonAllocEnumerator _enumerator;
};

}  // namespace VOXA
