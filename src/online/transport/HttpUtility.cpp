/*
 * Maps HTTP exchanges to the RequestResult that callers see. The two posting forms go through
 * Post, which adds the content type and an optional signature, and all three forms end in
 * ToResult.
 */
#include "online/transport/HttpUtility.h"

#include <utility>

namespace yumbo::HttpUtility {
namespace {

RequestResult ToResult(HttpAnswer answer) {
    using enum HttpAnswer::Failure;
    switch (answer.failure) {
        case CannotConnect: return {answer.reason, HttpStatusCode::ServiceUnavailable};
        case Transport: return {answer.reason, HttpStatusCode::NotFound};
        case Local: return {answer.reason, HttpStatusCode::ExpectationFailed};
        case None: break;
    }
    const auto status = static_cast<HttpStatusCode>(answer.status);
    // Only a 200 passes the body on. A 201 or a 500 yields the status line's phrase, and its body
    // is dropped.
    return {std::move(status == HttpStatusCode::OK ? answer.body : answer.reason), status};
}

// The request must already have a body, since signing dereferences it; both callers set one.
RequestResult Post(HttpRequest request, const char* contentType, const SigningKey& key) {
    request.headers.emplace_back("Content-Type", contentType);
    // The signature covers these exact bytes, so the body must not change after this step.
    if (key) request.headers.emplace_back("Authorization", HashUtillity::Sign(*request.body, *key));
    return ToResult(Exchange(request));
}

}  // namespace

RequestResult GetHttp(const std::string& url, const HttpHeaders& headers, const HttpOptions& options) {
    return ToResult(Exchange({url, headers, std::nullopt, options}));
}

RequestResult PostHttpJson(const std::string& url, const std::string& json, const SigningKey& hashCode,
                           const HttpHeaders& headers, const HttpOptions& options) {
    return Post({url, headers, json, options}, "application/json", hashCode);
}

RequestResult PostHttpText(const std::string& url, const std::string& text, const SigningKey& hashCode,
                           const HttpOptions& options) {
    return Post({url, {}, text, options}, "text/plain", hashCode);
}

}  // namespace yumbo::HttpUtility
