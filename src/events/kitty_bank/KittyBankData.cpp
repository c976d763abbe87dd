/*
 * Reads and writes time spans in JSON as text, and throws on text that does not parse.
 */
#include "events/kitty_bank/KittyBankData.h"

namespace yumbo {

void ReadJson(const Json& in, TimeSpan& span) {
    const auto parsed = TimeSpan::Parse(FromJson<std::string>(in));
    if (!parsed) throw JsonError("expected a time span");
    span = *parsed;
}

void WriteJson(Json& out, TimeSpan span) { WriteJson(out, span.ToString()); }

}  // namespace yumbo
