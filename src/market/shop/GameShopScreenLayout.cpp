/*
 * Builds the node tree of the shop screen and fills its references to the coin counter, the list
 * and the animation. Both clips find their targets by the node names "Page" and "Shop", so a node
 * renamed here must be renamed in the clips too.
 */
#include "engine/anim/Animation.h"
#include "look/Kit.h"
#include "look/Text.h"
#include "market/shop/GameShopScreen.h"
#include "market/shop/ShopMainMenu.h"

namespace yumbo {

void GameShopScreen::LayOut(GameShopScreen& screen) {
    using namespace look;
    const Element titleBar =
        Bar(Secondary, Pill("ui/coin").Width(320).At(Left, {kMargin, 10}).Into(screen._coins),
            Title("Shop").MaxWidth(280),
            CloseButton(Bind(screen, &GameShopScreen::OnCloseScreen)).Silent().At(Right, {-kMargin, 10}))
            .Height(200);
    // The list begins under the bar's lip, so that its awning hangs from it.
    const Element list =
        Element("Shop").Cover({0, 180, 0, 0}).Do([](Node& node) { ShopMainMenu::BuildOn(node, kMargin); });
    // The list starts at 180 and the bar is 200 high, so they overlap by 20.
    Screen(screen, Stack(Veil(kPageColor), Scenery("ui/page"), list.Into(screen._mainShop), titleBar.At(Top))
                       .Named("Page")
                       .Cover());

    screen._animation = screen.GetNode()
                            .Add<Animation>()
                            .Entrance(Clip(kEnterClip).FadeIn("Page", 0, 0.15f).SlideIn("Shop", {0, -160}))
                            .AddClip(Clip(kExitClip).FadeOut("Page", 0, kExitSeconds));
}

}  // namespace yumbo
