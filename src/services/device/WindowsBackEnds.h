// Back ends for working on the game without a phone: they only log. The game does not make them, since they schedule
// nothing and two of the shares throw.
#pragma once

#include "services/api/IShareContent.h"
#include "services/device/INotificationTools.h"

namespace yumbo {

// Takes notification calls without a notification centre behind them. Calls made through
// INotificationTools leave no trace, except CancelAllScheduledNotifications, which logs.
class WindowsNotification final : public INotificationTools {
public:
    std::string GetPrivateFolder() const override;
    int Send(TimeSpan, const std::string&, const std::string&, Color, int, const std::string&,
             NotificationIcon) override {
        // A fixed id that is not negative, so Notifications stores it as it would a real one and
        // later cancels by it, which does nothing.
        return 1;
    }
    // An overload without id and type. It overrides nothing, so it can be reached only through the
    // concrete class, and unlike the one above it logs.
    int Send(TimeSpan delay, const std::string& title, const std::string& message, Color smallIconColor,
             NotificationIcon smallIcon);

    void CancelNotification(int) override {}
    void CancelDisplayedNotification(int) override {}
    void CancelScheduledNotification(int) override {}
    void CancelAllNotification() override {}
    void CancelAllDisplayedNotifications() override {}
    void CancelAllScheduledNotifications() override;
};

// The share side of the desktop. It keeps its own copy of the settings, so the caller's may go
// away after construction.
class WindowsShare final : public IShareContent {
public:
    explicit WindowsShare(ShareSettings settings) : _settings(std::move(settings)) {}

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
    // This one and RateToApp are not part of IShareContent; a caller needs the concrete type to
    // use them.
    bool OpenGoldenTelegramPage(const std::string& channelName);
    bool RateToApp(const std::string& packageName);

private:
    // Read only by OpenInstagramPage, for the web link's prefix.
    ShareSettings _settings;
};

}  // namespace yumbo
