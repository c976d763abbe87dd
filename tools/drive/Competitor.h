#pragma once

#include "drive/Driver.h"

namespace yumbo {

// Gives the player what tournaments ask for, a name and a team, and restarts the game. The invitations then open.
void BecomeCompetitor(Driver& driver);

}  // namespace yumbo
