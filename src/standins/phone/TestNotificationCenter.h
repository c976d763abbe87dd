// Stands in for the phone's notifications by keeping them in "phone/notifications.json" in the data folder. Nothing
// runs while the game is closed, so none ever pops up: a start counts as a tap on the last one that came due meanwhile.
#pragma once

#include <filesystem>

#include "engine/core/Task.h"
#include "services/sdk/IMobileNotificationCenter.h"

namespace yumbo {

struct NotificationSchedule {
    struct Entry {
        int id = 0;
        std::string channel;
        MobileNotification notification;
    };

    int nextId = 1;
    std::vector<Entry> scheduled;  // soonest first
};
RECORD(NotificationSchedule::Entry, id, channel, notification)
RECORD(NotificationSchedule, nextId, scheduled)

class TestNotificationCenter final : public Object, public IMobileNotificationCenter {
public:
    TestNotificationCenter();

    const NotificationSchedule& Schedule() const { return _schedule; }

    void RegisterChannel(const NotificationChannel&) override {}
    std::optional<std::string> GetLastNotificationIntent() const override { return _openedFrom; }
    int Send(const MobileNotification& notification, const std::string& channelId) override;
    void CancelScheduled(std::optional<int> id) override;
    // There is no tray.
    void CancelDisplayed(std::optional<int>) override {}

private:
    // Takes the due ones off the schedule, and gives the intent data of the last.
    std::optional<std::string> TakeDue();
    Task<> DeliverWhileRunning();
    void Save() const;

    std::filesystem::path _path;
    NotificationSchedule _schedule;
    std::optional<std::string> _openedFrom;
};

}  // namespace yumbo
