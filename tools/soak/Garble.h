// Spoils a server's answer while keeping it well-formed, so that the damage gets past the parser and reaches the
// screens.
#pragma once

#include <string>

#include "soak/Chance.h"

namespace yumbo::soak {

// Changes one value of a JSON text, also within JSON that is quoted in it. Any other text is replaced as a whole.
std::string Garble(const std::string& text, Chance& chance);

}  // namespace yumbo::soak
