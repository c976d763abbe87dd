/*
 * Lays a tappable emblem with a picker component on its node; a tap shows SelectBadgeScreen, whose
 * choice comes back through OnSelectBadge, which updates index and picture together.
 */
#include "social/form/BadgePicker.h"

#include "framework/screens/IUIManagement.h"
#include "social/common/SocialServices.h"
#include "social/form/SelectBadgeScreen.h"

namespace yumbo {

look::Element BadgePicker::Lay() {
    using namespace look;
    const Element pencil = Stack(Picture("ui/tile_blue").Size(72, 80), Picture("ui/edit").Size(46).On(Middle, {0, 5}));
    // The empty tap action only brings the button; the real one needs the picker, which is added
    // to the node just after.
    return Picture().Named("Browse").Size(190).Add(pencil.At(BottomRight, {10, -6})).OnTap({}).Do([](Node& node) {
        auto& picker = node.Add<BadgePicker>();
        picker._image = node.Require<ui::Image>();
        node.Require<ui::Button>().SetOnClick(Bind(picker, &BadgePicker::OnBrowse));
    });
}

void BadgePicker::OnSelectBadge(int index) {
    _index = index;
    _image->SetSprite(social::BadgeSprite(index));
}

Task<> BadgePicker::OnBrowse() {
    const auto screen = co_await Screens().ShowAsync<SelectBadgeScreen>(SelectBadgeScreen::ScreenName);
    screen->Init(Bind(this, &BadgePicker::OnSelectBadge));
}

}  // namespace yumbo
