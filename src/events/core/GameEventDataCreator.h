// Two filled definitions as a server would send them, both in their active window now. The game does not use them; they
// are examples, and material for tests.
#pragma once

#include "events/api/SeasonPassData.h"
#include "events/special_offer/SpecialOfferData.h"

namespace yumbo::GameEventDataCreator {

SeasonPassData CreateDefaultSeasonPassData();
SpecialOfferData CreateDefaultSpecialOffer();

}  // namespace yumbo::GameEventDataCreator
