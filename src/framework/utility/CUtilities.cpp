/*
 * Offers the platform's name, a clamped ratio, and pattern checks and clean-up for phone numbers.
 */
#include "framework/utility/CUtilities.h"

#include <algorithm>

#include "framework/utility/Regex.h"
#include "framework/utility/StringExtensions.h"

#ifdef __APPLE__
#include <TargetConditionals.h>
#endif

namespace yumbo::CUtilities {

std::string_view GetPlatform() {
#if defined(_WIN32)
    return "windowsstandalone";
#elif defined(__APPLE__) && TARGET_OS_IOS
    return "ios";
#else
    return "android";
#endif
}

float GetPercent(float target, float max) { return std::clamp(target * 100.0f / max / 100.0f, 0.0f, 1.0f); }

bool IsPhoneNumber(std::string_view text) { return Regex(R"(^(\+[0-9]{9})$)").IsMatch(text); }

bool IsMobilePhoneNumber(std::string_view text) { return Regex(R"(^(09|9)\d{9}$)").IsMatch(text); }

bool IsMyMobilePhoneNumber(std::string_view text) {
    // The pattern is not anchored, so a number inside a longer text also matches.
    return Regex(R"((0|\+98)?[ ,()-]{0,2}9[1-4|][ ,()-]{0,2}(?:[0-9][ ,()-]{0,2}){8})").IsMatch(text);
}

std::optional<std::string> GetFormatedMobilePhoneNumber(std::string_view number) {
    constexpr std::string_view kCountryCode = "98";
    constexpr size_t kNationalLength = 10;

    if (!IsMyMobilePhoneNumber(number)) return std::nullopt;
    // The plus sign and then the zero must go first, since the country code is looked for at the
    // very start.
    std::string digits = StringExtensions::Replace(RemoveWhiteSpaces(number), "+", "");
    if (digits.starts_with('0')) digits.erase(0, 1);
    // "+98 912 345 6789" has become "989123456789", 12 digits, and ends as "9123456789". The
    // length check keeps a ten-digit number that itself begins with 98 whole.
    if (digits.starts_with(kCountryCode) && digits.size() > kNationalLength) digits.erase(0, kCountryCode.size());
    return digits;
}

std::string RemoveWhiteSpaces(std::string_view text) { return Regex(R"(\s+)").Replace(text, ""); }

}  // namespace yumbo::CUtilities
