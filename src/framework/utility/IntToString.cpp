/*
 * Turns numbers into text, copying a ready-made string for 0 to 100 and converting the others on
 * the spot.
 */
#include "framework/utility/IntToString.h"

#include <utility>

namespace yumbo::IntToString {
namespace {

std::string Text(auto value) {
    const auto& texts = NumberString();
    // The cmp functions compare by value across signed and unsigned types, so -1 fails the first
    // test instead of becoming a huge index.
    const bool isCached = std::cmp_greater_equal(value, 0) && std::cmp_less(value, texts.size());
    return isCached ? texts[static_cast<size_t>(value)] : std::to_string(value);
}

}  // namespace

const std::array<std::string, 101>& NumberString() {
    static const auto NUMBER_TEXT = [] {
        std::array<std::string, 101> texts;
        for (size_t number = 0; number < texts.size(); ++number) texts[number] = std::to_string(number);
        return texts;
    }();
    return NUMBER_TEXT;
}

std::string ToCachedString(int value) { return Text(value); }
std::string ToCachedString(uint32_t value) { return Text(value); }

}  // namespace yumbo::IntToString
