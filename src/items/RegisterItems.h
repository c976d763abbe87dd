#pragma once

namespace yumbo {

// Declares the pools, effects and makers of every kind of item beyond cubes and boosts.
void RegisterItems();

// Its parts, one for each feature folder.
void RegisterOverlays();
void RegisterGenerators();
void RegisterCollectables();
void RegisterTurning();
void RegisterIce();
void RegisterFirework();
void RegisterBreakables();
void RegisterBlockers();
void RegisterLarge();
void RegisterJam();
void RegisterColored();
void RegisterRoamers();
void RegisterRabbits();
void RegisterToasters();
void RegisterSpreaders();
void RegisterCrates();

}  // namespace yumbo
