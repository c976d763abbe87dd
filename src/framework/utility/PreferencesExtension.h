#pragma once

// Flags and dates in the preferences store.

#include <string>

#include "engine/core/DateTime.h"

namespace yumbo::PreferencesExtension {

void SetBool(const std::string& key, bool value);
void SetTrue(const std::string& key);
void SetFalse(const std::string& key);
bool GetBool(const std::string& key, bool defaultValue = false);

// Dates are kept to the second. The setters return the date they were given.
DateTime SetDateTime(const std::string& key, DateTime value);
DateTime SetDateTimeAsNow(const std::string& key);
// The default is also given for a text that is no date.
DateTime GetDateTime(const std::string& key, DateTime defaultValue = {});

}  // namespace yumbo::PreferencesExtension
