/*
 * Forwards the scheduling and cancelling of notifications to static methods of a plug-in class
 * whose name is given at construction. Send and SendWithAppIcon both fill a NotificationParams
 * through WithAppIcon and end in SendCustom, which flattens it into one argument list. No list of
 * pending ids is kept here, so callers hold on to the id they get back.
 */
#include "services/device/AndroidOldNotification.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace yumbo {

namespace {

std::string GetSmallIconName(NotificationIcon icon) {
    // Indexed by the number of the enum value, so the order must follow NotificationIcon. Index 3
    // gives "anp_heart"; a number beyond the table makes at() throw std::out_of_range.
    constexpr std::array names{"bell", "clock", "event", "heart", "message", "star"};
    return std::string("anp_") + names.at(static_cast<std::size_t>(icon));
}

// 0xRRGGBB. Halves round to the even neighbour.
int ColotToInt(Color color) {
    const auto byte = [](float channel) {
        // Clamping keeps a channel within its eight bits, so that 1.5 gives 255 and cannot spill
        // into its neighbour. A channel of 0.5 is 127.5 and becomes 128.
        return static_cast<int>(std::nearbyint(std::clamp(channel, 0.f, 1.f) * 255));
    };
    // Alpha is dropped. Red 1, green 0.5 and blue 0 give 0xFF8000.
    return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

NotificationParams WithAppIcon(int id, std::int64_t delay, const std::string& title, const std::string& message,
                               Color color, NotificationIcon icon) {
    // The message also serves as the ticker. Fields not named here keep their defaults, so sound,
    // vibration and light are on. Designated initialisers must stay in the order in which the
    // struct declares its fields.
    return {.Id = id,
            .Delay = delay,
            .Title = title,
            .Message = message,
            .Ticker = message,
            .SmallIcon = icon,
            .SmallIconColor = color,
            .LargeIcon = "app_icon"};
}

}  // namespace

AndroidOldNotification::AndroidOldNotification(IPhoneBridge& phone, std::string fullClassName,
                                               std::string mainActivityClassName)
    : _phone(phone),
      _fullClassName(std::move(fullClassName)),
      _mainActivityClassName(std::move(mainActivityClassName)) {}

std::string AndroidOldNotification::GetPrivateFolder() const { return {}; }

int AndroidOldNotification::Send(TimeSpan delay, const std::string& title, const std::string& message,
                                 Color smallIconColor, int id, const std::string&, NotificationIcon smallIcon) {
    // The divisor is the number of ticks in a millisecond, so 2.5 seconds become 2500. Any part
    // below a millisecond is cut off.
    const std::int64_t milliseconds = delay.ticks / (TimeSpan::kTicksPerSecond / 1000);
    return SendCustom(WithAppIcon(id, milliseconds, title, message, smallIconColor, smallIcon));
}

int AndroidOldNotification::SendWithAppIcon(int delay, const std::string& title, const std::string& message,
                                            Color smallIconColor, NotificationIcon smallIcon) {
    // The id is drawn here, so the return value is the caller's only handle for cancelling this
    // notification.
    return SendCustom(WithAppIcon(Random::Range(0, INT32_MAX), delay, title, message, smallIconColor, smallIcon));
}

int AndroidOldNotification::SendCustom(const NotificationParams& params) {
    // Arguments go by position, so this order has to match the plug-in's Schedule method. The
    // three switches are sent as int, 1 for on and 0 for off, and the activity is the one given to
    // the constructor.
    _phone.CallStatic(_fullClassName, "Schedule",
                      {params.Id, params.Delay, params.Title, params.Message, params.Ticker, int{params.Sound},
                       int{params.Vibrate}, int{params.Light}, params.LargeIcon, GetSmallIconName(params.SmallIcon),
                       ColotToInt(params.SmallIconColor), _mainActivityClassName});
    return params.Id;
}

void AndroidOldNotification::CancelNotification(int id) {
    // The method is looked up by its name at run time, so a misspelt or renamed one is not caught
    // when this is compiled. The same holds for the other calls.
    _phone.CallStatic(_fullClassName, "CancelNotification", {id});
}

void AndroidOldNotification::CancelDisplayedNotification(int id) {
    _phone.CallStatic(_fullClassName, "CancelDisplayedNotification", {id});
}

void AndroidOldNotification::CancelScheduledNotification(int id) {
    _phone.CallStatic(_fullClassName, "CancelScheduledNotification", {id});
}

void AndroidOldNotification::CancelAllNotification() { _phone.CallStatic(_fullClassName, "CancelAllNotification", {}); }

void AndroidOldNotification::CancelAllDisplayedNotifications() {
    _phone.CallStatic(_fullClassName, "CancelAllDisplayedNotifications", {});
}

void AndroidOldNotification::CancelAllScheduledNotifications() {
    _phone.CallStatic(_fullClassName, "CancelAllScheduledNotifications", {});
}

}  // namespace yumbo
