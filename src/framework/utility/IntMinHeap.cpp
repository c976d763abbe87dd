/*
 * Keeps integers in an array-backed binary heap in which no parent exceeds its children, so the
 * smallest is in front. Pop and Remove share one path, which searches linearly.
 */
#include "framework/utility/IntMinHeap.h"

#include <algorithm>

namespace yumbo {

void IntMinHeap::Push(int newItem) {
    _list.push_back(newItem);
    SiftUp(_list.size() - 1);
}

int IntMinHeap::Pop() {
    const int top = Peak();
    Remove(top);
    return top;
}

bool IntMinHeap::Remove(int item) {
    const auto index = static_cast<size_t>(std::ranges::find(_list, item) - _list.begin());
    // Among duplicates only the first found goes.
    if (index == _list.size()) return false;

    _list[index] = _list.back();
    _list.pop_back();
    if (index < _list.size()) {
        // The moved item may come from another branch: removing 11 from 1, 10, 2, 11, 12, 3, 4
        // puts 4 below 10, so it must rise.
        SiftDown(index);
        SiftUp(index);
    }
    return true;
}

void IntMinHeap::SiftUp(size_t index) {
    for (; index > 0 && _list[(index - 1) / 2] > _list[index]; index = (index - 1) / 2) {
        std::swap(_list[index], _list[(index - 1) / 2]);
    }
}

void IntMinHeap::SiftDown(size_t index) {
    while (index < _list.size() / 2) {
        size_t child = 2 * index + 1;
        if (child + 1 < _list.size() && _list[child] > _list[child + 1]) ++child;
        if (_list[child] >= _list[index]) return;
        std::swap(_list[index], _list[child]);
        index = child;
    }
}

}  // namespace yumbo
