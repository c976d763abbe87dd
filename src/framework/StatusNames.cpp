/*
 * Turns HTTP status numbers into names. The table stores runs of consecutive codes as
 * space-separated words, and FindName splits a run and picks the word by its distance from the
 * first code. Both public functions go through FindName, so they agree on which codes have a name.
 */
#include "framework/StatusNames.h"

#include <string_view>

#include "framework/utility/StringExtensions.h"

namespace yumbo {
namespace {

struct StatusRun {
    int firstCode;
    std::string_view names;  // Of consecutive codes.
};

// A word's place gives its code, so leaving one out would shift the names after it. A gap in the
// codes needs a new row.
constexpr StatusRun kStatusRuns[] = {
    {100, "Continue SwitchingProtocols Processing EarlyHints"},
    {200, "OK Created Accepted NonAuthoritativeInformation NoContent ResetContent PartialContent MultiStatus"},
    {208, "AlreadyReported"},
    {226, "IMUsed"},
    {300, "MultipleChoices MovedPermanently Found SeeOther NotModified UseProxy Unused"},
    {307, "TemporaryRedirect PermanentRedirect"},
    {400, "BadRequest Unauthorized PaymentRequired Forbidden NotFound MethodNotAllowed NotAcceptable"},
    {407, "ProxyAuthenticationRequired RequestTimeout Conflict Gone LengthRequired PreconditionFailed"},
    {413, "RequestEntityTooLarge RequestUriTooLong UnsupportedMediaType RequestedRangeNotSatisfiable"},
    {417, "ExpectationFailed"},
    {421, "MisdirectedRequest UnprocessableEntity Locked FailedDependency"},
    {426, "UpgradeRequired"},
    {428, "PreconditionRequired TooManyRequests"},
    {431, "RequestHeaderFieldsTooLarge"},
    {451, "UnavailableForLegalReasons"},
    {500, "InternalServerError NotImplemented BadGateway ServiceUnavailable GatewayTimeout HttpVersionNotSupported"},
    {506, "VariantAlsoNegotiates InsufficientStorage LoopDetected"},
    {510, "NotExtended NetworkAuthenticationRequired"},
};

std::string FindName(int code) {
    for (const auto& [firstCode, run] : kStatusRuns) {
        const auto names = StringExtensions::Split(run, ' ');
        // For 404 the run from 400 gives index 4, "NotFound". For 407 that run has just 7 names,
        // so the search moves on to the next row.
        if (code >= firstCode && code - firstCode < std::ssize(names)) return names[code - firstCode];
    }
    return {};
}

}  // namespace

bool IsNamedStatus(int code) { return !FindName(code).empty(); }

std::string StatusName(HttpStatusCode status) {
    const int code = static_cast<int>(status);
    // Any number may be cast to the enum: 418 lies in no run and comes back as "418".
    return IsNamedStatus(code) ? FindName(code) : std::to_string(code);
}

}  // namespace yumbo
