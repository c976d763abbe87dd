/*
 * Words an invitation from the player's id and a link, then hands it to the share back end; the
 * method called decides the channel and whether a picture goes along. Both back ends are built in
 * the constructor and stay for the object's lifetime. A start from a notification comes in through
 * the callback bound there and ends, after a delay, in one analytics call.
 */
#include "services/device/NativeTools.h"

#include <fmt/format.h>

#include "engine/core/Wait.h"
#include "engine/scene/Assets.h"
#include "engine/text/Markup.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/ILocalizeDetect.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {

namespace {

constexpr const char* SHARE_CONTEXT = "SHARE_CONTEXT";
constexpr double kOpenReportDelay = 5;  // seconds, for the analytics services to become ready

// The translated text is itself the format string: {0} is the code, {1} the link and {2} a line
// break, in whatever order the language needs. "Use {0}{2}{1}" with "A7" and "L" gives "Use A7", a
// new line and "L". A malformed placeholder in a translation makes fmt::format throw at run time.
std::string Invitation(const std::string& code, const std::string& link) {
    const std::string text = WithoutMarkup(Service<ILocalizeDetect>().GetTermTranslationNoneToRorevuz(SHARE_CONTEXT));
    return fmt::format(fmt::runtime(text), code, link, '\n');
}

}  // namespace

NativeTools::NativeTools(IPhoneBridge& phone, IMobileNotificationCenter& notificationCenter) {
    CServiceLocator::Register<INativeTools>(this);
    const auto settings = Assets::Load<ShareSettings>(Assets::kResources, "ShareSettings");
    // Missing settings are no error here: the share back end then works with the defaults.
    _shareContent = std::make_unique<AndroidShare>(phone, settings ? *settings : ShareSettings{});
    _notificationTool =
        std::make_unique<AndroidNotification>(notificationCenter, Bind(this, &NativeTools::OnOpenByNotification));
}

void NativeTools::SendSms(const std::string& myID, const std::string& link) {
    _shareContent->ShareSMSText(Invitation(myID, link));
}

void NativeTools::SendEmail(const SharedPicture& sharePic, const std::string& myID, const std::string& link) {
    // The url stays empty because the link is already in the text.
    _shareContent->SharePicture(sharePic, SocialNetworkType::Email, Invitation(myID, link), {});
}

void NativeTools::ShareToOther(const SharedPicture& sharePic, const std::string& myID, const std::string& link) {
    _shareContent->SharePicture(sharePic, SocialNetworkType::None, Invitation(myID, link), {});
}

void NativeTools::ShareText(const std::string& myID, const std::string& link) {
    _shareContent->ShareText(Invitation(myID, link), SocialNetworkType::None, {});
}

void NativeTools::ShareToTelegram(const SharedPicture& sharePic, const std::string& myID, const std::string& link) {
    _shareContent->ShareForTelegram(sharePic, Invitation(myID, link), {});
}

bool NativeTools::GetAppExistence(SocialNetworkType socialNetwork) const {
    return _shareContent->GetAppExistence(socialNetwork);
}

bool NativeTools::GetAppExistence(const std::string& packageName) const {
    return _shareContent->GetAppExistence(packageName);
}

// Takes the id by value, since the coroutine resumes long after the caller's string may be gone.
Task<> NativeTools::SendAnalyticsEventsWithDelay(std::string id) {
    co_await RealSeconds(kOpenReportDelay);
    Service<IFAnalytics>().AppStartViaNotification(id);
}

}  // namespace yumbo
