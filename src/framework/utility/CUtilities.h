#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yumbo::CUtilities {

// The platform's folder of asset bundles: "windowsstandalone", "ios", or "android" on every other platform.
std::string_view GetPlatform();

// The share of `max` that `target` makes, from 0 to 1.
float GetPercent(float target, float max);

// A plus sign and nine digits.
bool IsPhoneNumber(std::string_view text);
// "09" or "9" and nine digits.
bool IsMobilePhoneNumber(std::string_view text);
// Whether the text holds a mobile number, with or without its prefix and separators.
bool IsMyMobilePhoneNumber(std::string_view text);
// Without white space, country code and leading zero; nothing when the text holds no mobile number.
std::optional<std::string> GetFormatedMobilePhoneNumber(std::string_view number);

std::string RemoveWhiteSpaces(std::string_view text);

}  // namespace yumbo::CUtilities
