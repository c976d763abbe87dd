#include "menu/home/RequireServer.h"

#include "framework/locator/CServiceLocator.h"
#include "menu/api/IMainMenuManagement.h"
#include "online/api/IOnlineService.h"
#include "player/api/IRefreshProgress.h"

namespace yumbo {

void AskForAuthentication() { Service<IRefreshProgress>().ForceRefreshProgress(); }

bool RequireServer() {
    if (Service<IOnlineService>().IsPlayerAuthenticted()) return true;
    AskForAuthentication();
    Service<IMainMenuManagement>().ShowNoInternetPopup();
    return false;
}

}  // namespace yumbo
