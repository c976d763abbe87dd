/*
 * Checks that each login attempt shown here ends with the right result. FakeNetwork keeps the
 * callbacks of Init and of the login request instead of calling them, so a test decides when the
 * network starts and what it answers. An attempt begun before the start has to go through
 * finishInit first and then answer; only then is its task awaited.
 */
#include "engine/scene/Assets.h"
#include "services/login/EasySocialLogin.h"
#include "services/sdk/ISocialNetworkSdk.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

struct FakeNetwork : ISocialNetworkSdk {
    bool IsInitialized() const override { return isInitialized; }
    void Init(Callback<> onDone) override { finishInit = onDone; }
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return token; }
    void LogInWithReadPermissions(std::vector<std::string>, Callback<SocialLoginResult> onResult) override {
        answer = onResult;
    }
    void LogOut() override { token.reset(); }
    void ActivateApp() override {}
    void LogAppEvent(std::string_view, std::optional<float>, const AnalyticsParameters&) override {}
    void LogPurchase(float, std::string_view, const AnalyticsParameters&) override {}

    bool isInitialized = false;
    std::optional<SocialAccessToken> token;
    Callback<> finishInit;
    Callback<SocialLoginResult> answer;
};

class SocialLoginTest : public WorldTest {
protected:
    FakeNetwork network;
    EasySocialLogin login{network};
};

TEST_F(SocialLoginTest, ALoginWaitsForTheServiceToStart) {
    const auto attempt = login.LogInAsync();
    EXPECT_FALSE(network.answer);
    // Has to be set before finishInit, because the login looks at it again once Init reports back;
    // left false, the attempt ends as NotInitialized.
    network.isInitialized = true;
    network.finishInit();
    // The token is what makes the empty answer a success. Logging out resets it, so the second
    // logout finds nobody logged in.
    network.token.emplace();
    network.answer({});
    EXPECT_TRUE(Await(attempt).IsSuccess);

    EXPECT_TRUE(Await(login.LogOutAsync()).IsSuccess);
    EXPECT_EQ(Await(login.LogOutAsync()).Error->ErrorType, SocialLoginErrorType::NotLoggedIn);
}

TEST_F(SocialLoginTest, EveryFailedAttemptEnds) {
    using enum SocialLoginErrorType;
    const auto unstarted = login.LogInAsync();
    network.finishInit();
    EXPECT_EQ(Await(unstarted).Error->ErrorType, NotInitialized);

    network.isInitialized = true;
    const std::pair<SocialLoginResult, SocialLoginErrorType> cases[] = {
        {{"", true}, UserCancelled}, {{"down", true}, Error}, {{"", false}, Unknown}};
    for (const auto& [result, type] : cases) {
        const auto attempt = login.LogInAsync();
        network.answer(result);
        const SocialLoginError error = Await(attempt).Error.value();
        EXPECT_EQ(error.ErrorType, type);
        EXPECT_EQ(error.Message, result.Error);
    }
}

}  // namespace
}  // namespace yumbo
