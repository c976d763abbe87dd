/*
 * Wraps the preferences store, keeping a flag as the integer 1 or 0 and a date as
 * culture-independent text.
 */
#include "framework/utility/PreferencesExtension.h"

#include "engine/core/Preferences.h"
#include "framework/utility/DateTimeExtensions.h"

namespace yumbo::PreferencesExtension {

void SetBool(const std::string& key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }
void SetTrue(const std::string& key) { SetBool(key, true); }
void SetFalse(const std::string& key) { SetBool(key, false); }
// The default goes through the same 1 or 0 as a stored flag. Any positive number reads as true,
// zero and negative ones as false.
bool GetBool(const std::string& key, bool defaultValue) { return Preferences::GetInt(key, defaultValue ? 1 : 0) > 0; }

DateTime SetDateTime(const std::string& key, DateTime value) {
    Preferences::SetString(key, DateTimeExtensions::ToInvariantText(value));
    return value;
}

// The time is UTC, so a date read back has to be compared with UTC as well.
DateTime SetDateTimeAsNow(const std::string& key) { return SetDateTime(key, DateTime::UtcNow()); }

DateTime GetDateTime(const std::string& key, DateTime defaultValue) {
    return DateTimeExtensions::FromInvariantText(Preferences::GetString(key)).value_or(defaultValue);
}

}  // namespace yumbo::PreferencesExtension
