#pragma once

#include <iosfwd>
#include <string_view>

namespace yumbo::JsonStringWriter {

// Writes the text in quotes, in printable ASCII: everything else becomes an escape.
void Write(std::ostream& writer, std::string_view text);

}  // namespace yumbo::JsonStringWriter
