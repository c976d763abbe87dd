/*
 * Shows the player's invite code and hands it, with the store link, to the device's sharing tools.
 * Init sets both the code on display and the id that is sent, while ChangeCode alters only the
 * display. Each channel button first calls its native tool and then reports the channel's name as
 * an input event. OnEnter brings the picture and the messenger button up to date.
 */
#include "social/invite/SendInviteScreen.h"

#include "board/api/IInputManager.h"
#include "engine/core/Files.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/gfx/SpritePixels.h"
#include "market/api/IMarketManager.h"
#include "player/api/ILocalizeDetect.h"
#include "social/invite/InviteKit.h"

namespace yumbo {
namespace {

constexpr float kUnavailableOpacity = 0.4f;

INativeTools& Tools() { return Service<INativeTools>(); }
std::string StoreLink() { return Service<IMarketManager>().StoreLink(); }
void ReportChannel(const std::string& channel) { Inputs().BroadcastInput(EInputEvent::SocialButtons, channel); }

}  // namespace

void LayOut(SendInviteScreen& screen) {
    using namespace look;
    // Makes one channel: an icon button above its caption, with `key` serving as both the button's
    // name and the caption.
    const auto channel = [&screen](const Tone& tone, const char* icon, const char* key, auto method) {
        return Column(IconButton(tone, icon, Bind(screen, method)).Named(key).Size(150, 166).Into(screen._buttons),
                      Outlined(key).FontSize(34))
            .Gap(4)
            .Grow();
    };
    screen.BuildPopup(
        {.title = "InviteFriendsTitle"},
        Column(Stack(social::InvitePicture().Into(screen._getRewardCoinEn),
                     social::InvitePicture(/*isMirrored=*/true).Into(screen._getRewardCoinFa).Hidden()),
               Paragraph("InviteFriendsHint"),
               Slot(Caption("InviteYourCode"), Number().Height(130).Into(screen._textCode)).Gap(0).FillWidth()),
        Row(channel(Teal, "ui/chat", "InviteByMessenger", &SendInviteScreen::OnTelegram).Into(screen._telegramButton),
            channel(Primary, "ui/send", "InviteBySms", &SendInviteScreen::OnSms),
            channel(Warm, "ui/mail", "InviteByEmail", &SendInviteScreen::OnEmail),
            channel(Special, "ui/share", "InviteByOther", &SendInviteScreen::OnOther))
            .Gap(kSmallGap));
}

void SendInviteScreen::Init(const std::string& myID) {
    _myID = myID;
    ChangeCode(myID);
}

// Gets the icon's PNG bytes by way of a file. The file is read back while `folder` is still in
// scope, and an icon that cannot be had, or a file that cannot be read, gives an empty picture.
SharedPicture SendInviteScreen::GetPltformIcon() {
    const std::optional<Bitmap> icon = SpritePixels("app/icon");
    if (!icon) return {};
    const TemporaryFolder folder;
    const auto file = folder.Path() / "icon.png";
    icon->WritePng(file);
    return {files::Read(file).value_or("")};
}

void SendInviteScreen::Initialization() {
    Service<ILocalizeDetect>().OnLocalize().Add(Bind(this, &SendInviteScreen::Onlocalize));
}

Task<> SendInviteScreen::OnEnter() {
    // The listener added in Initialization only hears of changes, so the picture is also set on
    // each entry.
    Onlocalize();
    // Asked on every entry, so a messenger installed in the meantime is noticed the next time the
    // screen opens.
    const bool hasMessenger = Tools().GetAppExistence(SocialNetworkType::Telegram);
    _telegramButton->SetInteractable(hasMessenger);
    // The parent is the column that also holds the caption, so icon and caption fade together.
    _telegramButton->GetNode().Parent()->SetOpacity(hasMessenger ? 1 : kUnavailableOpacity);
    co_return;
}

void SendInviteScreen::Onlocalize() {
    const bool isRightToLeft = Service<ILocalizeDetect>().IsRTL();
    // The two pictures share one place in the stack, so exactly one of them is active.
    _getRewardCoinEn->SetActive(!isRightToLeft);
    _getRewardCoinFa->SetActive(isRightToLeft);
}

void SendInviteScreen::OnTelegram() {
    Tools().ShareToTelegram(GetPltformIcon(), _myID, StoreLink());
    ReportChannel("telegram");
}

void SendInviteScreen::OnSms() {
    // The text message goes without the icon, unlike the other three channels.
    Tools().SendSms(_myID, StoreLink());
    ReportChannel("sms");
}

void SendInviteScreen::OnEmail() {
    Tools().SendEmail(GetPltformIcon(), _myID, StoreLink());
    ReportChannel("email");
}

void SendInviteScreen::OnOther() {
    Tools().ShareToOther(GetPltformIcon(), _myID, StoreLink());
    ReportChannel("other");
}

}  // namespace yumbo
