// The outcome of a module call: the answer's text, or an error.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "online/api/ErrorModel.h"

namespace yumbo {

class Response {
public:
    Response() = default;
    explicit Response(std::string rawData) : _rawData(std::move(rawData)) {}
    explicit Response(ErrorModel error) : _error(std::move(error)) {}

    bool IsSuccess() const { return !_error; }
    const std::string& RawData() const { return _rawData; }
    const std::optional<ErrorModel>& Error() const { return _error; }
    std::string ToString() const;

protected:
    void Fail(ErrorModel error) { _error = std::move(error); }

private:
    std::string _rawData;
    std::optional<ErrorModel> _error;
};

}  // namespace yumbo
