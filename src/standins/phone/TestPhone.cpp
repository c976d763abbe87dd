/*
 * Answers the game's calls to the phone from fixed rules, and logs activities and static calls to
 * one outbox. An activity is logged before anything else happens; then it either opens a web page
 * or ends in the clipboard and a dialog.
 */
#include "standins/phone/TestPhone.h"

#include "engine/core/Device.h"
#include "services/device/AndroidShare.h"
#include "standins/dialog/StandInDialog.h"

namespace yumbo {

std::vector<std::string> TestPhone::GetInstalledPackages() const {
    using enum SocialNetworkType;
    std::vector<std::string> packages;
    for (const auto network : {Telegram, Line, Instagram, Whatsapp})
        packages.push_back(AndroidShare::GetSocialComName(network));
    return packages;
}

std::string TestPhone::GetUriForFile(const std::string& authority, const std::filesystem::path& file) const {
    return "content://" + authority + '/' + file.filename().string();
}

void TestPhone::StartActivity(const Intent& intent) {
    _outbox.WriteLine(ToJsonText(intent));
    if (intent.action == Intent::ACTION_VIEW && intent.data.starts_with("https://"))
        return Device::OpenUrl(intent.data);

    std::string text = intent.data;
    for (const char* extra : {Intent::EXTRA_TEXT, Intent::EXTRA_SMS_BODY}) {
        // A later match wins: the SMS body replaces the extra text, and either replaces the
        // intent's data.
        if (intent.extras.contains(extra)) text = intent.extras.at(extra);
    }
    Device::SetClipboard(text);
    AskPlayer({.title = "TestShareTitle",
               .message = "TestShareMessage",
               .quotation = look::Plain(text),
               .answers = {"TestShareDone"}});
}

void TestPhone::CallStatic(const std::string& className, const std::string& method,
                           const std::vector<Argument>& arguments) {
    AnalyticsParameters data;
    for (const Argument& argument : arguments) {
        // Arguments have no names, so each takes its position as its key: "0", "1", "2".
        std::visit([&](const auto& value) { data.emplace_back(std::to_string(data.size()), value); }, argument);
    }
    _outbox.Write(className + '.' + method, data);
}

}  // namespace yumbo
