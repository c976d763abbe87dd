// The share back end that the game uses: every share becomes an intent for the phone.
#pragma once

#include "services/api/IShareContent.h"
#include "services/sdk/IPhoneBridge.h"

namespace yumbo {

class AndroidShare final : public IShareContent {
public:
    AndroidShare(IPhoneBridge& phone, ShareSettings settings);

    // The app's package id; empty for the channels that have no app of their own.
    static std::string GetSocialComName(SocialNetworkType socialNetwork);

    float Version() const override;
    void ShareSMSText(const std::string& message) override;
    void ShareText(const std::string& message, SocialNetworkType socialNetwork, const std::string& url) override;
    void SharePicture(const SharedPicture& pic, SocialNetworkType socialNetwork, const std::string& message,
                      const std::string& url) override;
    void ShareForTelegram(const SharedPicture& pic, const std::string& message, const std::string& url) override;
    bool OpenTelegramPage(const std::string& channelName) override;
    bool OpenInstagramPage(const std::string& pageName) override;
    bool GetAppExistence(SocialNetworkType socialNetwork) const override;
    bool GetAppExistence(const std::string& packageName) const override;
    bool DisplayGamePage(const std::string& packageName) override;

private:
    Intent PictureIntent(const SharedPicture& pic, const std::string& message, const std::string& url) const;
    void Start(Intent intent, bool isTargeted, SocialNetworkType socialNetwork);
    bool OpenPage(SocialNetworkType socialNetwork, const std::string& address);

    IPhoneBridge& _phone;
    ShareSettings _settings;
    int _apiVersion;
};

}  // namespace yumbo
