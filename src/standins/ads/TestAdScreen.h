// The stand-in's video: a full-screen cartoon with a countdown and a button to skip it.
#pragma once

#include "engine/core/Task.h"

namespace yumbo {

// Tells whether the player watched to the end.
Task<bool> PlayTestAd();

}  // namespace yumbo
