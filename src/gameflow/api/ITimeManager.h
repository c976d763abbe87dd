// Named time stamps that survive a restart. Mention a name before asking for its age.
#pragma once

#include <string>

namespace yumbo {

class ITimeManager {
public:
    virtual ~ITimeManager() = default;

    // Sets the stamp to now, or to `passedSeconds` ago, and saves it.
    virtual void StartTimeCycle(const std::string& timeObjectName, int passedSeconds = 0) = 0;
    // Whole seconds since the stamp: INT_MAX if it was never set, negative if it lies in the future.
    virtual int UpdateTimeCycle(const std::string& timeObjectName) const = 0;
    // Reads the stamp from the preferences, unless it is known already.
    virtual void MentionTimeObject(const std::string& timeObjectName) = 0;
};

}  // namespace yumbo
