// Stands in for the social network. Its login dialog lets the player choose how the attempt ends, the login is kept in
// the preferences, and its app events go to "analytics/social.jsonl" in the data folder.
#pragma once

#include "engine/core/Task.h"
#include "services/sdk/ISocialNetworkSdk.h"
#include "standins/analytics/EventFile.h"

namespace yumbo {

class TestSocialNetwork final : public Object, public ISocialNetworkSdk {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Init(Callback<> onDone) override;

    std::optional<SocialAccessToken> CurrentAccessToken() const override;
    void LogInWithReadPermissions(std::vector<std::string> permissions, Callback<SocialLoginResult> onResult) override;
    void LogOut() override;

    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const AnalyticsParameters& parameters) override;
    void LogPurchase(float amount, std::string_view currency, const AnalyticsParameters& parameters) override;

private:
    Task<> FinishInit(Callback<> onDone);
    Task<> AskToLogIn(std::vector<std::string> permissions, Callback<SocialLoginResult> onResult);

    EventFile _file{"analytics/social.jsonl"};
    bool _isInitialized = false;
};

}  // namespace yumbo
