/*
 * Runs an HTTP exchange on a worker and stores the outcome in a Request, whose Response goes to
 * the caller. Failed exchanges go through HandlerError, which chooses by status range how the body
 * is read. A body that is empty or no readable error is replaced by a predefined ErrorModel, so
 * the caller gets an error value and not a JsonError.
 */
#include "online/modules/QueryBuilder.h"

#include <fmt/core.h>

#include "engine/core/Record.h"
#include "engine/core/Workers.h"
#include "framework/utility/StringExtensions.h"
#include "online/modules/NetworkLogger.h"
#include "online/modules/Request.h"

namespace yumbo::QueryBuilder {
namespace {

constexpr int kFirstClientError = 400;
constexpr int kUnauthorized = 401;
constexpr int kNotFound = 404;
constexpr int kRequestTimeout = 408;
constexpr int kFirstServerError = 500;

// Member names count in any letter case. Gives nothing for an empty text, and throws JsonError for other nonsense.
std::optional<ErrorModel> ReadError(std::string_view answer) {
    std::optional<ErrorModel> error;
    if (StringExtensions::IsNullOrWhiteSpace(answer)) return error;
    json::WithParsed(answer, [&](const Json& object) {
        if (json::IsNull(object)) return;
        // Created before the fields are read, so an object with none of the three names still
        // counts as an error, with default values.
        error.emplace();
        for (const std::string& key : json::Keys(object)) {
            const std::string name = StringExtensions::ToLower(key);
            if (name == "message") ReadField(object, key, error->message);
            if (name == "code") ReadField(object, key, error->code);
            if (name == "exception") ReadField(object, key, error->exception);
        }
    });
    return error;
}

void WarnFailed(std::int64_t statusCode, std::string_view message) {
    const char* what = statusCode == kUnauthorized ? "Client Unauthorized" : "Request Failed";
    NetworkLogger::LogWarning(fmt::format("{}: {} => {}", what, statusCode, message));
}

ErrorModel HandleInternalErrors(std::int64_t statusCode, std::string_view answer) {
    std::optional<ErrorModel> error;
    try {
        error = ReadError(answer);
        NetworkLogger::LogWarning(fmt::format("Server Exception: {} => {}", statusCode, error ? error->message : ""));
    } catch (const JsonError& unreadable) {
        NetworkLogger::LogWarning(fmt::format("Exception model not define! \n{}", unreadable.what()));
    }
    // Both an empty body and an unreadable one end here without a value.
    return error.value_or(ErrorModel::NotDefinedExpetion());
}

ErrorModel HandleConnectionError(std::int64_t statusCode, std::string_view answer) {
    ErrorModel error = ErrorModel::NotDefinedError();
    try {
        error = ReadError(answer).value_or(error);
    } catch (const JsonError& unreadable) {
        // A 404 with an unreadable body skips this message; WarnFailed below still logs the
        // status.
        if (statusCode != kNotFound)
            NetworkLogger::LogWarning(fmt::format("Error model not define! \n{}", unreadable.what()));
    }
    WarnFailed(statusCode, statusCode == kRequestTimeout ? "RequestTimeout" : error.message);
    // For 408 the body's own error is discarded, even if it was readable.
    return statusCode == kRequestTimeout ? ErrorModel::RequestTimeOutError() : error;
}

Task<Response> WaitForResponse(Request request) {
    // The worker gets its own copy of the HttpRequest and so shares nothing with the Request in
    // this frame.
    HttpAnswer answer = co_await RunOnWorker([http = request.Http()] { return Exchange(http); });
    // Both tests are needed: an exchange can fail without an error status, as with status 0.
    // Anything else below 400 counts as success, a 204 or a 304 included.
    if (answer.failure != HttpAnswer::Failure::None || answer.status >= kFirstClientError) {
        request.SetResponse(HandlerError(answer.status, answer.body));
    } else {
        request.SetResponse(answer.status, std::move(answer.body));
    }
    NetworkLogger::Log("Response from " + request.Http().url + request.GetResponse().ToString());
    co_return request.GetResponse();
}

}  // namespace

// Not a coroutine itself, so the request is logged before this returns. The Request is moved into
// the frame of WaitForResponse, which keeps it alive while the worker runs; a reference to the
// local would dangle.
Task<Response> SendRequest(HttpRequest http) {
    Request request(std::move(http));
    NetworkLogger::Log(request.ToString());
    return WaitForResponse(std::move(request));
}

ErrorModel HandlerError(std::int64_t statusCode, std::string_view answer) {
    // The higher bound must be tested first, because 503 is also above 400. So 503 is read as a
    // server exception, 404 as a request error, and 0 falls through to the undefined error.
    if (statusCode >= kFirstServerError) return HandleInternalErrors(statusCode, answer);
    if (statusCode >= kFirstClientError) return HandleConnectionError(statusCode, answer);
    WarnFailed(statusCode, ErrorModel::NotDefinedError().message);
    return ErrorModel::NotDefinedError();
}

}  // namespace yumbo::QueryBuilder
