// The standard HTTP statuses, by name.
#pragma once

#include <string>

#include "framework/HttpStatusCode.h"

namespace yumbo {

bool IsNamedStatus(int code);

// "InternalServerError" for 500; the number itself when it has no name.
std::string StatusName(HttpStatusCode status);

}  // namespace yumbo
