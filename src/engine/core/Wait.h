// Things for a coroutine to wait for. All but EndOfFrame resume after the components' Update, in the order in which the
// waits began, and never in the frame in which they began.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Task.h"

namespace yumbo {

Task<> NextFrame();
// After LateUpdate of this frame.
Task<> EndOfFrame();
// Game time, which follows Time::Scale.
Task<> Seconds(double seconds);
Task<> RealSeconds(double seconds);
// Does not suspend if the condition already holds. The condition is not asked again once its waiter is gone.
Task<> Until(std::function<bool()> condition);
Task<> WhenAll(std::vector<AnyTask> tasks);

}  // namespace yumbo
