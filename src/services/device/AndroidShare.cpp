/*
 * Builds Android intents for sharing and for opening social pages, and starts them through the
 * phone bridge. For a picture, PictureIntent writes the image and fills the extras, the public
 * method sets the type and checks for the target app, and Start aims at that app or shows a
 * chooser. When that throws, Start tries again as plain text with a chooser. Opening a page has no
 * such second try: OpenPage returns false if the app is absent, which leaves the next move to the
 * caller.
 */
#include "services/device/AndroidShare.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace yumbo {

namespace {

constexpr const char* kPlainText = "text/plain";
constexpr const char* kChooserTitle = "Choose Application";
// Up to this level another app may be handed a plain file address.
constexpr int kLastApiWithFileAddresses = 22;

// Gives nothing both for an empty picture and for a failed write, so the share goes ahead with its
// text alone.
std::optional<std::filesystem::path> WritePicture(const SharedPicture& pic) {
    if (pic.png.empty()) return std::nullopt;
    try {
        // The name is fixed, so each share overwrites the picture of the last one and files do not
        // pile up.
        auto file = Device::DataFolder() / "MyImage.png";
        files::WriteAtomically(file, pic.png);
        return file;
    } catch (const std::system_error& error) {
        Log::Warning("Sharing without the picture: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

AndroidShare::AndroidShare(IPhoneBridge& phone, ShareSettings settings)
    : _phone(phone), _settings(std::move(settings)), _apiVersion(phone.ApiLevel()) {}

std::string AndroidShare::GetSocialComName(SocialNetworkType socialNetwork) {
    switch (socialNetwork) {
        case SocialNetworkType::Telegram: return "org.telegram.messenger";
        case SocialNetworkType::Line: return "jp.naver.line.android";
        case SocialNetworkType::Instagram: return "com.instagram.android";
        case SocialNetworkType::Whatsapp: return "com.whatsapp";
        // None and Email have no package of their own. The empty name makes GetAppExistence answer
        // false, which sends such a share to the chooser.
        default: return {};
    }
}

float AndroidShare::Version() const { return static_cast<float>(_apiVersion); }

void AndroidShare::ShareSMSText(const std::string& message) {
    // The address has no number after "smsto:", so the player picks the recipient; the text
    // travels in the extra.
    _phone.StartActivity({.action = Intent::ACTION_VIEW,
                          .type = "vnd.android-dir/mms-sms",
                          .data = "smsto:",
                          .extras = {{Intent::EXTRA_SMS_BODY, message}}});
}

// The network and the address are ignored: the player picks the app, and only the message is sent.
void AndroidShare::ShareText(const std::string& message, SocialNetworkType, const std::string&) {
    Log::Info("Sharing a text");
    _phone.StartActivity({.action = Intent::ACTION_SEND,
                          .type = kPlainText,
                          .extras = {{Intent::EXTRA_TEXT, message}},
                          .chooserTitle = "Share your high score"});
}

void AndroidShare::SharePicture(const SharedPicture& pic, SocialNetworkType socialNetwork, const std::string& message,
                                const std::string& url) {
    Intent intent = PictureIntent(pic, message, url);
    // PictureIntent leaves the type unset, so it has to be chosen before Start. Email is never
    // aimed at one app, as it has no package name.
    intent.type = socialNetwork == SocialNetworkType::Email ? "www/mime" : kPlainText;
    const bool isInstalled = GetAppExistence(socialNetwork);
    if (isInstalled) Log::Info("set pack {}", GetSocialComName(socialNetwork));
    Start(std::move(intent), isInstalled, socialNetwork);
}

void AndroidShare::ShareForTelegram(const SharedPicture& pic, const std::string& message, const std::string& url) {
    Intent intent = PictureIntent(pic, message, url);
    const bool isInstalled = GetAppExistence(SocialNetworkType::Telegram);
    // With the app present the share goes to it as an image. Otherwise the mail type steers the
    // chooser towards apps that handle messages.
    intent.type = isInstalled ? "image/*" : "message/rfc822";
    Start(std::move(intent), isInstalled, SocialNetworkType::Telegram);
}

bool AndroidShare::OpenTelegramPage(const std::string& channelName) {
    return OpenPage(SocialNetworkType::Telegram, _settings.telegramLinkPrefix + channelName);
}

bool AndroidShare::OpenInstagramPage(const std::string& pageName) {
    return OpenPage(SocialNetworkType::Instagram, _settings.instagramLinkPrefix + pageName);
}

// When the phone will not say, trying the app is better than hiding it.
bool AndroidShare::GetAppExistence(SocialNetworkType socialNetwork) const {
    const std::string package = GetSocialComName(socialNetwork);
    // Set before the guarded call because this is the answer that remains if the query breaks off.
    bool isInstalled = true;
    Guarded([&] { isInstalled = !package.empty() && GetAppExistence(package); });
    return isInstalled;
}

bool AndroidShare::GetAppExistence(const std::string& packageName) const {
    // The whole package name must match, letter case included; a part of a name does not count.
    return std::ranges::count(_phone.GetInstalledPackages(), packageName) > 0;
}

bool AndroidShare::DisplayGamePage(const std::string&) { return true; }

Intent AndroidShare::PictureIntent(const SharedPicture& pic, const std::string& message, const std::string& url) const {
    // Level 22 gives false and a plain file address; level 23 gives true and an address from the
    // file provider.
    const bool needsProvider = _apiVersion > kLastApiWithFileAddresses;
    // The receiving app cannot read a provider's address without this grant.
    Intent intent{.action = Intent::ACTION_SEND, .grantReadUriPermission = needsProvider};
    // A message "Hi" with an address is sent as two lines. When the message is empty no text is
    // added, and the address is left out too.
    if (!message.empty()) intent.extras[Intent::EXTRA_TEXT] = url.empty() ? message : message + '\n' + url;
    if (const auto file = WritePicture(pic)) {
        intent.extras[Intent::EXTRA_STREAM] = needsProvider
                                                  ? _phone.GetUriForFile(_phone.PackageName() + ".fileprovider", *file)
                                                  : "file://" + file->string();
    }
    return intent;
}

// Whatever goes wrong, the player can still pick an app for the plain text.
void AndroidShare::Start(Intent intent, bool isTargeted, SocialNetworkType socialNetwork) {
    try {
        // Works on a copy, so that the second try below starts without the package name set here.
        Intent first = intent;
        if (isTargeted) {
            first.package = GetSocialComName(socialNetwork);
        } else {
            first.chooserTitle = kChooserTitle;
        }
        _phone.StartActivity(first);
    } catch (const std::exception&) {
        // Only the type and the chooser change; the extras stay as they were. An exception from
        // this second start is not caught here and reaches the caller.
        intent.type = kPlainText;
        intent.chooserTitle = kChooserTitle;
        _phone.StartActivity(intent);
    }
}

bool AndroidShare::OpenPage(SocialNetworkType socialNetwork, const std::string& address) {
    if (!GetAppExistence(socialNetwork)) return false;
    _phone.StartActivity({.action = Intent::ACTION_VIEW, .data = address, .package = GetSocialComName(socialNetwork)});
    // True says that the app was asked to open the page, not that the page was found.
    return true;
}

}  // namespace yumbo
