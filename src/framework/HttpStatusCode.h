#pragma once

namespace yumbo {

// The status of a server operation, as failure callbacks and events carry it. Any number can be cast to it. Failures
// that never reached the server are reported as ExpectationFailed (local) or ServiceUnavailable (no connection).
enum class HttpStatusCode {
    None = 0,
    SwitchingProtocols = 101,
    OK = 200,
    Created = 201,
    Accepted = 202,
    NoContent = 204,
    ResetContent = 205,
    AlreadyReported = 208,
    Found = 302,
    NotModified = 304,
    BadRequest = 400,
    Unauthorized = 401,
    PaymentRequired = 402,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    NotAcceptable = 406,
    RequestTimeout = 408,
    Conflict = 409,
    Gone = 410,
    PreconditionFailed = 412,
    ExpectationFailed = 417,
    Locked = 423,
    UpgradeRequired = 426,
    PreconditionRequired = 428,
    TooManyRequests = 429,
    UnavailableForLegalReasons = 451,
    InternalServerError = 500,
    NotImplemented = 501,
    BadGateway = 502,
    ServiceUnavailable = 503,
    GatewayTimeout = 504,
};

}  // namespace yumbo
