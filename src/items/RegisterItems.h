#pragma once

#include "board/api/ItemKind.h"

namespace yumbo {

// Declares the pools, effects and makers of every kind of item beyond cubes and boosts, in this world.
void RegisterItems();
// Adds the facts of the same kinds (board/api/ItemKind.h), which hold in every world.
void DeclareItemKinds(ItemKindList& kinds);

// Their parts, two for each feature folder.
void RegisterOverlays();
void DeclareOverlays(ItemKindList& kinds);
void RegisterGenerators();
void DeclareGenerators(ItemKindList& kinds);
void RegisterCollectables();
void DeclareCollectables(ItemKindList& kinds);
void RegisterTurning();
void DeclareTurning(ItemKindList& kinds);
void RegisterIce();
void DeclareIce(ItemKindList& kinds);
void RegisterFirework();
void DeclareFirework(ItemKindList& kinds);
void RegisterBreakables();
void DeclareBreakables(ItemKindList& kinds);
void RegisterBlockers();
void DeclareBlockers(ItemKindList& kinds);
void RegisterLarge();
void DeclareLarge(ItemKindList& kinds);
void RegisterJam();
void DeclareJam(ItemKindList& kinds);
void RegisterColored();
void DeclareColored(ItemKindList& kinds);
void RegisterRoamers();
void DeclareRoamers(ItemKindList& kinds);
void RegisterRabbits();
void DeclareRabbits(ItemKindList& kinds);
void RegisterToasters();
void DeclareToasters(ItemKindList& kinds);
void RegisterSpreaders();
void DeclareSpreaders(ItemKindList& kinds);
void RegisterCrates();
void DeclareCrates(ItemKindList& kinds);

}  // namespace yumbo
