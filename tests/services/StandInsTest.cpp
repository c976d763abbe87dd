#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "framework/locator/CServiceLocator.h"
#include "services/api/IAdManager.h"
#include "services/api/IEasySocialLogin.h"
#include "services/api/INativeTools.h"
#include "standins/ads/TestAdScreen.h"
#include "support/GameTest.h"

namespace yumbo {
namespace {

using testing::HasSubstr;

class StandInsTest : public GameTest, public Object {
protected:
    StandInsTest() { Launch({.level = 4, .server = "none"}); }

    static std::string FileText(const std::string& name) {
        // A file that does not exist reads as empty, so a check that some text is absent also
        // passes before the log is first written.
        return files::Read(Device::DataFolder() / name).value_or("");
    }
};

TEST_F(StandInsTest, AVideoPaysOnceWhenWatchedAndNotWhenSkipped) {
    auto& ads = Service<IAdManager>();
    std::string reports;
    ads.OnVideoShowFinished = Bind(this, [&](ZoneType, const std::string&) { reports += "paid "; });
    ads.OnVideoShowSkiped = Bind(this, [&](const std::string&) { reports += "closed "; });

    ASSERT_EQ(ads.ShowVideoAd(), AdShowResult::Shown);
    // One second past the video's length, so it has run out by itself.
    game->Wait(TestAdScreen::kLength + 1);
    EXPECT_EQ(reports, "paid closed ");

    ASSERT_EQ(ads.ShowVideoAd(), AdShowResult::Shown);
    TapAndSettle("TestAdScreen/TestAdSkip");
    // Waits out the full length again after the skip, to catch a payment that would come late.
    game->Wait(TestAdScreen::kLength);
    EXPECT_EQ(reports, "paid closed closed ");
    EXPECT_EQ(TopScreen(), "");
}

TEST_F(StandInsTest, ALoginCanBeCancelledFailedOrKept) {
    const auto cancelled = Service<IEasySocialLogin>().LogInAsync();
    // Lets the login dialog come up before Back is pressed, so that the key reaches it.
    game->Settle();
    game->Press(Key::Back);
    game->Settle();
    EXPECT_EQ(cancelled.Result().Error->ErrorType, SocialLoginErrorType::UserCancelled);

    const auto failed = Service<IEasySocialLogin>().LogInAsync();
    TapAndSettle("StandInDialog/TestLoginFail");
    EXPECT_EQ(failed.Result().Error->ErrorType, SocialLoginErrorType::Error);

    Service<IEasySocialLogin>().LogInAsync();
    TapAndSettle("StandInDialog/TestLoginAccept");
    // The login has to survive the restart, so it is read from a newly started game.
    game->Restart();
    EXPECT_TRUE(Service<IEasySocialLogin>().IsLoggedIn());
}

TEST_F(StandInsTest, AShareLandsOnTheClipboardAndInTheOutbox) {
    Service<INativeTools>().SendSms("AB12CD34", "https://store.example/yumbo");
    game->Settle();
    EXPECT_TRUE(Shows("AB12CD34"));
    EXPECT_THAT(Device::Clipboard(),
                testing::AllOf(HasSubstr("AB12CD34"), testing::EndsWith("\nhttps://store.example/yumbo")));
    EXPECT_THAT(FileText("phone/outbox.jsonl"), HasSubstr("sms_body"));
}

TEST_F(StandInsTest, AStartFromAReminderIsReportedAfterFiveSeconds) {
    // The clock is moved between the quit and the next start, so the game finds 49 hours gone when
    // it comes up.
    game->Restart(Driver::Exit::Quit, [&] { game->Clock().Skip(TimeSpan::FromHours(49)); });
    const std::string report = R"("NotificationInteract","data":{"identifier":"ThousandsOfPlayers"})";
    game->Wait(4);
    EXPECT_THAT(FileText("analytics/app.jsonl"), testing::Not(HasSubstr(report)));
    // Brings the wait to 5.5 seconds; at 4 the report was still absent.
    game->Wait(1.5);
    EXPECT_THAT(FileText("analytics/app.jsonl"), HasSubstr(report));
}

}  // namespace
}  // namespace yumbo
