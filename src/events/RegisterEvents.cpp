/*
 * Registers the kinds of event one after another; a new kind needs both a declaration and a call
 * here.
 */
#include "events/RegisterEvents.h"

namespace yumbo {

void RegisterSeasonPass();
void RegisterKittyBank();
void RegisterSpecialOffer();
void RegisterTreasureHunt();
void RegisterWeekdays();
void RegisterTournaments();
void RegisterCrownRush();

void RegisterEvents() {
    RegisterSeasonPass();
    RegisterKittyBank();
    RegisterSpecialOffer();
    RegisterTreasureHunt();
    RegisterWeekdays();
    RegisterTournaments();
    RegisterCrownRush();
}

}  // namespace yumbo
