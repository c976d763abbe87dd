// What every tutorial spot announces, whichever one is playing. Reached as `Local<TutorialSignals>()`.
#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace yumbo {

struct TutorialSignals {
    // Both carry the tutorial's name and "stage" followed by the stage's number, counted from 1.
    Signal<std::string, std::string> OnTutorialStarted;
    Signal<std::string, std::string> OnTutorialFinished;
    // Left by whoever waits for a chest or live-event tutorial; run once when it ends, then cleared.
    Callback<> OnTutorialDone;
};

}  // namespace yumbo
