/*
 * Records one exchange and renders it for the log. The SetResponse overloads change the status and
 * the Response together, so the two stay in step. The static parsers read a status code out of
 * header text, and log what they cannot read instead of throwing.
 */
#include "online/modules/Request.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "framework/utility/StringExtensions.h"
#include "online/modules/NetworkServiceConfig.h"
#include "online/transport/WireText.h"

namespace yumbo {
namespace {

struct RequestCounter {
    std::uint64_t requestMaxId = 0;
};

}  // namespace

std::string Response::ToString() const {
    if (!_error) return "Response -> IsSucced:true";
    return fmt::format("Response -> IsSucced:false, Error<code:{},message:{}>", _error->code, _error->message);
}

// The size counts bytes, not characters, and is rounded to two decimals: 1000 bytes are 0.9766 KB
// and print as 0.98.
std::string DataLogForm(std::string_view jsonText) {
    const double kilobytes = std::round(static_cast<double>(jsonText.size()) / 1024 * 100) / 100;
    return fmt::format("Data<size:{}KB>:{}", kilobytes, jsonText);
}

// Ids start at 0 and rise by one with each Request constructed, in the order of construction.
Request::Request(HttpRequest http) : _id(Local<RequestCounter>().requestMaxId++), _http(std::move(http)) {}

void Request::SetResponse(std::int64_t statusCode, std::string text) {
    _responseStatusCode = statusCode;
    _response = Response(std::move(text));
}

void Request::SetResponse(ErrorModel error) {
    _responseStatusCode = error.code;
    _response = Response(std::move(error));
}

std::string Request::ToString() const {
    Json headers = Json::object();
    for (const auto& [name, value] : _http.headers) {
        // The comparison is exact, so a header must be spelled as in Terminology, letter case
        // included, to be masked.
        const bool isSecret = name == Terminology::XApiKey || name == Terminology::SessionToken;
        headers[name] = isSecret ? "***" : value;
    }
    const std::string head = fmt::format("Request-> Url:{}, Headers:{}", _http.url, json::Print(headers));
    return _http.body ? head + ", " + DataLogForm(*_http.body) : head;
}

int Request::ParseResponseCode(std::string_view statusLine) {
    const std::vector<std::string> parts = StringExtensions::Split(statusLine, ' ');
    // The reason phrase is required too: "HTTP/1.1 404 Not Found" has four parts and gives 404,
    // while "HTTP/1.1 404" has two and gives 0.
    if (parts.size() < 3) {
        Log::Error("invalid response status: {}", statusLine);
        return 0;
    }
    const std::optional<int> code = ReadNumber<int>(parts[1]);
    if (!code) Log::Error("invalid response code: {}", parts[1]);
    return code.value_or(0);
}

int Request::GetResponseCode(const std::optional<std::map<std::string, std::string>>& responseHeaders) {
    int code = 0;
    if (!responseHeaders) {
        Log::Error("no response headers.");
    } else if (!responseHeaders->contains("STATUS")) {
        Log::Error("response headers has no STATUS.");
    } else {
        code = ParseResponseCode(responseHeaders->at("STATUS"));
    }
    // Missing headers, a missing entry and an unreadable line all arrive here as 0.
    return code != 0 ? code : ErrorModel::RequestTimeOutError().code;
}

}  // namespace yumbo
