#pragma once

namespace yumbo {

// Any tap wins it with three stars.
inline constexpr const char* kEasyLevel = R"(moves 3
stars 1 2 3
goal red 2
group ? red
board
? ? ?
? ? ?
)";

}  // namespace yumbo
