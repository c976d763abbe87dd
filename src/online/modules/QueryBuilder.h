// Runs one exchange of the module client and turns every outcome into a Response. Nothing is retried.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Task.h"
#include "online/api/Response.h"
#include "online/transport/HttpClient.h"

namespace yumbo::QueryBuilder {

// The task fails only for a request that cannot be written, such as one whose address does not parse.
Task<Response> SendRequest(HttpRequest http);

// The error for a failed exchange; one that got no answer has the status 0.
ErrorModel HandlerError(std::int64_t statusCode, std::string_view answer);

}  // namespace yumbo::QueryBuilder
