#pragma once

namespace yumbo {

// The coloured cube's pool and makers.
void RegisterBeads();

}  // namespace yumbo
