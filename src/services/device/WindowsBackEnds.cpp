/*
 * Answers the phone's calls on a desktop, with a log line for many of them. The bool calls that go
 * through LogCall report success, so the code above them carries on as if the phone had done the
 * work. Opening an Instagram page and reading the system's version do real work.
 */
#include "services/device/WindowsBackEnds.h"

#include <cstdlib>

#include <sys/utsname.h>

#include "engine/core/Device.h"
#include "engine/core/Log.h"

namespace yumbo {

namespace {

// Gives true so that a bool method can log and answer in one expression; the void ones drop the
// result. Both GetAppExistence overloads log the same text, as __func__ holds no parameters.
bool LogCall(const char* name) {
    Log::Info("{}", name);
    return true;
}

}  // namespace

std::string WindowsNotification::GetPrivateFolder() const { return Device::DataFolder().string(); }

int WindowsNotification::Send(TimeSpan delay, const std::string& title, const std::string&, Color, NotificationIcon) {
    Log::Info("Editor: Create local notification with title: {} with delay of {} secs.", title,
              static_cast<int>(delay.TotalSeconds()));
    // The delay is logged in whole seconds, cut and not rounded: 90.7 shows as 90.
    return 0;
}

void WindowsNotification::CancelAllScheduledNotifications() { Log::Info("Editor: Cancel all notifications."); }

// The major number of the system's version.
float WindowsShare::Version() const {
    utsname system{};
    // atoi stops at the first character that is not a digit, so "6.8.0" gives 6. A failed uname
    // gives 0.
    return uname(&system) == 0 ? static_cast<float>(std::atoi(system.release)) : 0;
}

void WindowsShare::ShareSMSText(const std::string&) {
    throw std::logic_error("ShareSMSText is not implemented on the desktop");
}

void WindowsShare::ShareForTelegram(const SharedPicture&, const std::string&, const std::string&) {
    throw std::logic_error("ShareForTelegram is not implemented on the desktop");
}

void WindowsShare::ShareText(const std::string&, SocialNetworkType, const std::string&) { LogCall(__func__); }

void WindowsShare::SharePicture(const SharedPicture&, SocialNetworkType, const std::string&, const std::string&) {
    LogCall(__func__);
}

bool WindowsShare::OpenInstagramPage(const std::string& pageName) {
    // The two parts are joined as they are, so the prefix must bring its own closing separator.
    Device::OpenUrl(_settings.instagramWebLinkPrefix + pageName);
    return true;
}

bool WindowsShare::OpenTelegramPage(const std::string&) { return LogCall(__func__); }

bool WindowsShare::OpenGoldenTelegramPage(const std::string&) { return LogCall(__func__); }

// Each network's app counts as installed here.
bool WindowsShare::GetAppExistence(SocialNetworkType) const { return LogCall(__func__); }

bool WindowsShare::GetAppExistence(const std::string&) const { return LogCall(__func__); }

bool WindowsShare::DisplayGamePage(const std::string&) { return LogCall(__func__); }

bool WindowsShare::RateToApp(const std::string&) { return LogCall(__func__); }

}  // namespace yumbo
