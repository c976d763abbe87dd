// The places that the main menu keeps for other features. A feature fills one by registering a template under its
// name; the menu builds it when play begins, once every service is ready. A slot without a template stays empty.
//
//     RegisterMenuSlot(MenuSlots::kShopPage, [](Node& node) { LayOut(node.Add<ShopMainMenu>()); });
#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Assets.h"

namespace yumbo {

namespace MenuSlots {

inline constexpr const char* kBundle = "mainmenu";
inline constexpr const char* kEventWidgetBundle = "mainmenuevents";

// A page's node fills the room between header and footer, over the kit's backdrop. The chosen footer tab juts
// `kTabOverlap` units into it. Its buttons are known as "<slot name>/<button>".
inline constexpr const char* kShopPage = "ShopPage";
inline constexpr const char* kLivesPage = "LivesPage";
inline constexpr const char* kTeamPage = "TeamPage";
inline constexpr const char* kLeaderBoardPage = "LeaderBoardPage";
inline constexpr float kTabOverlap = 70;

// On the home page. A chest's node is 230 by 220; that of the stars covers the page and is built last.
inline constexpr const char* kLevelChest = "LevelChest";
inline constexpr const char* kStarChest = "StarChest";
inline constexpr const char* kStarFlight = "StarFlight";

}  // namespace MenuSlots

inline void RegisterMenuSlot(std::string_view slot, Template build) {
    Assets::AddTemplate(MenuSlots::kBundle, slot, std::move(build));
}

// A live event's button, with an IGameEventUI on its root. They line the home page's edge in the order of their names.
inline void RegisterEventWidget(std::string_view name, Template build) {
    Assets::AddTemplate(MenuSlots::kEventWidgetBundle, name, std::move(build));
}

// For a component on the root of a slot's template that wants to be set up once the whole menu has been built.
class IMenuSlotContent {
public:
    virtual ~IMenuSlotContent() = default;
    virtual void Initialization() = 0;
};

// What the home page needs of the star chest and the flying stars after a win.
class IStarChestWidget : public IMenuSlotContent {
public:
    virtual bool IsChestReadyToOpen() const = 0;
    virtual void ResetStarChest(int levelEarnStars) = 0;
};

class IStarFlight {
public:
    virtual ~IStarFlight() = default;
    virtual void ShowStarAnimation(int stars, Callback<> doneCallBack) = 0;
};

}  // namespace yumbo
