#include "items/RegisterItems.h"

namespace yumbo {

void RegisterItems() { RegisterBreakables(); }

}  // namespace yumbo
