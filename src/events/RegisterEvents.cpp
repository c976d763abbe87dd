#include "events/RegisterEvents.h"

#include "events/PendingKinds.h"

namespace yumbo {

void RegisterEvents() {
    pending::AddSeasonPass();
    pending::AddKittyBank();
    pending::AddSpecialOffer();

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
