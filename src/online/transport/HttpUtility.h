// The three request forms of the game server's REST interface. They block, so they belong on a worker thread.
//
// A failed exchange becomes a status: 503 when no connection can be made, 404 for any other failure without an answer,
// 417 for a local one. Only a request that cannot be written throws.
#pragma once

#include <optional>
#include <string>

#include "online/transport/HashUtillity.h"
#include "online/transport/HttpClient.h"
#include "online/transport/RequestResult.h"

namespace yumbo::HttpUtility {

// With a key, the body's signature goes into the "Authorization" header.
using SigningKey = std::optional<HashUtillity::HashCode>;

RequestResult GetHttp(const std::string& url, const HttpHeaders& headers, const HttpOptions& options);
RequestResult PostHttpJson(const std::string& url, const std::string& json, const SigningKey& hashCode,
                           const HttpHeaders& headers, const HttpOptions& options);
RequestResult PostHttpText(const std::string& url, const std::string& text, const SigningKey& hashCode,
                           const HttpOptions& options);

}  // namespace yumbo::HttpUtility
