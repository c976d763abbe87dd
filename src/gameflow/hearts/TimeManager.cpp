/*
 * Measures the age of named UTC stamps in seconds and writes each change through to the
 * preferences. A name has to be loaded by MentionTimeObject or set by a Store before its age means
 * anything.
 */
#include "gameflow/hearts/TimeManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/Preferences.h"
#include "framework/locator/CServiceLocator.h"

namespace yumbo {

TimeManager::TimeManager() { CServiceLocator::Register<ITimeManager>(this); }

void TimeManager::StartTimeCycle(const std::string& timeObjectName, int passedSeconds) {
    // Backdates the stamp: with passedSeconds at 600, UpdateTimeCycle returns about 600 right
    // away.
    Store(timeObjectName, DateTime::UtcNow() - TimeSpan::FromSeconds(passedSeconds));
}

int TimeManager::UpdateTimeCycle(const std::string& timeObjectName) const {
    const auto stamp = _timeObjectList.find(timeObjectName);
    // An unknown name counts as endlessly old, not as just started.
    if (stamp == _timeObjectList.end()) return INT_MAX;
    const std::int64_t seconds = (DateTime::UtcNow() - stamp->second).ticks / TimeSpan::kTicksPerSecond;
    // Negative if the clock was set back. The clamp keeps very old stamps from wrapping in the
    // narrowing to int.
    return static_cast<int>(std::clamp<std::int64_t>(seconds, INT_MIN, INT_MAX));
}

void TimeManager::MentionTimeObject(const std::string& timeObjectName) {
    // A stamp already in memory wins over the stored text. Text that does not parse gives the
    // default stamp.
    _timeObjectList.try_emplace(timeObjectName,
                                DateTime::Parse(Preferences::GetString(timeObjectName)).value_or(DateTime{}));
}

void TimeManager::ResetToMin(const std::string& timeObjectName) { Store(timeObjectName, DateTime{}); }

void TimeManager::Store(const std::string& timeObjectName, DateTime stamp) {
    _timeObjectList[timeObjectName] = stamp;
    Preferences::SetString(timeObjectName, stamp.ToIso());
    Preferences::Save();
}

}  // namespace yumbo
