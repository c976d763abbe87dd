#pragma once

#include <limits>
#include <vector>

namespace yumbo {

// A heap of plain numbers, smallest first, from which any one can be removed.
class IntMinHeap {
public:
    // What Pop and Peak give when the heap is empty.
    static constexpr int kEmpty = std::numeric_limits<int>::min();

    explicit IntMinHeap(int size = 0) { _list.reserve(static_cast<size_t>(size)); }

    int Count() const { return static_cast<int>(_list.size()); }
    int Peak() const { return _list.empty() ? kEmpty : _list.front(); }
    // In heap order.
    const std::vector<int>& ToArray() const { return _list; }

    void Push(int newItem);
    int Pop();
    // Removes one entry of that value; false when there is none.
    bool Remove(int item);
    void Clear() { _list.clear(); }

private:
    void SiftUp(size_t index);
    void SiftDown(size_t index);

    std::vector<int> _list;
};

}  // namespace yumbo
