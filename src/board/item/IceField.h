// Where the board's ice is, and whether it may still spread during this move. Shared, as `Local<IceField>()`, by the
// ice itself, the grid manager that spreads it, and whatever forbids that.
#pragma once

#include <algorithm>

#include "board/api/ICellController.h"

namespace yumbo {

class IceField {
public:
    bool CanGenerateIce() const { return _canGenerateIce; }
    void ResetGeneration() { _canGenerateIce = true; }
    void IgnoreIceGeneration() { _canGenerateIce = false; }

    // The iced cells, in the order in which they froze.
    const CellStack& GetIceList() const { return _iceList; }
    int IceCount() const { return static_cast<int>(_iceList.size()); }
    void AddToIceGroup(ICellController& cell) { _iceList.push_back(&cell); }

    void RemoveFromIceGroup(const ICellController& cell) {
        if (auto found = std::ranges::find(_iceList, &cell); found != _iceList.end()) _iceList.erase(found);
    }

    void ResetIce() {
        _canGenerateIce = true;
        _iceList.clear();
    }

private:
    CellStack _iceList;
    bool _canGenerateIce = true;
};

}  // namespace yumbo
