/*
 * Shows an invite bar after certain levels and fills the friend rows that go with it. ShowScreen
 * slides the bar in and enables the component; ResetComponent uses that enabled state to know
 * whether there is a bar to slide out. The layouts at the end create the pages and clips that
 * these methods rely on.
 */
#include "gameflow/popups/win/InviteScreen.h"

#include "engine/anim/Animation.h"
#include "engine/core/Device.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Image.h"
#include "look/Kit.h"
#include "look/Text.h"

namespace yumbo {
namespace {

constexpr int kLastLevelWithoutInvite = 15;
constexpr int kLevelsBetweenInvites = 3;

}  // namespace

void InviteScreen::Initialization() {
    // Marks the bar as not shown, so a ResetComponent before the first ShowScreen does nothing.
    SetEnabled(false);
    GetNode().SetActive(false);
}

void InviteScreen::ShowScreen(int level) {
    // Level 15 is a multiple of three but not above the limit, so the first level to show the bar
    // is 18, followed by 21 and 24.
    const bool isDue = level > kLastLevelWithoutInvite && level % kLevelsBetweenInvites == 0;
    GetNode().SetActive(isDue);
    if (!isDue) return;
    SetEnabled(true);
    _getDownAnimation->Play(kOpenClip);
}

void InviteScreen::ResetComponent() {
    // Without this check the slide-out would play for a bar that never came in.
    if (!IsEnabled()) return;
    _getDownAnimation->Play(CLOSE_ANIMAITON_INVITE);
    SetEnabled(false);
}

void InviteScreen::ShowInviteButton(bool activeButton) {
    _pages[0]->SetActive(activeButton);
    _pages[1]->SetActive(!activeButton);
}

void InviteScreen::OnClickButton() {
    // If the settings cannot be loaded, the tap does nothing.
    if (const auto settings = Assets::Load<InviteBarSettings>(Assets::kResources, "InviteBarSettings"))
        Device::OpenUrl(settings->storePage);
}

void ItemInvite::SetData(const InviteScreen::InviteAttribiut& attrib) {
    _imagePlayer->SetSprite(attrib.SpriteItem);
    _namePlayer->Set(look::Plain(attrib.NameItem));
    _scorePlayer->Set(look::Digits(attrib.ScoreItem));
    // Brings a row that was shrunk or hidden back to full size and into view.
    GetNode().SetLocalScale(1);
    GetNode().SetActive(true);
}

void LayOut(InviteScreen& bar) {
    using namespace look;
    const Element invite = Row(Picture("ui/gift").Size(110), Label("InviteBarText").Grow(),
                               SmallButton(Primary, "InviteBarButton", Bind(bar, &InviteScreen::OnClickButton)));
    const Element thanks = Row(Picture("ui/heart").Size(110), Label("InviteBarThanks"));
    // The order fixes the indexes that ShowInviteButton uses: page 0 holds the button, page 1 the
    // thanks. The second starts hidden, so the pages never show together.
    BuildOn(bar.GetNode(),
            Bar(Night, invite.Grow().Into(bar._pages), thanks.Grow().Hidden().Into(bar._pages)).At(Bottom, {0, -20}));

    // Shared by both clips, so the bar leaves to the place it came from.
    constexpr Vec2 kHidePos{0, -240};
    bar._getDownAnimation = bar.GetNode()
                                .Add<Animation>()
                                .AddClip(Clip(InviteScreen::kOpenClip).SlideIn("", kHidePos))
                                .AddClip(Clip(InviteScreen::CLOSE_ANIMAITON_INVITE).SlideOut("", kHidePos));
}

void LayOut(ItemInvite& row) {
    using namespace look;
    BuildOn(row.GetNode(),
            Card(Row(Picture().Size(96).Into(row._imagePlayer), Label().Align(Start).Grow().Into(row._namePlayer),
                     Label().Into(row._scorePlayer))));
}

}  // namespace yumbo
