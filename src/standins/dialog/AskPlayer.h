// The one dialog through which stand-ins speak to the player, in place of the outside world's own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace yumbo {

struct StandInQuestion {
    // Text keys, but for `quotation`, which is shown as it is.
    std::string title;
    std::string message;
    std::string quotation{};
    std::string picture;
    std::vector<std::string> answers;  // the first is the way forward
};

// The index of the answer chosen; nothing when the player closed the dialog.
Task<std::optional<int>> AskPlayer(StandInQuestion question);

}  // namespace yumbo
