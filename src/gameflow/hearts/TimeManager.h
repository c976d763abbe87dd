// Keeps the named time stamps in memory and in the preferences under the same names.
#pragma once

#include <map>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "gameflow/api/ITimeManager.h"

namespace yumbo {

class TimeManager final : public Object, public ITimeManager {
public:
    TimeManager();

    void StartTimeCycle(const std::string& timeObjectName, int passedSeconds = 0) override;
    int UpdateTimeCycle(const std::string& timeObjectName) const override;
    void MentionTimeObject(const std::string& timeObjectName) override;
    // Makes the stamp as old as can be.
    void ResetToMin(const std::string& timeObjectName);

private:
    void Store(const std::string& timeObjectName, DateTime stamp);

    std::map<std::string, DateTime> _timeObjectList;  // UTC
};

}  // namespace yumbo
