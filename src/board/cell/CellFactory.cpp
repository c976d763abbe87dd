/*
 * Builds a cell in two halves, a view from the template and a controller, then ties them together
 * through Initialize.
 */
#include "board/cell/CellFactory.h"

#include "board/api/IInputManager.h"
#include "board/cell/CellController.h"
#include "board/cell/CellView.h"
#include "board/config/GridManagerConfigurationData.h"
#include "board/grid/BoardTemplates.h"
#include "engine/scene/Node.h"

namespace yumbo {

CellFactory::CellFactory(const GridManagerConfigurationData& config, Node& parent) : _config(config), _parent(parent) {}

// Defined here because destroying the cells needs the full CellController, which the header only
// declares.
CellFactory::~CellFactory() = default;

ICellController& CellFactory::CreateCell(int x, int y) {
    CellView& view = InstantiateBoardTemplate(_config._cellTemplate, &_parent).Require<CellView>();
    // Each cell is held by pointer, so returned references stay valid as the vector grows.
    CellController& cell = *_cells.emplace_back(std::make_unique<CellController>(view, Inputs(), GridIndex{x, y}));
    view.Initialize(cell, {x, y}, {_config.CellSizeX(), _config.CellSizeY()});
    return cell;
}

}  // namespace yumbo
