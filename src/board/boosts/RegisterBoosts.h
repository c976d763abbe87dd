#pragma once

namespace yumbo {

// The pools and makers of the rocket, the bomb and the colour-clearing cube.
void RegisterBoosts();

}  // namespace yumbo
