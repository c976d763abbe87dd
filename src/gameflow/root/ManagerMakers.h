// How to make the managers that the application root owns but knows only by their interfaces. The root calls each maker
// once, in its own order; what is made registers itself with the service locator.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace yumbo {

using ManagerMaker = std::function<std::unique_ptr<Object>()>;

template <class Manager>
ManagerMaker MakerOf() {
    return [] { return std::make_unique<Manager>(); };
}

struct ManagerMakers {
    ManagerMaker powerUpManager;

    ManagerMaker tutorialManager;
    ManagerMaker gameplayPopupController;

    ManagerMaker onlineService;
    ManagerMaker socialProfile;

    ManagerMaker rewardControllerFactory;
    ManagerMaker rewardCollection;
    ManagerMaker chestManager;
    ManagerMaker marketManager;
    ManagerMaker shopManager;
    ManagerMaker compensationController;

    ManagerMaker episodeHandler;

    ManagerMaker tournamentManager;
    ManagerMaker achievementController;
    ManagerMaker gameEventManager;

    ManagerMaker analytics;
    ManagerMaker socialLogin;
    ManagerMaker referralManager;
    ManagerMaker nativeTools;
    ManagerMaker notifications;  // an INotifications, which does not register itself
    std::function<void()> initAdMediation;
};

}  // namespace yumbo
