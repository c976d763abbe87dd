#pragma once

namespace yumbo {

// Asks for an attempt to authenticate, unless the player is authenticated or one is under way.
void AskForAuthentication();

// Whether the player is authenticated. If not, it shows the no-internet notice and starts another attempt.
bool RequireServer();

}  // namespace yumbo
