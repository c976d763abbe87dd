#pragma once

namespace yumbo {

// Declares the pools, effects and makers of every kind of item beyond cubes and boosts.
void RegisterItems();

// Its parts, one for each feature folder.
void RegisterBreakables();

}  // namespace yumbo
