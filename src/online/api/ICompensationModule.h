// The server's API for gifts that make up for something, reached through NetworkService::Compensation().
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Record.h"
#include "engine/core/Task.h"
#include "online/api/Response.h"

namespace yumbo {

struct CompensationData {
    std::string Id;
    std::string ProductId;
};
RECORD(CompensationData, Id, ProductId)

struct CompensationResponse {
    std::string Id;
    std::optional<std::string> Error;  // Set when the product is not in the catalogue.
};
RECORD(CompensationResponse, Id, Error)

class ICompensationModule {
public:
    virtual ~ICompensationModule() = default;

    // The answer is an array of CompensationData. Both calls prove the player by the session token, as the event
    // calls do, so that nobody lists or settles another player's compensations.
    virtual Task<Response> GetCompensations(std::int64_t playerId, std::string sessionToken) = 0;
    virtual Task<Response> SendCompensationResponse(CompensationResponse compensationsResponse, std::int64_t playerId,
                                                    std::string sessionToken) = 0;
};

}  // namespace yumbo
