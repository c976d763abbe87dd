// A notification back end over a plug-in's controller class, for phones without a notification centre. The game does
// not make one.
#pragma once

#include "services/device/INotificationTools.h"
#include "services/sdk/IPhoneBridge.h"

namespace yumbo {

struct NotificationParams {
    std::string CallbackData{};
    int Id = 0;
    std::int64_t Delay = 0;  // milliseconds
    std::string Title;
    std::string Message;
    std::string Ticker;
    bool Sound = true;
    bool Vibrate = true;
    bool Light = true;
    NotificationIcon SmallIcon = NotificationIcon::Bell;
    Color SmallIconColor;
    std::string ActivityClass{};
    std::string LargeIcon;
};

class AndroidOldNotification final : public INotificationTools {
public:
    // The full names of the plug-in's controller class and of the game's main activity.
    AndroidOldNotification(IPhoneBridge& phone, std::string fullClassName, std::string mainActivityClassName);

    std::string GetPrivateFolder() const override;
    int Send(TimeSpan delay, const std::string& title, const std::string& message, Color smallIconColor, int id,
             const std::string& type, NotificationIcon smallIcon) override;
    void CancelNotification(int id) override;
    void CancelDisplayedNotification(int id) override;
    void CancelScheduledNotification(int id) override;
    void CancelAllNotification() override;
    void CancelAllDisplayedNotifications() override;
    void CancelAllScheduledNotifications() override;

    // Under a random id; `delay` is in milliseconds.
    int SendWithAppIcon(int delay, const std::string& title, const std::string& message, Color smallIconColor,
                        NotificationIcon smallIcon);
    int SendCustom(const NotificationParams& params);

private:
    IPhoneBridge& _phone;
    std::string _fullClassName;
    std::string _mainActivityClassName;
};

}  // namespace yumbo
