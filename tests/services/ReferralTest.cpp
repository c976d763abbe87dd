/*
 * Drives the referral manager through a mocked online service and a fake dialog screen, and checks
 * when it asks for a reward and how the coins are paid. A reward request does not answer by
 * itself: the fixture counts it and parks its two callbacks, and a test answers later by calling
 * succeed or fail. Broadcast events and simulated time move the manager on between those steps.
 */
#include <gmock/gmock.h>

#include "engine/core/VirtualClock.h"
#include "framework/screens/ScreenRegistry.h"
#include "menu/api/Dialogs.h"
#include "player/localization/LocalizeDetect.h"
#include "services/referral/FReferralManager.h"
#include "support/LoadedProfile.h"
#include "support/OnlineServiceDouble.h"
#include "support/ScreensTest.h"

namespace yumbo {
namespace {

// The online service, as the referral manager asks it for codes and rewards.
class ReferralOnline : public OnlineServiceDouble {
public:
    MOCK_METHOD(void, RetriveReferralCode, (Callback<>, OnFailed), (override));
    MOCK_METHOD(void, CheckReferralReward, (Callback<ReferralResult>, OnFailed), (override));
};

struct FakeDialog : FUIElement, IDialogScreen {
    void Init(const std::string&, const std::string& text, const std::string&, Callback<> onContinue) override {
        message = text;
        press = onContinue;
    }

    std::string message;
    Callback<> press;
};

class ReferralTest : public ScreensTest {
protected:
    ReferralTest() {
        RegisterScreen<FakeDialog>(IDialogScreen::ScreenName, [](FakeDialog&) {});
        // A further request overwrites the parked callbacks, so succeed and fail belong to the
        // latest one.
        ON_CALL(online, CheckReferralReward).WillByDefault([this](auto onSuccess, auto onFailed) {
            ++requests;
            succeed = onSuccess;
            fail = onFailed;
        });
        profile->SetReferralCode("ABCD1234");
        referral.Initialization(*profile, online, Events());
    }

    LoadedProfile profile;
    LocalizeDetect texts;
    testing::NiceMock<ReferralOnline> online;
    FReferralManager referral;
    int requests = 0;
    Callback<ReferralResult> succeed;
    Callback<HttpStatusCode> fail;
};

// The server hands a reward out once, so the coins are saved before the dialog opens: a quit or a kill with the dialog
// open must not lose them, and its button must not pay them again.
TEST_F(ReferralTest, TheGrantedCoinsAreSavedOnceWhateverBecomesOfTheDialog) {
    const uint32_t coins = profile->CoinCount();
    referral.GetReferralReward();
    // A reward of 0 is a valid answer that opens no screen and leaves the manager free to ask
    // again.
    succeed({.reward = 0});
    EXPECT_FALSE(Screens().IsAnyScreenOpen());

    referral.GetReferralReward();
    succeed({.reward = 150});
    RunFrames(2);
    const FakeDialog* dialog = screenCanvas.GetNode().GetInChildren<FakeDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_THAT(dialog->message, testing::HasSubstr("earned 150 coins"));
    EXPECT_EQ(profile->CoinCount(), coins + 150);

    // The second profile is loaded after the workers are done, so that it reads the finished save
    // and not a file still being written.
    VirtualClock::WaitForWorkers();
    LoadedProfile onDisk;
    EXPECT_EQ(onDisk->CoinCount(), coins + 150);

    dialog->press();
    EXPECT_EQ(profile->CoinCount(), coins + 150);
}

TEST_F(ReferralTest, NothingIsAskedRightAfterAWinOrWhileWaiting) {
    Events().BroadcastEvent(ETypeEvent::OnWinGamePlay, 1, 0u);
    Events().BroadcastEvent(ETypeEvent::OnMainMenuShowUp);
    // The menu shown straight after the win leaves the count at 0; the two events that follow
    // bring it to exactly one request.
    EXPECT_EQ(requests, 0);
    Events().BroadcastEvent(ETypeEvent::OnPlayButtonUpdateInMainMenu);
    Events().BroadcastEvent(ETypeEvent::OnMainMenuShowUp);
    EXPECT_EQ(requests, 1);
}

TEST_F(ReferralTest, AnUnknownCodeIsFetchedAgain) {
    referral.GetReferralReward();
    fail(HttpStatusCode::NoContent);
    // This call comes while the manager waits to fetch the code, so no second reward request goes
    // out.
    referral.GetReferralReward();
    EXPECT_EQ(requests, 1);
    RunFor(5.5);
    // Set only after 5.5 seconds, so the fetch has to fall in the next simulated second to count.
    EXPECT_CALL(online, RetriveReferralCode);
    RunFor(1);
}

}  // namespace
}  // namespace yumbo
