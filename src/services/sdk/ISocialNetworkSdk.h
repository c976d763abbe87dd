// The social network: its login and its app events. Whichever of the two comes first initialises it.
// Every callback arrives on the main thread.
#pragma once

#include <optional>

#include "engine/core/Callback.h"
#include "services/api/IEasySocialLogin.h"
#include "services/sdk/AnalyticsParameters.h"

namespace yumbo {

struct SocialAccessToken {
    std::string userId;
    std::vector<std::string> permissions;
};

class ISocialNetworkSdk {
public:
    virtual ~ISocialNetworkSdk() = default;

    virtual bool IsInitialized() const = 0;
    // Calls back when the attempt has ended, whether or not it worked.
    virtual void Init(Callback<> onDone) = 0;

    // Empty while nobody is logged in.
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          Callback<SocialLoginResult> onResult) = 0;
    virtual void LogOut() = 0;

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const AnalyticsParameters& parameters) = 0;
    virtual void LogPurchase(float amount, std::string_view currency, const AnalyticsParameters& parameters) = 0;
};

}  // namespace yumbo
