/*
 * Prepares the shop, the chests and the reward views for the gallery. Some exhibits tap their way
 * through the running game; others call the market's services directly to skip a purchase or an
 * event that would lead there. Helpers build on each other: the claim exhibits first make the
 * chests ready and then tap them. The waits let one step's animation finish before the next step
 * needs its widgets.
 */
#include "drive/Gallery.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "look/Kit.h"
#include "market/api/IChestManager.h"
#include "market/api/IGameShopScreen.h"
#include "market/api/IMarketManager.h"
#include "market/api/IRewardController.h"
#include "menu/api/IMainMenuScroll.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

using enum RewardType;

void OpenShop(Driver& game) {
    Service<IMainMenuScroll>().MoveToContent(static_cast<int>(EMainMenuPanelTypes::Shop));
    game.Wait(1);
}

// Adds as many stars as the limit asks for, so the star chest is reached whatever the player had
// before. The broadcast comes after both chests have been dealt with, so that listeners find the
// new state.
void ReadyBothChests(Driver& game) {
    Service<IPlayerProfile>().AddStars(Service<IChestManager>().StarRewardLimit());
    Service<IChestManager>().ChecklLevelChestState();
    Events().BroadcastEvent(ETypeEvent::OnClaimChest);
    game.Wait(0.5);
}

void TapAndWait(Driver& game, const std::string& widget, double seconds) {
    game.Tap(widget);
    game.Wait(seconds);
}

// The reward view serves only to start the claim. It is set up first, since ShowClaim works on the
// chest it was given, and its node is destroyed afterwards, so the reference must not be used
// beyond that line. The result of GetRewardView is dereferenced unchecked here, so chests need a
// view.
void OpenEventChest(Driver& game) {
    const Reward chest{
        Chest, 1, "SPGrandPrize", {}, {{PizzaCutter, 2}, {Coin, 500}, {Bomb, 3}, {Mixer, 1}, {Life, 900}}};
    IRewardView& view = *Service<IRewardCollection>().GetRewardView(chest, Screens().ScreenCanvasRect());
    view.Setup(chest);
    view.ShowClaim({});
    Destroy(view.ViewNode());
    game.Wait(2);
    TapAndWait(game, "ChestRewardScreen/Open", 7);
}

void ShowRewardViews(Driver&) {
    std::vector<Reward> rewards{{Coin, 250}, {Life, 1800}};
    // Every other kind, power-ups among them, in the order of RewardType; chests and combos by name below.
    constexpr int kKinds = boost::mp11::mp_size<boost::describe::describe_enumerators<RewardType>>::value - 1;
    // The numbers are cast straight to RewardType, so its values must be consecutive from 0. With
    // 10 enumerators, say, kKinds is 9 and the loop covers 0 to 8. Coins and lives are skipped
    // because they head the list already, with amounts that suit them better than 3.
    for (int number = 0; number < kKinds; ++number) {
        const auto kind = static_cast<RewardType>(number);
        if (kind != Coin && kind != Life && kind != Chest && kind != ComboBooster) rewards.push_back({kind, 3});
    }
    for (auto name : {"SPBronze", "SPGold", "SPGreenBlue", "SPPurple", "SPBlue", "SPGrandPrize"}) {
        rewards.push_back({Chest, 1, name});
    }
    // A combo's name goes into the fourth field, whereas a chest's goes into the third, which is
    // left empty here.
    for (auto name : {"CubeRocket", "CubeBomb", "BombRocket"}) rewards.push_back({ComboBooster, 3, {}, name});

    Ref<Node> grid;
    // Has to run before the loop below: Into(grid) fills in the reference that the views are then
    // added to.
    look::Build(Screens().ScreenCanvasRect(), look::Card(look::Grid(4).Into(grid)).Width(900).On(look::Middle));
    // A kind without a view is left out; the collection has logged it.
    for (const Reward& reward : rewards) {
        if (IRewardView* view = Service<IRewardCollection>().GetRewardView(reward, *grid)) view->Setup(reward);
    }
}

}  // namespace

void AddMarketExhibits(std::vector<Exhibit>& exhibits) {
    exhibits.insert(
        exhibits.end(),
        {{"ShopPage", OpenShop},
         {"ShopPage-coins",
          [](Driver& game) {
              OpenShop(game);
              const Vec2 size = game.Options().size;
              // Each drag covers 60% of the screen's height. On a screen of 1000 by 2000 it goes
              // from (300, 1600) to (300, 400), so three of them move the page by up to 3600.
              for (int i = 0; i < 3; ++i) game.Drag(size * Vec2{0.3f, 0.8f}, size * Vec2{0.3f, 0.2f});
              game.Wait(1);
          }},
         {"GameShopScreen", [](Driver&) { Screens().ShowAsync(IGameShopScreen::ScreenName); }},
         {"StandInDialog-Shop", [](Driver&) { Service<IMarketManager>().Purchase("pack_picnic", "MainShop"); }},
         {"ChestLockScreen", [](Driver& game) { game.Tap("MainMenu/LevelChest"); }, 44},
         {"ChestLockScreen-stars", [](Driver& game) { game.Tap("MainMenu/StarChest"); }},
         {"Home-ChestsReady", ReadyBothChests},
         {"ClaimChest",
          [](Driver& game) {
              ReadyBothChests(game);
              TapAndWait(game, "MainMenu/OpenLevelChest", 1.5);
          }},
         {"ClaimChest-dealt",
          [](Driver& game) {
              ReadyBothChests(game);
              TapAndWait(game, "MainMenu/OpenStarChest", 2);
              TapAndWait(game, "ClaimChest/Open", 4);
          }},
         {"ChestRewardScreen", OpenEventChest},
         {"ChestAndRewardViews", ShowRewardViews}});
}

}  // namespace yumbo
