// The phone's own services: sharing an invite code, and local notifications.
#pragma once

#include <string>

namespace yumbo {

class INotificationTools;
class IShareContent;

enum class SocialNetworkType { None, Telegram, Line, Instagram, Email, Whatsapp };

// A picture to go with a shared text.
struct SharedPicture {
    std::string png;  // the bytes of the file; empty to share without a picture
};

class INativeTools {
public:
    virtual ~INativeTools() = default;

    virtual INotificationTools* NotificationTool() const = 0;
    virtual IShareContent* ShareContent() const = 0;

    // `myID` is the player's referral code and `link` the game's store page.
    virtual void SendSms(const std::string& myID, const std::string& link) = 0;
    virtual void SendEmail(const SharedPicture& sharePic, const std::string& myID, const std::string& link) = 0;
    virtual void ShareToOther(const SharedPicture& sharePic, const std::string& myID, const std::string& link) = 0;
    virtual void ShareText(const std::string& myID, const std::string& link) = 0;
    virtual void ShareToTelegram(const SharedPicture& sharePic, const std::string& myID, const std::string& link) = 0;

    virtual bool GetAppExistence(SocialNetworkType socialNetwork) const = 0;
    virtual bool GetAppExistence(const std::string& packageName) const = 0;
    virtual float GetAPIVersion() const = 0;
};

}  // namespace yumbo
