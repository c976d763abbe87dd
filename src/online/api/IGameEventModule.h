// The server's live-event API, reached through NetworkService::GameEvent(). It passes JSON through unread.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Record.h"
#include "engine/core/Task.h"
#include "online/api/Response.h"

namespace yumbo {

class IGameEventModule {
public:
    virtual ~IGameEventModule() = default;

    // The answer is an array of event definitions.
    virtual Task<Response> GetEvents() = 0;
    // Takes an array of progress records; the answer is the server's merge of them.
    virtual Task<Response> PostSaveEvents(const Json& eventSaveDatas, std::int64_t playerId,
                                          std::string sessionToken) = 0;
    virtual Task<Response> SendSeasonPassActive(bool isSeasonPassActive, std::int64_t playerId,
                                                std::string sessionToken) = 0;
};

}  // namespace yumbo
