/*
 * Reaches each feature folder's two entry points through one table. RegisterItems walks it for the
 * functions that add pools, effects and makers, and DeclareItemKinds walks it for those that
 * append kind facts, both in table order.
 */
#include "items/RegisterItems.h"

namespace yumbo {
namespace {

// Each feature folder, once.
struct Folder {
    void (*declare)(ItemKindList&);
    void (*add)();
};

// A new folder needs one row here with both functions; without it neither loop reaches them.
constexpr Folder kFolders[] = {
    {DeclareFirework, RegisterFirework},     {DeclareIce, RegisterIce},
    {DeclareTurning, RegisterTurning},       {DeclareCollectables, RegisterCollectables},
    {DeclareGenerators, RegisterGenerators}, {DeclareOverlays, RegisterOverlays},
    {DeclareBreakables, RegisterBreakables}, {DeclareBlockers, RegisterBlockers},
    {DeclareLarge, RegisterLarge},           {DeclareJam, RegisterJam},
    {DeclareColored, RegisterColored},       {DeclareRoamers, RegisterRoamers},
    {DeclareRabbits, RegisterRabbits},       {DeclareToasters, RegisterToasters},
    {DeclareSpreaders, RegisterSpreaders},   {DeclareCrates, RegisterCrates},
};

}  // namespace

void RegisterItems() {
    for (const Folder& folder : kFolders) folder.add();
}

void DeclareItemKinds(ItemKindList& kinds) {
    for (const Folder& folder : kFolders) folder.declare(kinds);
}

}  // namespace yumbo
