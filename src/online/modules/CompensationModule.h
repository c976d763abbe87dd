// The compensation API: one call for each operation, and no logic of its own.
#pragma once

#include "online/api/ICompensationModule.h"
#include "online/modules/BaseModule.h"

namespace yumbo {

// Both calls identify the player through headers, not through the address or body, so the body of
// a response holds the compensation data alone.
class CompensationModule : public BaseModule, public ICompensationModule {
public:
    // Makes Init look for the asset "CompensationModuleConfig".
    CompensationModule() : BaseModule("CompensationModule") {}

    Task<Response> GetCompensations(std::int64_t playerId, std::string sessionToken) override {
        return ApiCall(APIType::GetCompensations, Proof(playerId, sessionToken));
    }

    Task<Response> SendCompensationResponse(CompensationResponse compensationsResponse, std::int64_t playerId,
                                            std::string sessionToken) override {
        // Passes only if the settings list this API as Post; otherwise the base refuses it as
        // badly formed.
        return ApiCallWithBody(APIType::SendCompensationRespones, compensationsResponse, Proof(playerId, sessionToken));
    }

private:
    // FixHeader adds these two to the default headers. The id becomes decimal text, for example 42
    // becomes "42", as header values are strings.
    static ExtraHeader Proof(std::int64_t playerId, const std::string& sessionToken) {
        return {{Terminology::PlayerId, std::to_string(playerId)}, {Terminology::SessionToken, sessionToken}};
    }
};

}  // namespace yumbo
