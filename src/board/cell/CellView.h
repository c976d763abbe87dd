// A cell's place in the scene: it knows where the cell is, and turns a click on it into the cell's tap.
#pragma once

#include "board/api/GridIndex.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace yumbo {

class ICellController;

class CellView final : public Component, public ui::PointerHandler {
public:
    // Places the view relative to its parent, which is the board's middle, and hides it.
    void Initialize(ICellController& cellController, GridIndex index, Vec2 cellSize);

    Vec2 Position() const;
    void SetPosition(Vec2 position);
    void SetActive(bool status);

    void OnPointerClick(const ui::PointerEvent& event) override;

private:
    ICellController* _cellController = nullptr;
};

}  // namespace yumbo
