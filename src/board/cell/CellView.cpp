/*
 * Places a cell's node by its grid index, shows or hides it, and passes clicks on to the
 * controller.
 */
#include "board/cell/CellView.h"

#include "board/api/ICellController.h"
#include "engine/gfx/Collider.h"
#include "engine/scene/Node.h"

namespace yumbo {
namespace {

// Rows overlap by a hair, so that no line shows between stacked items.
constexpr float kRowOverlap = 0.003f;
constexpr float kRowDrop = 0.005f;

}  // namespace

void CellView::Initialize(ICellController& cellController, GridIndex index, Vec2 cellSize) {
    _cellController = &cellController;
    const GridIndex fromMiddle = index - GridIndex{GRID_SIZE / 2, GRID_SIZE / 2};
    // At a cell size of 0.59 by 0.6, the cell two columns right and one row up from the middle
    // lies at x = 1.18 and y = 0.597 - 0.005 = 0.592.
    GetNode().SetLocalPosition({fromMiddle.x * cellSize.x, fromMiddle.y * (cellSize.y - kRowOverlap) - kRowDrop});
    GetNode().Require<Collider>().SetSize(cellSize);
    // Stays hidden until SetCellType makes the cell usable.
    SetActive(false);
}

Vec2 CellView::Position() const { return GetNode().Position(); }

void CellView::SetPosition(Vec2 position) { GetNode().SetPosition(position); }

void CellView::SetActive(bool status) { GetNode().SetActive(status); }

void CellView::OnPointerClick(const ui::PointerEvent&) { _cellController->OnClick(); }

}  // namespace yumbo
