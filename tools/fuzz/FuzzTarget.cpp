/*
 * Lists the fuzz targets by name and splits their inputs at a separator.
 */
#include "fuzz/FuzzTarget.h"

namespace yumbo::fuzz {

std::span<const NamedTarget> AllTargets() {
    static constexpr NamedTarget kTargets[] = {{"answer", MakeAnswerTarget},   {"json", MakeJsonTarget},
                                               {"level", MakeLevelTarget},     {"message", MakeMessageTarget},
                                               {"request", MakeRequestTarget}, {"save", MakeSaveTarget},
                                               {"text", MakeTextTarget}};
    return kTargets;
}

std::string TakeUntil(std::string_view& input, std::string_view separator) {
    // Without a separator, find gives npos and everything is taken; the minimum then keeps
    // remove_prefix within the input. "ab" leaves nothing, "a\nb" leaves "b".
    const std::string taken(input.substr(0, input.find(separator)));
    input.remove_prefix(std::min(input.size(), taken.size() + separator.size()));
    return taken;
}

}  // namespace yumbo::fuzz
