#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace yumbo {

// A heap entry; entries compare by their keys alone.
template <class T, class Key = float>
struct HeapObject {
    T target{};
    Key value{};

    auto operator<=>(const HeapObject& other) const { return value <=> other.value; }
};

// A binary heap of targets by key. It is not std::priority_queue because the order among equal keys decides which cells
// a boost reaches first, and must be the same on every platform.
template <class T, class Key, class RanksAfter>
class Heap {
public:
    explicit Heap(int size = 0) { _list.reserve(static_cast<size_t>(size)); }

    int Count() const { return static_cast<int>(_list.size()); }
    const T& Peek() const { return _list.at(0).target; }
    const Key& PeekSortValue() const { return _list.at(0).value; }
    void Clear() { _list.clear(); }

    void Push(T target, Key value) {
        Entry entry{std::move(target), std::move(value)};
        size_t index = _list.size();
        _list.emplace_back();
        for (; index > 0 && RanksAfter{}(_list[(index - 1) / 2], entry); index = (index - 1) / 2) {
            _list[index] = std::move(_list[(index - 1) / 2]);
        }
        _list[index] = std::move(entry);
    }

    // An empty heap gives an empty target and key.
    T Pop() { return PopEntry().target; }
    T Pop(Key& value) {
        Entry top = PopEntry();
        value = std::move(top.value);
        return std::move(top.target);
    }

    // Logs the targets in order, which empties the heap.
    void DebugValues() {
        while (!_list.empty()) Log::Info("{}", Pop());
    }

private:
    using Entry = HeapObject<T, Key>;

    Entry PopEntry() {
        if (_list.empty()) return {};
        Entry top = std::move(_list.front());
        Entry moving = std::move(_list.back());
        _list.pop_back();
        if (!_list.empty()) SiftDownFromTop(std::move(moving));
        return top;
    }

    void SiftDownFromTop(Entry moving) {
        size_t index = 0;
        while (index < _list.size() / 2) {
            size_t child = 2 * index + 1;
            if (child + 1 < _list.size() && RanksAfter{}(_list[child], _list[child + 1])) ++child;
            if (RanksAfter{}(_list[child], moving)) break;
            _list[index] = std::move(_list[child]);
            index = child;
        }
        _list[index] = std::move(moving);
    }

    std::vector<Entry> _list;
};

template <class T, class Key = float>
using MinHeap = Heap<T, Key, std::greater<>>;

template <class T, class Key = float>
using MaxHeap = Heap<T, Key, std::less<>>;

}  // namespace yumbo
