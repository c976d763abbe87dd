#pragma once

namespace yumbo {

// Declares the templates and pools of the board's effects and animations.
void RegisterPresentation();

}  // namespace yumbo
