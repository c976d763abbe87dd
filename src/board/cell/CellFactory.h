// Makes the board's cells, each with its view, and owns them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace yumbo {

class CellController;
class ICellController;
class Node;
struct GridManagerConfigurationData;

class CellFactory {
public:
    // The views become children of `parent`, laid out around its origin.
    CellFactory(const GridManagerConfigurationData& config, Node& parent);
    ~CellFactory();

    // The cell is unusable until it is given a type.
    ICellController& CreateCell(int x, int y);

private:
    const GridManagerConfigurationData& _config;
    Node& _parent;
    std::vector<std::unique_ptr<CellController>> _cells;
};

}  // namespace yumbo
