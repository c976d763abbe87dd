// What the season pass's layout files share.
#pragma once

#include "look/Element.h"

namespace yumbo {

class SeasonPassScreen;

// A progress bar that runs from the badge to the plate of the stage that it fills.
look::Element SeasonPassGauge(const look::Element& bar, const look::Element& stageNumber);

void LayOut(SeasonPassScreen& screen);

}  // namespace yumbo
