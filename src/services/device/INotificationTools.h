// A platform's back end for local notifications.
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

namespace yumbo {

enum class NotificationIcon { Bell, Clock, Event, Heart, Message, Star };

class INotificationTools {
public:
    virtual ~INotificationTools() = default;

    virtual std::string GetPrivateFolder() const = 0;
    // Gives the id to cancel it by, which need not be `id`. `type` comes back when the game is opened from it.
    virtual int Send(TimeSpan delay, const std::string& title, const std::string& message, Color smallIconColor, int id,
                     const std::string& type, NotificationIcon smallIcon) = 0;

    virtual void CancelNotification(int id) = 0;
    virtual void CancelDisplayedNotification(int id) = 0;
    virtual void CancelScheduledNotification(int id) = 0;
    virtual void CancelAllNotification() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    virtual void CancelAllScheduledNotifications() = 0;
};

}  // namespace yumbo
