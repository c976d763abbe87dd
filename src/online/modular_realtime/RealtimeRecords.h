// What travels on the module-based channel: a module's number, one of its commands, and a map of named values.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Record.h"

namespace yumbo::modular {

enum class Modules { _default, Chat };
NAMED_ENUM(Modules, _default, Chat)

struct RealtimeRequest {
    std::uint8_t moduleId = 0;
    std::uint8_t command = 0;
    Json data;  // Null for a command without values.
};
RECORD(RealtimeRequest, moduleId, command, data)

// Both directions have the same form.
using RealtimeResponse = RealtimeRequest;

}  // namespace yumbo::modular
