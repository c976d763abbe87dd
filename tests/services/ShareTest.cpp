/*
 * Checks which intents and plug-in arguments the Android services hand to the phone. FakePhone
 * stands at the bridge: it records the last started intent and the last static call, and its
 * fields set the API level, the installed packages and whether targeted intents are refused. Each
 * test changes those fields between calls and compares what was recorded.
 */
#include "engine/core/Files.h"
#include "services/device/AndroidOldNotification.h"
#include "services/device/AndroidShare.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

struct FakePhone : IPhoneBridge {
    int ApiLevel() const override { return apiLevel; }
    std::string PackageName() const override { return "game"; }
    std::vector<std::string> GetInstalledPackages() const override { return packages; }
    std::string GetUriForFile(const std::string& authority, const std::filesystem::path&) const override {
        // Gives back the authority itself, so a test can see which provider was asked.
        return authority;
    }
    void StartActivity(const Intent& intent) override {
        // Thrown before the intent is recorded, so a refused start leaves the earlier one in
        // place. A chooser intent has no package and still passes.
        if (refusesTargets && !intent.package.empty()) throw std::runtime_error("no such activity");
        started = intent;
    }
    void CallStatic(const std::string&, const std::string&, const std::vector<Argument>& given) override {
        arguments = given;
    }

    int apiLevel = 23;
    std::vector<std::string> packages;
    bool refusesTargets = false;
    Intent started;
    std::vector<Argument> arguments;
};

class ShareTest : public WorldTest {
protected:
    AndroidShare Share() { return {phone, {}}; }
    std::string Route() const {
        // Package and chooser title are joined without a space; an intent carrying both would show
        // as a route that matches no expectation.
        return phone.started.type + " to " + phone.started.package + phone.started.chooserTitle;
    }

    FakePhone phone;
};

TEST_F(ShareTest, ThePictureIsOfferedAsTheSystemRequires) {
    Share().SharePicture({"png"}, SocialNetworkType::Email, "Hi", "link");
    EXPECT_EQ(Route(), "www/mime to Choose Application");
    EXPECT_EQ(phone.started.extras[Intent::EXTRA_TEXT], "Hi\nlink");
    EXPECT_EQ(phone.started.extras[Intent::EXTRA_STREAM], "game.fileprovider");
    EXPECT_TRUE(phone.started.grantReadUriPermission);
    EXPECT_EQ(files::Read(environment.dataFolder / "MyImage.png"), "png");

    phone.apiLevel = 22;
    Share().SharePicture({"png"}, SocialNetworkType::None, "Hi", "");
    EXPECT_EQ(phone.started.extras[Intent::EXTRA_TEXT], "Hi");
    EXPECT_THAT(phone.started.extras[Intent::EXTRA_STREAM], testing::StartsWith("file://"));
    EXPECT_FALSE(phone.started.grantReadUriPermission);
}

TEST_F(ShareTest, AMissingOrBrokenMessengerFallsBackToTheChooser) {
    Share().ShareForTelegram({}, "Hi", "");
    EXPECT_EQ(Route(), "message/rfc822 to Choose Application");
    EXPECT_FALSE(Share().OpenTelegramPage("news"));

    phone.packages = {"org.telegram.messenger"};
    Share().ShareForTelegram({}, "Hi", "");
    EXPECT_EQ(Route(), "image/* to org.telegram.messenger");

    // The messenger is still installed but refuses to start, so the share is tried again through
    // the chooser, as plain text this time.
    phone.refusesTargets = true;
    Share().ShareForTelegram({}, "Hi", "");
    EXPECT_EQ(Route(), "text/plain to Choose Application");
}

TEST_F(ShareTest, ThePlugInGetsItsTwelveArguments) {
    AndroidOldNotification plugIn(phone, "Controller", "Main");
    // The delay of 2 seconds arrives as 2000. The colour arrives as 0xFF8000: 1 gives FF, 0.5
    // gives 80, and -1 is clamped to 00.
    EXPECT_EQ(plugIn.Send(TimeSpan::FromSeconds(2), "T", "M", {1, 0.5f, -1, 1}, 9, "type", NotificationIcon::Heart), 9);
    const std::vector<IPhoneBridge::Argument> expected{9, 2000, "T",        "M",         "M",      1,
                                                       1, 1,    "app_icon", "anp_heart", 0xFF8000, "Main"};
    EXPECT_EQ(phone.arguments, expected);
}

}  // namespace
}  // namespace yumbo
