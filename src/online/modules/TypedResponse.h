// A module's answer read as a record. An answer that does not read is a failure with ParseDataError.
#pragma once

#include <optional>
#include <string>

#include <fmt/core.h>

#include "engine/core/Record.h"
#include "online/api/Response.h"
#include "online/modules/Request.h"

namespace yumbo {

template <class T>
class TypedResponse : public Response {
public:
    explicit TypedResponse(const Response& response) : Response(response) {
        if (!IsSuccess()) return;
        _data = TryFromJsonText<T>(RawData());
        if (!_data) Fail(ErrorModel::ParseDataError());
    }

    const std::optional<T>& Data() const { return _data; }

    std::string ToString() const {
        if (!_data) return Response::ToString();
        return fmt::format("{}, {}", Response::ToString(), DataLogForm(ToJsonText(*_data)));
    }

private:
    std::optional<T> _data;
};

}  // namespace yumbo
