/*
 * Keeps a schedule sorted by fire time, and writes it out after each change. The constructor first
 * takes what came due before the start, as the intent that opened the game, and only then begins
 * the loop that takes what comes due later.
 */
#include "standins/phone/TestNotificationCenter.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Wait.h"
#include "engine/core/Workers.h"

namespace yumbo {

namespace {

using Entry = NotificationSchedule::Entry;

DateTime FireTime(const Entry& entry) { return entry.notification.fireTime; }

}  // namespace

TestNotificationCenter::TestNotificationCenter() : _path(Device::DataFolder() / "phone/notifications.json") {
    // A file that is absent or does not parse gives an empty schedule, with ids from 1.
    _schedule = TryFromJsonText<NotificationSchedule>(files::Read(_path).value_or("")).value_or(NotificationSchedule{});
    _openedFrom = TakeDue();
    DeliverWhileRunning();
}

int TestNotificationCenter::Send(const MobileNotification& notification, const std::string& channelId) {
    const int id = _schedule.nextId++;
    auto& scheduled = _schedule.scheduled;
    // The upper bound puts a new entry behind those of the same time, so equal times keep the
    // order in which they were sent.
    scheduled.insert(std::ranges::upper_bound(scheduled, notification.fireTime, {}, FireTime),
                     {id, channelId, notification});
    Save();
    return id;
}

void TestNotificationCenter::CancelScheduled(std::optional<int> id) {
    // Without an id every entry goes. Nothing is written if none matched.
    if (std::erase_if(_schedule.scheduled, [&](const Entry& entry) { return !id || entry.id == id; }) > 0) Save();
}

std::optional<std::string> TestNotificationCenter::TakeDue() {
    auto& scheduled = _schedule.scheduled;
    const auto firstAhead = std::ranges::upper_bound(scheduled, DateTime::Now(), {}, FireTime);
    if (firstAhead == scheduled.begin()) return std::nullopt;
    // Copied before the erase destroys the entry.
    std::string intentData = std::prev(firstAhead)->notification.intentData;
    scheduled.erase(scheduled.begin(), firstAhead);
    Save();
    return intentData;
}

Task<> TestNotificationCenter::DeliverWhileRunning() {
    while (true) {
        co_await RealSeconds(1);
        // Several that come due within the same second raise one event.
        if (TakeDue()) OnNotificationReceived();
    }
}

void TestNotificationCenter::Save() const {
    // The text is made here and captured with a copy of the path, so the worker never reads the
    // schedule while it changes.
    Workers::InTurn([path = _path, text = ToJsonText(_schedule, 2)] {
        try {
            files::WriteAtomically(path, text);
        } catch (const std::system_error& error) {
            Log::Warning("Cannot write {}: {}", path.string(), error.what());
        }
    });
}

}  // namespace yumbo
