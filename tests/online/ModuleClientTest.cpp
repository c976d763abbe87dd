/*
 * Checks the event, compensation and shop clients against a scripted server, with whole requests
 * compared as literal text. A test starts a call, plays the server with Serve, then reads the
 * outcome from the Task with Await. Where no request may go out, the test only awaits, so the
 * error code has to come from the client itself.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/Assets.h"
#include "online/OnlineTest.h"
#include "online/modules/BaseModule.h"
#include "online/modules/NetworkLogger.h"
#include "online/modules/NetworkService.h"

namespace yumbo {
namespace {

class ModuleClientTest : public ScriptedTest {
protected:
    // The config reaches the module by way of Assets and not as an argument, so it has to be added
    // before Init runs.
    BaseModule& ModuleWith(ModuleConfig config) {
        Assets::Add(Assets::kResources, "ShopConfig", std::move(config));
        _module.Init(*NetworkService::Config(), "");
        return _module;
    }

    int ErrorOf(Task<Response> call) { return Await(call).Error().value().code; }

private:
    BaseModule _module{"Shop"};
};

TEST_F(ModuleClientTest, TheFiveCallsOnTheWire) {
    // The call is an argument, so it has started before Serve takes its request. `rest` holds the
    // call's own headers, the blank line and the body; for GetEvents it is the blank line alone.
    const auto expect = [&](Task<Response> call, std::string start, std::string rest) {
        EXPECT_EQ(Serve(200, "[]"), start + " HTTP/1.1\nx-api-key: demo-play\nContent-Type: application/json\n" + rest);
        EXPECT_EQ(Await(call).RawData(), "[]");
    };
    IGameEventModule& live = NetworkService::GameEvent();
    ICompensationModule& gifts = NetworkService::Compensation();
    NetworkLogger::SetConfig({._logAssert = true});
    expect(live.GetEvents(), "GET /api/events", "\n");
    expect(live.PostSaveEvents(Json::array(), 42, "secret"), "POST /api/events/progress",
           "sessionToken: secret\nplayerId: 42\n\n[]");
    expect(live.SendSeasonPassActive(false, 42, "secret"), "GET /api/events/season-pass",
           "isSeasonPassActive: False\nsessionToken: secret\nplayerId: 42\n\n");
    expect(gifts.GetCompensations(-1, "secret"), "GET /api/compensations", "playerId: -1\nsessionToken: secret\n\n");
    expect(gifts.SendCompensationResponse({"c1"}, 42, "secret"), "POST /api/compensations/response",
           "playerId: 42\nsessionToken: secret\n\n"
           R"({"Id":"c1","Error":null})");

    // The last body sent has 24 bytes, which the log gives as 0.02KB.
    EXPECT_TRUE(Logged("Data<size:0.02KB>:{"));
    // Token and key both went out as headers above, but the log must not hold them even when it is
    // switched on.
    EXPECT_FALSE(Logged("secret") || Logged("demo-play"));
}

TEST_F(ModuleClientTest, ErrorAnswersMapToErrors) {
    struct Case {
        int status;
        const char* body;
        ErrorModel error;
    };
    // Error members are read whatever their case. Without readable JSON a 500 or 503 gives -1 and
    // a 403 gives 404. A 408 ignores its body, so the 9 there becomes 408.
    for (const auto& [status, body, error] : std::vector<Case>{
             {500, R"({"Message":"m","CODE":7,"exception":"e"})", {"m", 7, "e"}},
             {500, "", {"NotDefinedExpetion", -1}},
             {503, "<html>", {"NotDefinedExpetion", -1}},
             {401, R"({"message":"who?","code":9})", {"who?", 9}},
             {408, R"({"message":"m","code":9})", {"Request Time Out", 408}},
             {403, "<html>", {"Not Defined Error", 404}},
         }) {
        const auto call = NetworkService::GameEvent().GetEvents();
        Serve(status, body);
        EXPECT_EQ(Await(call).Error(), error) << status << body;
    }
    // With no server the status is 0, which maps to 404 like the unreadable 403. This comes last,
    // as Serve needs the server.
    server.Stop();
    EXPECT_EQ(ErrorOf(NetworkService::GameEvent().GetEvents()), 404);
    EXPECT_TRUE(Logged("---NETWORK--- Request Failed: 0 => Not Defined Error"));
}

TEST_F(ModuleClientTest, WithoutItsSettingsTheClientRefusesAtTheEndOfTheFrame) {
    Assets::Remove(Assets::kResources, "NetworkConfig");
    const auto call = NetworkService::GameEvent().GetEvents();
    // Even a refusal that needs no network is not done when the call returns, so a caller can't
    // read the result at once.
    EXPECT_FALSE(call.IsDone());
    EXPECT_EQ(ErrorOf(call), 412);
    EXPECT_TRUE(Logged("GameEventModule not initialized!"));
}

TEST_F(ModuleClientTest, BadCallsAreRefusedWithoutAnExchange) {
    // Only ShopInfo is configured, as a Get: Login gives 428, while a null map or a body for the
    // Get gives 405.
    BaseModule& shop = ModuleWith({._api = {{APIType::ShopInfo, "p", MethodType::Get}}});
    EXPECT_EQ(ErrorOf(shop.ApiCall(APIType::Login)), 428);
    EXPECT_EQ(ErrorOf(shop.ApiCallWithMap(APIType::ShopInfo, nullptr)), 405);
    EXPECT_EQ(ErrorOf(shop.ApiCallWithBody(APIType::ShopInfo, ZoneResult{})), 405);
    EXPECT_EQ(ErrorOf(NetworkService::GameEvent().PostSaveEvents(nullptr, 1, "t")), 405);
    EXPECT_FALSE(server.IsCalled());
}

TEST_F(ModuleClientTest, QueriesAreEscapedAndExtraHeadersReplaceOrWithdrawDefaults) {
    BaseModule& shop = ModuleWith({._server = server.Address() + "/own",
                                   ._overrideBaseServer = true,
                                   ._api = {{APIType::ShopInfo, "p", MethodType::Get}}});
    // Within a value & and = are escaped, and a null leaves the value empty. The nullopt withdraws
    // the default Content-Type, and "other" takes the place of the default key.
    shop.ApiCallWithMap(APIType::ShopInfo, {{"a", 1}, {"b", "x&y=z"}, {"c", nullptr}},
                        {{"own", "1"}, {"Content-Type", std::nullopt}, {"x-api-key", "other"}});
    EXPECT_EQ(Serve(200, ""), "GET /own/p/?a=1&b=x%26y%3Dz&c= HTTP/1.1\nx-api-key: other\nown: 1\n\n");
    shop.ApiCallWithMap(APIType::ShopInfo, Json::object());
    EXPECT_THAT(Serve(200, ""), testing::StartsWith("GET /own/p/ HTTP"));
}

TEST_F(ModuleClientTest, AFakeServerAnswersAtOnceFromCannedTexts) {
    BaseModule& shop =
        ModuleWith({._fakeServer = true,
                    ._api = {{APIType::ShopInfo, "", MethodType::Get, false, false, R"({"country":"X"})"},
                             {APIType::Login, "", MethodType::Get}}});
    // The same canned text reads well as a ZoneResult and fails as an int with 451; the empty text
    // of Login gives 444.
    EXPECT_EQ(shop.Typed<ZoneResult>(shop.ApiCall(APIType::ShopInfo)).Result().Data().value().country, "X");
    EXPECT_EQ(shop.Typed<int>(shop.ApiCall(APIType::ShopInfo)).Result().Error().value().code, 451);
    EXPECT_EQ(ErrorOf(shop.ApiCall(APIType::Login)), 444);
}

}  // namespace
}  // namespace yumbo
