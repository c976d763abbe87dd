// Declares the kinds of live event, their home-page widgets and their screens to the current world.
#pragma once

namespace yumbo {

void RegisterEvents();

}  // namespace yumbo
