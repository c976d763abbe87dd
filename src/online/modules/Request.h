// One exchange of the module client: what goes out and, once it is over, what came back.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "online/api/Response.h"
#include "online/transport/HttpClient.h"

namespace yumbo {

class Request {
public:
    explicit Request(HttpRequest http);

    std::uint64_t Id() const { return _id; }
    const HttpRequest& Http() const { return _http; }
    // After a failure this is the error's code, which need not be the HTTP status.
    std::int64_t ResponseStatusCode() const { return _responseStatusCode; }
    const Response& GetResponse() const { return _response; }

    void SetResponse(std::int64_t statusCode, std::string text = {});
    void SetResponse(ErrorModel error);

    // For the log: the API key and the session token are masked.
    std::string ToString() const;

    // The code in a line such as "HTTP/1.1 200 OK", or 0.
    static int ParseResponseCode(std::string_view statusLine);
    // The code in the "STATUS" entry, or 408.
    static int GetResponseCode(const std::optional<std::map<std::string, std::string>>& responseHeaders);

private:
    std::uint64_t _id;
    HttpRequest _http;
    std::int64_t _responseStatusCode = 0;
    Response _response{ErrorModel::NullError()};
};

// "Data<size:1.5KB>:" followed by the text.
std::string DataLogForm(std::string_view jsonText);

}  // namespace yumbo
