#pragma once

namespace yumbo {

// The tutorials' files, the overlay, the pointing hand and the cell masks.
void RegisterTutorials();

}  // namespace yumbo
