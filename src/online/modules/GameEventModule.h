// The live-event API: one call for each operation, and no logic of its own.
#pragma once

#include "online/api/IGameEventModule.h"
#include "online/modules/BaseModule.h"

namespace yumbo {

// Reading the events needs no player, so that call carries the default headers alone; the two
// calls that report something add the session token and the player id.
class GameEventModule : public BaseModule, public IGameEventModule {
public:
    // Makes Init look for the asset "GameEventModuleConfig".
    GameEventModule() : BaseModule("GameEventModule") {}

    Task<Response> GetEvents() override { return ApiCall(APIType::GetEvents); }

    Task<Response> PostSaveEvents(const Json& eventSaveDatas, std::int64_t playerId,
                                  std::string sessionToken) override {
        // Json null is refused by the base, but an empty array or object is not null and is sent.
        return ApiCallWithBody(
            APIType::PostSaveEvents, eventSaveDatas,
            {{Terminology::SessionToken, sessionToken}, {Terminology::PlayerId, std::to_string(playerId)}});
    }

    Task<Response> SendSeasonPassActive(bool isSeasonPassActive, std::int64_t playerId,
                                        std::string sessionToken) override {
        // The flag travels as a header, spelled "True" or "False" with a capital, and the call has
        // no body.
        return ApiCall(APIType::SendSeasonPassActive, {{"isSeasonPassActive", isSeasonPassActive ? "True" : "False"},
                                                       {Terminology::SessionToken, sessionToken},
                                                       {Terminology::PlayerId, std::to_string(playerId)}});
    }
};

}  // namespace yumbo
