// The outcome of one exchange with the game server.
#pragma once

#include <string>

#include "framework/HttpStatusCode.h"

namespace yumbo {

struct RequestResult {
    std::string resultString;  // The body for status 200; otherwise a reason phrase or what went wrong.
    HttpStatusCode resultCode = HttpStatusCode::None;

    bool Success() const { return resultCode == HttpStatusCode::OK; }
};

}  // namespace yumbo
