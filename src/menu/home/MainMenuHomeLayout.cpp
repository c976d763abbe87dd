// Live events line the left edge and the standing offers the right, from the header down to the chests. The events keep
// room above each button for the points that rise from it after a win.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "look/Kit.h"
#include "look/Motions.h"
#include "menu/chests/ChestWidget.h"
#include "menu/frame/MenuMetrics.h"
#include "menu/frame/MenuSlot.h"
#include "menu/home/HomeWidget.h"
#include "menu/home/MainMenuHome.h"
#include "menu/home/MainMenuPlayButton.h"
#include "menu/home/RailLayout.h"

namespace yumbo {

using namespace look;

namespace {

// Heights above the foot of the screen.
constexpr float kPlayButtonFoot = 262;
constexpr float kChestFoot = 490;
constexpr Vec2 kChestSize{kChestWidgetWidth, kChestWidgetHeight};
// The rails end at the chests' tops, which stand up out of their widgets.
constexpr float kRailFoot = kChestFoot + kChestSize.y + kChestWidgetRise;
constexpr float kEdge = 24;
// Of a place's picture, 1920 high, the 270 at the top hold nothing but sky.
constexpr float kMostSkyCut = 270.f / 1920;

// The buttons along one edge, from the header down to the chest, in a second column where one would be too small.
Element Rail(Vec2 side, float gap, const std::vector<Element>& widgets) {
    return Element("Rail", [=](Node& node) { node.Add<RailLayout>(side.x, kChestSize.x).SetGap(gap); })
        .Width(kChestSize.x * RailLayout::kMostColumns)
        .Cover({0, kMenuHeaderHeight, 0, kRailFoot})
        .SetUp([=](Node& node) {
            ui::RectTransform& rect = ui::RectOf(node);
            rect.SetAnchors({side.x, 0}, {side.x, 1});
            rect.SetAttachment(side);
        })
        .Add(widgets);
}

Element Chest(const char* slot, Vec2 corner) {
    return MenuSlot(slot).Size(kChestSize.x, kChestSize.y).At(corner, {corner.x == 0 ? kEdge : -kEdge, kChestFoot});
}

std::vector<Element> EventWidgets(std::vector<Ref<Node>>& nodes) {
    std::vector<Element> widgets;
    for (const std::string& name : Assets::Names(MenuSlots::kEventWidgetBundle)) {
        widgets.push_back(
            Element(name, *Assets::Find<Template>(MenuSlots::kEventWidgetBundle, name)).Into(nodes).Hidden());
    }
    return widgets;
}

}  // namespace

void LayOut(MainMenuHome& home) {
    // A window shorter than the picture cuts its sky first, as far as a place's drawing leaves free above its
    // landmark, and only then its foot: the landmark stays clear of the header.
    const Element background = Scenery("").Named("Background").Into(home._background).Do([&home](Node& node) {
        node.Require<ui::Image>().SetMostCutOffTop(kMostSkyCut);
        node.Add<ui::Button>().SetOnClick(Bind(home, &MainMenuHome::OnBackgroundClick));
    });

    const Element freeCoins = HomeWidget("home/free_coins", Label("FreeCoinsButton"))
                                  .Named("FreeCoins")
                                  .OnTap(Bind(home, &MainMenuHome::OnFreeCoinClick));
    const Element daily = HomeWidget("home/daily_bonus", Label("DailyBonusButton"))
                              .Named("DailyBonus")
                              .Add(WidgetBadge().With<Breathe>(0.1f))
                              .OnTap({})
                              .Into(home._dailyButton);

    StarTournamentUIItem& star = home._starTournament;
    const Element starBack = Element("StarBack")
                                 .On(Middle, {0, 14})
                                 .Add(Rays(300, kSunshine).Opacity(0))
                                 .With<Animation>()
                                 .Into(star._starBack)
                                 .Do([](Node& node) { node.SetAsFirstSibling(); });
    const Element starTournament = HomeWidget("home/star_tournament", Label().Into(star._timeText))
                                       .Named("StarTournament")
                                       .Add(starBack, WidgetBadge().Into(star._rateBadge).Into(star._rateText).Hidden())
                                       .Into(star._itemParnet);
    const Element teamTournament = HomeWidget("home/team_tournament", Label().Into(home._teamTournament._timeText))
                                       .Named("TeamTournament")
                                       .Into(home._teamTournament._itemParnet);

    const Element play = Element("Play", [](Node& node) { LayOut(node.Add<MainMenuPlayButton>()); });
    BuildOn(home.GetNode(),
            Element("Home").Add(
                background, Rail(Left, kHomeWidgetHeadroom, EventWidgets(home._gameEventObjects)),
                Rail(Right, kSmallGap,
                     {freeCoins, daily, starTournament.OnTap({}).Hidden(), teamTournament.OnTap({}).Hidden()}),
                Chest(MenuSlots::kLevelChest, BottomLeft).Into(home._mainMenuFoodChest),
                Chest(MenuSlots::kStarChest, BottomRight).Into(home._mainMenuStarChest),
                play.At(Bottom, {0, kPlayButtonFoot}).Into(home._playButton),
                MenuSlot(MenuSlots::kStarFlight).Cover().IgnoresTaps().Into(home._starAnimationEvents)));
}

}  // namespace yumbo
