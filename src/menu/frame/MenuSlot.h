#pragma once

#include <string>

#include "look/Element.h"

namespace yumbo {

// An empty widget that becomes whatever is registered for the slot (see api/MenuSlots.h).
look::Element MenuSlot(std::string slot);

// Tells what fills the slot, if anything does and wants to know, that the menu is complete.
void InitializeSlot(Node& slot);

}  // namespace yumbo
