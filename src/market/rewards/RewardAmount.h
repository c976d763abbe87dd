// How a reward's amount reads on a card or a reward's screen. Unlimited lives are a duration and read as time: the
// largest unit that is not zero, in the player's language ("15 min", "2 hr"), as the reward views of unlimited lives
// show it. Every other amount is a count, "+3".
#pragma once

#include "look/Words.h"
#include "market/api/RewardType.h"

namespace yumbo {

// What an amount of `Life` counts, by where the reward comes from: seconds of unlimited lives in the live events'
// rewards and their chests, and plain lives in the menu's chests. (A shop product's counts hours, and its badge says
// so itself.)
enum class LivesCount { Seconds, Lives };

bool IsDuration(RewardType kind, LivesCount lives);
// The time of `seconds`: what every duration reads.
look::Words DurationText(int seconds);
// A duration as time, with no sign; anything else as "+" and the count.
look::Words AmountText(RewardType kind, int count, LivesCount lives);

}  // namespace yumbo
