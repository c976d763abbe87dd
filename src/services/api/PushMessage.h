// The data of a push message: keys and values, in the order they were sent.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace yumbo {

using PushMessage = std::vector<std::pair<std::string, std::string>>;

}  // namespace yumbo
