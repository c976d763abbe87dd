// A platform's back end for sharing. What the player does with a share is never reported back. An empty `url` is none.
#pragma once

#include "engine/core/Record.h"
#include "services/api/INativeTools.h"

namespace yumbo {

// The built-in resource of that name.
struct ShareSettings {
    // A page's or channel's name is appended to these.
    std::string instagramLinkPrefix;
    std::string instagramWebLinkPrefix;
    std::string telegramLinkPrefix;
};
RECORD(ShareSettings, instagramLinkPrefix, instagramWebLinkPrefix, telegramLinkPrefix)

class IShareContent {
public:
    virtual ~IShareContent() = default;

    virtual float Version() const = 0;

    virtual void ShareSMSText(const std::string& message) = 0;
    virtual void ShareText(const std::string& message, SocialNetworkType socialNetwork, const std::string& url) = 0;
    virtual void SharePicture(const SharedPicture& pic, SocialNetworkType socialNetwork, const std::string& message,
                              const std::string& url) = 0;
    virtual void ShareForTelegram(const SharedPicture& pic, const std::string& message, const std::string& url) = 0;

    // False when the app is not installed.
    virtual bool OpenTelegramPage(const std::string& channelName) = 0;
    virtual bool OpenInstagramPage(const std::string& pageName) = 0;
    virtual bool GetAppExistence(SocialNetworkType socialNetwork) const = 0;
    virtual bool GetAppExistence(const std::string& packageName) const = 0;
    virtual bool DisplayGamePage(const std::string& packageName) = 0;
};

}  // namespace yumbo
