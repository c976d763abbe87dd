/*
 * Adds three exhibits that each make a single service call, for a video ad, a login and a share,
 * without using the driver they are given, so none of them navigates the game first.
 */
#include "drive/Gallery.h"
#include "framework/locator/CServiceLocator.h"
#include "services/api/IAdManager.h"
#include "services/api/IEasySocialLogin.h"
#include "services/api/INativeTools.h"

namespace yumbo {

void AddStandInExhibits(std::vector<Exhibit>& exhibits) {
    exhibits.push_back({"TestAdScreen", [](Driver&) { Service<IAdManager>().ShowVideoAd(); }});
    exhibits.push_back({"StandInDialog-login", [](Driver&) { Service<IEasySocialLogin>().LogInAsync(); }});
    exhibits.push_back({"StandInDialog-share",
                        [](Driver&) { Service<INativeTools>().ShareText("AB12CD34", "https://store.example/yumbo"); }});
}

}  // namespace yumbo
