#include "events/RegisterEvents.h"

#include "events/PendingKinds.h"

namespace yumbo {

void RegisterSeasonPass();
void RegisterKittyBank();
void RegisterSpecialOffer();

void RegisterEvents() {
    RegisterSeasonPass();
    RegisterKittyBank();
    RegisterSpecialOffer();

    pending::AddTreasureHunt();
    pending::AddRocketMonday();
    pending::AddFirstTryTuesday();
    pending::AddBombWednesday();
    pending::AddMovesThursday();
    pending::AddDiscoFriday();
    pending::AddThreeStarSaturday();
    pending::AddComboSunday();
}

}  // namespace yumbo
