/*
 * Checks whose turn it is to show a video, when a video pays, and how the server's settings are
 * fetched and applied. AdManager picks between two handlers, A and B, each in front of a
 * FakeAdService. The test plays the service's part by calling OnRewarded and OnClosed, and
 * `paidBy` gathers the name of the handler that earned each payment.
 */
#include <gmock/gmock.h>

#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdMediationHandler.h"
#include "support/FrameworkTest.h"
#include "support/OnlineServiceDouble.h"

namespace yumbo {
namespace {

// The online service, as the advert manager asks it for its settings.
class AdsOnline : public OnlineServiceDouble {
public:
    MOCK_METHOD(bool, IsPlayerAuthenticted, (), (const, override));
    MOCK_METHOD(void, TryToCheckAdsConfig, (Callback<AdsServerConfig>, OnFailed), (override));
};

using testing::ElementsAre;

// `isAvailable` is set by the test. `isShowing` is raised by ShowRewardedVideo() and stays up
// until Watch() takes it down.
struct FakeAdService : Object, IAdMediationSdk {
    void ValidateIntegration() override {}
    void Init(const std::string&) override {}
    bool IsRewardedVideoAvailable() const override { return isAvailable; }
    void ShowRewardedVideo() override { isShowing = true; }
    void OnApplicationPause(bool) override {}

    bool isAvailable = true;
    bool isShowing = false;
};

class AdsTest : public FrameworkTest {
protected:
    AdsTest() {
        ON_CALL(online, IsPlayerAuthenticted).WillByDefault(testing::Return(true));
        ads = Node::Create("Ads").Add<AdManager>([this](Node& node) {
            node.Add<AdMediationHandler>(AdHandlerSettings{"A", {.priority = 3}}, services[0]);
            node.Add<AdMediationHandler>(AdHandlerSettings{"B", {.priority = 2}}, services[1]);
        });
        ads->OnVideoShowFinished = Bind(this, [this](ZoneType, const std::string& name) { paidBy += name; });
    }

    void Watch(int videos) {
        while (videos-- > 0) {
            // A failed assertion leaves only Watch(), not the test that called it.
            ASSERT_EQ(ads->ShowVideoAd(), AdShowResult::Shown);
            for (FakeAdService& service : services) {
                // Finds the service that was asked to show, and lowers its flag so that it reports
                // once per video. The reward comes before the close, since a close on its own
                // counts as a skip.
                if (!std::exchange(service.isShowing, false)) continue;
                service.OnRewarded(1);
                service.OnClosed();
            }
        }
    }

    testing::NiceMock<AdsOnline> online;
    FakeAdService services[2];
    Ref<AdManager> ads;
    std::string paidBy;
};

TEST_F(AdsTest, HandlersTakeTurnsAndEachVideoPaysOnce) {
    Watch(3);
    services[1].isAvailable = false;
    // After A, B and A it would be B's turn, but B has no video, so A pays again.
    Watch(1);
    EXPECT_EQ(paidBy, "ABAA");

    services[0].isAvailable = false;
    EXPECT_EQ(ads->IsVideoAdReady(), AdState::noAvailable);
    EXPECT_EQ(ads->ShowVideoAd(), AdShowResult::NotReady);
}

TEST_F(AdsTest, OnlyARewardPays) {
    int skips = 0;
    ads->OnVideoShowSkiped = Bind(this, [&](const std::string&) { ++skips; });
    // A close, a failure and a reward of 0 each count as a skip.
    services[0].OnClosed();
    services[0].OnShowFailed("broken");
    services[0].OnRewarded(0);
    EXPECT_EQ(skips, 3);
    EXPECT_EQ(paidBy, "");
}

TEST_F(AdsTest, TheServerCanPinAHandler) {
    EXPECT_CALL(online, TryToCheckAdsConfig).WillOnce([](auto onSuccess, auto) {
        // B rises from priority 2 to 5 and is pinned; no handler is called Unknown, so its 9
        // changes nothing.
        onSuccess({true, {{"B", 5, true}, {"Unknown", 9, true}}});
    });
    EXPECT_TRUE(ads->CheckShowAdsConfig());
    // WillOnce allows a single request, so a second one would fail the test.
    EXPECT_FALSE(ads->CheckShowAdsConfig());
    Watch(4);
    EXPECT_EQ(paidBy, "ABBB");  // a new priority counts from the next turn
    EXPECT_EQ(Preferences::GetInt("BPR"), 5);
    EXPECT_EQ(Preferences::GetInt("BFR"), 1);
}

TEST_F(AdsTest, TheConfigurationIsRetriedFiveTimes) {
    std::vector<int> times;
    const double start = Time::Now();
    ON_CALL(online, TryToCheckAdsConfig).WillByDefault([&](auto, auto onFailed) {
        // The small addition keeps a time such as 5.999 from being cut down to 5.
        times.push_back(static_cast<int>(Time::Now() - start + 0.01));
        onFailed(HttpStatusCode::ServiceUnavailable);
    });
    ads->CheckShowAdsConfig();
    // The waits double: 6, 12, 24, 48 and 96 s. Another would end at 378 s, within the 500, so the
    // list also proves that the retries stop.
    RunFor(500);
    EXPECT_THAT(times, ElementsAre(0, 6, 18, 42, 90, 186));
}

}  // namespace
}  // namespace yumbo
