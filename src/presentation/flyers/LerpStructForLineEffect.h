#pragma once

#include "engine/scene/Node.h"

namespace yumbo {

class ICellController;

// A node on its way to a cell.
struct LerpStructForLineEffect {
    Ref<Node> Item;
    ICellController* Cell = nullptr;
    float StartDistance = 0;  // Squared.

    bool operator==(const LerpStructForLineEffect&) const = default;
};

}  // namespace yumbo
