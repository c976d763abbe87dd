/*
 * Schedules and cancels local notifications by handing each call to the phone's notification
 * centre. The constructor first registers the channel that Send posts to, then subscribes to
 * arrivals, and last passes on the type of the notification that opened the game, if there was
 * one, before clearing the tray.
 */
#include "services/device/AndroidNotification.h"

#include "services/sdk/IMobileNotificationCenter.h"

namespace yumbo {

namespace {

constexpr const char* DEFAULT_CHANNEL = "default";
constexpr int kHighImportance = 4;

}  // namespace

AndroidNotification::AndroidNotification(IMobileNotificationCenter& center,
                                         const Callback<std::string>& onOpenByNotification)
    : _center(center) {
    // Has to come before any Send: since Android 8 a notification without a registered channel is
    // not shown.
    center.RegisterChannel({DEFAULT_CHANNEL, "Default Channel", "Generic notifications", kHighImportance});
    // Nothing stays in the tray while the game is open.
    center.OnNotificationReceived.Add(Bind(this, &AndroidNotification::CancelAllDisplayedNotifications));
    if (const auto type = center.GetLastNotificationIntent()) {
        onOpenByNotification(*type);
        CancelAllDisplayedNotifications();
    }
}

std::string AndroidNotification::GetPrivateFolder() const { return {}; }

int AndroidNotification::Send(TimeSpan delay, const std::string& title, const std::string& message,
                              Color smallIconColor, int, const std::string& type, NotificationIcon) {
    // The centre takes a moment, not a delay: two hours sent at 10:00 becomes 12:00. The caller's
    // id and icon are ignored, so later cancelling needs the id returned here.
    return _center.Send({DateTime::Now() + delay, title, message, smallIconColor, type, "smallicon", "largeicon"},
                        DEFAULT_CHANNEL);
}

void AndroidNotification::CancelNotification(int id) {
    // The id may be still waiting or already in the tray, so both places are cleared.
    _center.CancelScheduled(id);
    _center.CancelDisplayed(id);
}

void AndroidNotification::CancelDisplayedNotification(int id) { _center.CancelDisplayed(id); }

void AndroidNotification::CancelScheduledNotification(int id) { _center.CancelScheduled(id); }

void AndroidNotification::CancelAllNotification() {
    CancelAllScheduledNotifications();
    CancelAllDisplayedNotifications();
}

// An empty optional in place of an id means all of them.
void AndroidNotification::CancelAllDisplayedNotifications() { _center.CancelDisplayed(std::nullopt); }

void AndroidNotification::CancelAllScheduledNotifications() { _center.CancelScheduled(std::nullopt); }

}  // namespace yumbo
