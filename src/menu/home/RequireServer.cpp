#include "menu/home/RequireServer.h"

#include "framework/locator/CServiceLocator.h"
#include "menu/api/IMainMenuManagement.h"
#include "online/api/IOnlineService.h"
#include "player/api/IRefreshProgress.h"

namespace yumbo {

bool RequireServer() {
    if (Service<IOnlineService>().IsPlayerAuthenticted()) return true;
    if (auto& refresh = Service<IRefreshProgress>(); !refresh.IsAuthenticating()) refresh.ForceRefreshProgress();
    Service<IMainMenuManagement>().ShowNoInternetPopup();
    return false;
}

}  // namespace yumbo
