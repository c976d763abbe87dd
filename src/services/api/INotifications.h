// The scheduler of reminders. It works by itself on pause and quit; the application root only clears it.
#pragma once

namespace yumbo {

class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void ClearNotifications() = 0;
};

}  // namespace yumbo
