// The application root as the rest of the game sees it: where the player is, and the ways into and out of a level.
#pragma once

#include <string>

#include "gameflow/api/EGameState.h"

namespace yumbo {

struct FSGameManagerConfig;

class IVantoGameManager {
public:
    virtual ~IVantoGameManager() = default;

    virtual EGameState GameState() const = 0;
    // Null until start-up has loaded it.
    virtual const FSGameManagerConfig* Config() const = 0;
    // Whether the shop has ever been opened on this device.
    virtual bool IsOpenShop() const = 0;

    // Puts the level on the board at once, without the loading screen.
    virtual void StartLoadingLevel(int levelId) = 0;
    // Leaves the level for the main menu.
    virtual void RunOnQuitGamePlay() = 0;
    // Leaves the level because the whole game is being refreshed, giving back the life it took.
    virtual void OnRefreshQuitGamePlay() = 0;
    // "MainMenu", "Level" or "League": the place named in analytics events.
    virtual std::string GetLocationName() const = 0;
    virtual void ClearNotifications() = 0;
    // Drops any level load that is under way.
    virtual void IncreaseBrachId() = 0;
};

}  // namespace yumbo
