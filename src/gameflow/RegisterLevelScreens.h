// Declares the loading screens, the popups around a level, and the display's pool and template.
#pragma once

namespace yumbo {

void RegisterLevelScreens();

}  // namespace yumbo
