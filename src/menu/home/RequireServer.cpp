/*
 * Lets an authenticated player through, and otherwise starts a forced progress refresh, unless one
 * is already authenticating, and shows the no-internet popup.
 */
#include "menu/home/RequireServer.h"

#include "framework/locator/CServiceLocator.h"
#include "menu/api/IMainMenuManagement.h"
#include "online/api/IOnlineService.h"
#include "player/api/IRefreshProgress.h"

namespace yumbo {

void AskForAuthentication() {
    auto& progress = Service<IRefreshProgress>();
    if (Service<IOnlineService>().IsPlayerAuthenticted() || progress.IsAuthenticating()) return;
    progress.ForceRefreshProgress();
}

bool RequireServer() {
    if (Service<IOnlineService>().IsPlayerAuthenticted()) return true;
    AskForAuthentication();
    Service<IMainMenuManagement>().ShowNoInternetPopup();
    // The attempt is not waited for, so the caller has to ask again.
    return false;
}

}  // namespace yumbo
