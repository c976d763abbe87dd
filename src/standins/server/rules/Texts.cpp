#include "standins/server/rules/Texts.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "framework/utility/StringExtensions.h"
#include "standins/server/net/Http.h"

namespace yumbo::server {

std::string Accepted(std::string_view text, TextLimits limits) {
    std::string trimmed = StringExtensions::Trim(text);
    const std::size_t length = utf8::Length(trimmed);
    const auto isControl = [&](unsigned char byte) { return byte < ' ' && !(limits.hasLines && byte == '\n'); };
    Require(utf8::IsValid(text) && length >= limits.shortest && length <= limits.longest &&
                std::ranges::none_of(trimmed, isControl),
            Status::NotAcceptable);
    return trimmed;
}

}  // namespace yumbo::server
