#pragma once

namespace yumbo {

// Whether the player is authenticated. If not, it shows the no-internet notice and starts another attempt.
bool RequireServer();

}  // namespace yumbo
