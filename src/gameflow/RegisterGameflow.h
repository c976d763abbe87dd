// Declares the game flow's screens, pools and templates to the current world.
#pragma once

namespace yumbo {

void RegisterGameflow();

}  // namespace yumbo
