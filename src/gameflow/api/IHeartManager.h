// The rules of lives: the refill timer, unlimited lives and a maximum raised for a time.
// The count itself belongs to the player profile.
#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace yumbo {

class IHeartManager {
public:
    static constexpr int kDefaultMaxHeartCount = 5;

    virtual ~IHeartManager() = default;

    // Seconds to regain one life, as the settings say.
    virtual int HeartRestoreCycle() const = 0;

    // Despite its name, the seconds that have *passed* in the current refill period.
    virtual int GetRemainHeartTime() const = 0;
    virtual int MaxHeartCount() const = 0;
    // Called by the profile after it has removed lives.
    virtual void OnHeartConsumed(int count) = 0;
    // Both add to whatever unlimited time is left.
    virtual void StartUnlimitedHeart(int hourCount, int minuteCount) = 0;
    virtual void StartUnlimitedHeart(int seconds) = 0;
    virtual void StopUnlimitedHeart() = 0;
    // What is left of the running period of unlimited lives; 0 when none runs.
    virtual int UnlimitedSecondsLeft() const = 0;
    // Raises the maximum until `endDate` (UTC).
    virtual void ChangeMaxHeart(int maxHeart, DateTime endDate, const std::string& source) = 0;
};

}  // namespace yumbo
