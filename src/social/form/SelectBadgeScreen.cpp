/*
 * Fills a grid with a tappable picture for each badge sprite, and hands the tapped one's index to
 * the callback from Init before closing.
 */
#include "social/form/SelectBadgeScreen.h"

#include "engine/ui/Image.h"
#include "social/common/SocialServices.h"

namespace yumbo {
namespace {

constexpr int kBadgesInARow = 5;
constexpr float kBadgeSize = 146;

look::Element ItemSelectBadge(int index, Callback<> onClick) {
    return look::Picture()
        .Named(fmt::format("Badge{}", index))
        .Size(kBadgeSize)
        .OnTap(std::move(onClick))
        .Do([index](Node& node) { node.Require<ui::Image>().SetSprite(social::BadgeSprite(index)); });
}

}  // namespace

void LayOut(SelectBadgeScreen& screen) {
    using namespace look;
    screen.BuildPopup({.title = "SelectBadge", .width = 940},
                      ScrollList(Grid(kBadgesInARow).Gap(kSmallGap).Into(screen._content)).Height(950));
}

void SelectBadgeScreen::Initialization() {
    const int count = Service<ISpriteDataBase>().GetLenghtBadgeSprites();
    for (int index = 0; index < count; ++index) {
        // Joining _buttons lets the base turn the badges off with the close button while the popup
        // closes.
        Build(*_content, ItemSelectBadge(index, Bind(this, [this, index] { OnClickItem(index); })).Into(_buttons));
    }
}

void SelectBadgeScreen::OnClickItem(int index) {
    // The callback is emptied as it is used, so a second tap cannot report another badge.
    std::exchange(_callSelectBadge, {})(index);
    Close();
}

void SelectBadgeScreen::OnClose() {
    _callSelectBadge = {};
    SocialPopup::OnClose();
}

}  // namespace yumbo
