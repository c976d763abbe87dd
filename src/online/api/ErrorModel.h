// Why a module call failed: the record in the server's error answer, or one of the client's fixed errors.
#pragma once

#include <string>

namespace yumbo {

struct ErrorModel {
    std::string message;
    int code = 0;
    std::string exception = {};  // The server's own account of an internal error (status 500 and above).

    static ErrorModel NotInitializedError() { return {"Not Initialized Error", 412}; }
    static ErrorModel NotDefinedError() { return {"Not Defined Error", 404}; }
    static ErrorModel ParseDataError() { return {"Parse Data Error", 451}; }
    static ErrorModel VersionError() { return {"Version Not Checked or not Safe", 426}; }
    static ErrorModel RequestTimeOutError() { return {"Request Time Out", 408}; }
    static ErrorModel ApiNotConfigured() { return {"This Api not configured", 428}; }
    static ErrorModel ApiCallBadFormat() { return {"This Api called in bad format", 405}; }
    static ErrorModel NotAuthorizedError() { return {"Not Authorized yet", 401}; }
    static ErrorModel NullError() { return {"No Response Set", 444}; }
    static ErrorModel NotDefinedExpetion() { return {"NotDefinedExpetion", -1}; }

    bool operator==(const ErrorModel&) const = default;
};

}  // namespace yumbo
