/*
 * Strips typed text by running the header's patterns over it one after another.
 */
#include "framework/validation/RegexLib.h"

#include "framework/utility/Regex.h"
#include "framework/utility/StringExtensions.h"

namespace yumbo::RegexLib {
namespace {

std::string WithoutTags(std::string_view text) { return Regex(RemoveTags).Replace(text, ""); }
std::string WithSingleSpaces(std::string_view text) { return Regex(DoubleString).Replace(text, " "); }

}  // namespace

std::string GetAvailableCharacters(std::string_view text) {
    return WithoutTags(WithSingleSpaces(Regex(AvailableCharacters).Replace(text, "")));
}

// Tags go first, since removing one can leave a double space: "a <b> c" becomes "a  c" and then "a
// c".
std::string CleanName(std::string_view name) { return StringExtensions::Trim(WithSingleSpaces(WithoutTags(name))); }

}  // namespace yumbo::RegexLib
