// The game's one entry to the phone's services. It words the invitation for the share back end, owns the notification
// back end, and reports a start from a notification. The application root owns it.
#pragma once

#include <memory>

#include "engine/core/Task.h"
#include "services/device/AndroidNotification.h"
#include "services/device/AndroidShare.h"

namespace yumbo {

class NativeTools final : public Object, public INativeTools {
public:
    NativeTools(IPhoneBridge& phone, IMobileNotificationCenter& notificationCenter);

    INotificationTools* NotificationTool() const override { return _notificationTool.get(); }
    IShareContent* ShareContent() const override { return _shareContent.get(); }

    void SendSms(const std::string& myID, const std::string& link) override;
    void SendEmail(const SharedPicture& sharePic, const std::string& myID, const std::string& link) override;
    void ShareToOther(const SharedPicture& sharePic, const std::string& myID, const std::string& link) override;
    void ShareText(const std::string& myID, const std::string& link) override;
    void ShareToTelegram(const SharedPicture& sharePic, const std::string& myID, const std::string& link) override;

    bool GetAppExistence(SocialNetworkType socialNetwork) const override;
    bool GetAppExistence(const std::string& packageName) const override;
    float GetAPIVersion() const override { return _shareContent->Version(); }

private:
    void OnOpenByNotification(const std::string& id) { SendAnalyticsEventsWithDelay(id); }
    Task<> SendAnalyticsEventsWithDelay(std::string id);

    std::unique_ptr<IShareContent> _shareContent;
    std::unique_ptr<INotificationTools> _notificationTool;
};

}  // namespace yumbo
