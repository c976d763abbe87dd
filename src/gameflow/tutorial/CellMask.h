// A pooled window in the tutorial's dimming, over one cell, that passes taps on to it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace yumbo {

class ICellController;

class CellMask final : public Component, public ui::PointerHandler {
public:
    static constexpr const char* kPoolName = "CellMask";
    // A cell's, in world units.
    static constexpr Vec2 kSize{0.6f, 0.6f};
    // What the cell's item fills of it.
    static constexpr Vec2 kItemSize{0.5f, 0.5f};

    void SetData(ICellController& cell, Callback<ICellController*> onCellMaskClick) {
        _maskCell = &cell;
        _onCellMaskClick = std::move(onCellMaskClick);
    }

    void OnPointerClick(const ui::PointerEvent&) override { _onCellMaskClick(_maskCell); }

private:
    ICellController* _maskCell = nullptr;
    Callback<ICellController*> _onCellMaskClick;
};

}  // namespace yumbo
