// The phone's local notifications. One is scheduled until its time comes, and then displayed in the tray.
#pragma once

#include "engine/core/Record.h"
#include "engine/core/Signal.h"

namespace yumbo {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct MobileNotification {
    DateTime fireTime;  // on the local clock
    std::string title;
    std::string text;
    Color color;
    std::string intentData;  // comes back when the game is opened from the notification
    std::string smallIcon;
    std::string largeIcon;
};
RECORD(MobileNotification, fireTime, title, text, color, intentData, smallIcon, largeIcon)

class IMobileNotificationCenter {
public:
    // A notification's time came while the game was running.
    Signal<> OnNotificationReceived;

    virtual ~IMobileNotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The intent data of the notification that the game was opened from, if it was.
    virtual std::optional<std::string> GetLastNotificationIntent() const = 0;
    // Gives the notification's id.
    virtual int Send(const MobileNotification& notification, const std::string& channelId) = 0;

    // Without an id, all of them.
    virtual void CancelScheduled(std::optional<int> id) = 0;
    virtual void CancelDisplayed(std::optional<int> id) = 0;
};

}  // namespace yumbo
