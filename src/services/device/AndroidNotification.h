// The notification back end that the game uses, over the phone's notification centre.
#pragma once

#include "engine/core/Callback.h"
#include "services/device/INotificationTools.h"

namespace yumbo {

class IMobileNotificationCenter;

class AndroidNotification final : public Object, public INotificationTools {
public:
    // When the game was opened from a notification, the callback gets its type before this returns.
    AndroidNotification(IMobileNotificationCenter& center, const Callback<std::string>& onOpenByNotification);

    std::string GetPrivateFolder() const override;
    int Send(TimeSpan delay, const std::string& title, const std::string& message, Color smallIconColor, int id,
             const std::string& type, NotificationIcon smallIcon) override;
    void CancelNotification(int id) override;
    void CancelDisplayedNotification(int id) override;
    void CancelScheduledNotification(int id) override;
    void CancelAllNotification() override;
    void CancelAllDisplayedNotifications() override;
    void CancelAllScheduledNotifications() override;

private:
    IMobileNotificationCenter& _center;
};

}  // namespace yumbo
