// The board's layout in world units, and the templates that it is made of.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Record.h"

namespace yumbo {

struct GridManagerConfigurationData {
    static constexpr const char* kAssetName = "GridManagerData";
    static constexpr const char* kTemplateBundle = "board";

    Vec2 _gridPivot{0, -0.42f};
    // Both the step between columns and the width of a cell's click area.
    float _scaleSizeX = 0.59f;
    // The height of the click area. CellView sets the rows slightly closer than this, so that they
    // overlap.
    float _scaleSizeY = 0.6f;
    // The template's root must carry a CellView and a Collider, as CellFactory and CellView
    // require them.
    std::string _cellTemplate = "Cell";
    std::string _backCellTemplate = "BackCell";
    std::string _outputPortalTemplate = "OutputPortal";
    std::string _inputPortalTemplate = "InputPortal";

    Vec2 GridPivot() const { return _gridPivot; }
    float CellSizeX() const { return _scaleSizeX; }
    float CellSizeY() const { return _scaleSizeY; }
};
RECORD(GridManagerConfigurationData, _gridPivot, _scaleSizeX, _scaleSizeY, _cellTemplate, _backCellTemplate,
       _outputPortalTemplate, _inputPortalTemplate)

}  // namespace yumbo
