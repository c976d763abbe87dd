/*
 * Builds layout elements that several popups share: a showpiece picture, a boost's picture and a
 * priced button. The coin line under that button is written by a small component that reads the
 * player's profile.
 */
#include "gameflow/popups/common/PopupElements.h"

#include "engine/ui/Image.h"
#include "framework/locator/CServiceLocator.h"
#include "look/Motions.h"
#include "look/Text.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {

using namespace look;

namespace {

// The count is read on enabling and not again, so a balance that changes while the line is showing
// is not followed here.
class Purse final : public Component {
    void OnEnable() override { GetNode().GetInChildren<Text>()->Set(Grouped(Service<IPlayerProfile>().CoinCount())); }
};

}  // namespace

Element Showpiece(const Element& picture, float size) {
    // The rays reach beyond the picture: a size of 350 gives rays of 455.
    return Stack(Rays(size * 1.3f), picture.Size(size).With<Breathe>(0.025f)).Pad(kSmallGap);
}

Element BoostPicture(EBoostType boost) {
    return Picture().Do(
        [boost](Node& node) { node.Require<ui::Image>().SetSprite(Service<ISpriteDataBase>().GetBoostSprite(boost)); });
}

Element PurchaseButton(const char* key, const Element& price, Callback<> action) {
    return Column(Button(Primary, Row(Label(key), price).Hug().FontSize(66), std::move(action))
                      .Named(key)
                      .MinSize(560, 0)
                      .Spends(),
                  Row(Caption("YourCoins"), Price().FontSize(kCaptionSize).With<Purse>()).Gap(kSmallGap))
        .Gap(kSmallGap);
}

}  // namespace yumbo
