#pragma once

namespace yumbo {

// The Team and leaderboard pages, and the team, name and invitation screens.
void RegisterSocial();

}  // namespace yumbo
