// The compensation API: one call for each operation, and no logic of its own.
#pragma once

#include "online/api/ICompensationModule.h"
#include "online/modules/BaseModule.h"

namespace yumbo {

class CompensationModule : public BaseModule, public ICompensationModule {
public:
    CompensationModule() : BaseModule("CompensationModule") {}

    Task<Response> GetCompensations(std::int64_t playerId) override {
        return ApiCall(APIType::GetCompensations, {{Terminology::PlayerId, std::to_string(playerId)}});
    }

    Task<Response> SendCompensationResponse(CompensationResponse compensationsResponse) override {
        return ApiCallWithBody(APIType::SendCompensationRespones, compensationsResponse);
    }
};

}  // namespace yumbo
