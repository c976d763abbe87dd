/*
 * Builds the node trees of the shop's product views and fills the references that their SetupUI
 * methods write to later. ProductItemUI::Make runs LayOut as it builds the view, before
 * Initialize, so a layout must bind each reference that its view's SetupUI uses. Packages and the
 * season pass share one card, a row of goods over a strip with the button; a coin pack is a single
 * row.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "look/Kit.h"
#include "look/Text.h"
#include "market/shop/SeasonPassItemUI.h"

namespace yumbo {
namespace {

using namespace look;

constexpr float kButtonWidth = 340;
constexpr float kGoodsHeight = 270;
constexpr float kStripHeight = 132;
constexpr float kShowcaseWidth = 270;
constexpr float kBoosterSize = 100;
// The badges stand in the grid in this order, and a reward kind left out here gets no badge. Coins
// are left out because they have a text of their own.
constexpr RewardType kBoosterKinds[] = {RewardType::Rocket, RewardType::Bomb,        RewardType::Cube,
                                        RewardType::Hammer, RewardType::PizzaCutter, RewardType::Oven,
                                        RewardType::Mixer,  RewardType::Sauce,       RewardType::Life};

// The card of a package: `goods` on its colour, `strip` on the cream band below. Low enough that the third card's
// name clears the raised tab of the footer on a screen of 9:16.
Element Banner(const Element& goods, const Element& strip) {
    return Backed("shop/banner_blue", Shade::Light, {28, 14, 28, 24})
        .Gap(kSmallGap)
        .Add(goods.Height(kGoodsHeight), strip.Height(kStripHeight).Pad({kSmallGap, 0, 0, 0}));
}

Element Showcase(const Element& picture) {
    return Stack(Rays(300, kPaleInk.WithAlpha(0.6f)), picture.Size(230)).Width(kShowcaseWidth);
}

}  // namespace

// Each layout must call this, since ProductItemUI::Initialize names the button's node after the
// product.
Element ProductItemUI::ConfirmButton() {
    return SmallButton(Primary, Words()).Width(kButtonWidth).Spends().Into(_confirmButton).Into(_confirmButtonText);
}

void CurrencyItemUI::LayOut() {
    BuildOn(GetNode(),
            Card(Row(Picture().Size(160).Into(_productImage),
                     Heading().FontSize(kTitleSize).Align(look::Start).Grow().Into(_amountCoinText), ConfirmButton()),
                 _discountSection.MakeElement())
                .Pad({28, 10, 28, 24})
                .Into(_backGroundImage));
}

void PackageItemUI::LayOut() {
    std::vector<Element> badges;
    // A deque does not move its elements when one is added at the end, so whatever an earlier
    // badge's element refers to stays in place.
    for (RewardType kind : kBoosterKinds) badges.push_back(_boosters.emplace_back(kind).MakeElement(kBoosterSize));

    const Element seal = Picture().Size(110).On(TopLeft, {24, -24}).Into(_foreGround);
    const Element coins = Title().MaxWidth(kShowcaseWidth).On(Bottom, {0, 26}).Into(_amountCoinText);
    const Element goods = Row(Showcase(Picture().Into(_productImage)).Add(coins, seal),
                              Slot(Grid(1, badges).Gap(10).Into(_boosterGrid)).Pad(kSmallGap).Height(246).Grow());
    const Element strip = Row(Heading().Align(look::Start).Grow().Into(_titelText), ConfirmButton());
    BuildOn(GetNode(), Banner(goods, strip).Add(_discountSection.MakeElement()).Into(_backGroundImage));
}

// This layout binds no background, product image or coin text, so the view's SetupUI must not call
// the base one, which writes to them.
void SeasonPassItemUI::LayOut() {
    const auto activate = Bind(this, &SeasonPassItemUI::Activate);
    const Element pitch = Column(Title().Into(_titelText), Paragraph("ShopSeasonPassPitch").FontSize(44)).Gap(4).Grow();
    const Element goods = Row(Showcase(Picture("rewards/season_pass")), pitch);
    const Element strip = Row(Heading().Align(look::Start).Grow().Into(_priceText), ConfirmButton());
    BuildOn(GetNode(), Banner(goods, strip).Background("shop/banner_yellow").OnTap(activate).Spends());
    GetNode().SetName("SeasonPass");
    // Added here because RegisterOnClick does nothing in this view.
    _confirmButton->OnClick().Add(activate);
}

}  // namespace yumbo
