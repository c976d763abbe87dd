/*
 * Binds the interfaces that GameManager and AdManager need to concrete classes. GameManagerMakers
 * returns a table of factories: some classes use MakerOf, and those that need constructor
 * arguments get a function that gathers them. Analytics, login, device tools and adverts all reach
 * the outside through one DeviceStandIns. Adverts are set up by two routes, InitAdMediation for
 * the service and BuildAdHandlers for the components, and both start from the AdSettings asset.
 */
#include "app/Managers.h"

#include "engine/core/Local.h"
#include "engine/scene/Assets.h"
#include "events/core/GameEventManager.h"
#include "events/tally/AchievementController.h"
#include "events/tournaments/TournamentManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IHeartManager.h"
#include "gameflow/hud/achievements/GameplayPopupController.h"
#include "gameflow/tutorial/TutorialManager.h"
#include "market/chests/FChestManager.h"
#include "market/compensation/CompensationController.h"
#include "market/purchase/MarketManager.h"
#include "market/rewards/RewardCollection.h"
#include "market/rewards/RewardControllers.h"
#include "market/shop/ShopManager.h"
#include "menu/episodes/EpisodeHandler.h"
#include "online/hub/FOnlineService.h"
#include "online/hub/SocialProfile.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/powerups/PowerUpManager.h"
#include "services/ads/AdMediationHandler.h"
#include "services/analytics/FAnalytics.h"
#include "services/device/NativeTools.h"
#include "services/login/EasySocialLogin.h"
#include "services/notifications/Notifications.h"
#include "services/referral/FReferralManager.h"
#include "standins/DeviceStandIns.h"
#include "standins/store/TestStore.h"

namespace yumbo {

namespace {

// A service whose settings are missing stays off.
template <class Settings>
Settings SettingsOrDefault(std::string_view name) {
    // Returned by value, so a caller's copy does not depend on the loaded asset.
    const auto settings = Assets::Load<Settings>(Assets::kResources, name);
    return settings ? *settings : Settings{};
}

DeviceStandIns& Outside() { return Local<DeviceStandIns>(); }

std::unique_ptr<Object> MakeAnalytics() {
    DeviceStandIns& outside = Outside();
    const AnalyticsSdks sdks{outside.engineAnalytics, outside.attribution, outside.socialNetwork, outside.appAnalytics};
    return std::make_unique<FAnalytics>(sdks, SettingsOrDefault<AnalyticsSettings>("AnalyticsSettings").DEV_KEY);
}

// Passed to MarketManager as a function, because the catalogue and the logger come from whoever
// calls it.
std::unique_ptr<IMarketController> MakeStore(IMarketData& catalogue, IPurchaseLogger& logger) {
    return std::make_unique<TestStore>(catalogue, logger);
}

void InitAdMediation() {
    const auto settings = SettingsOrDefault<AdSettings>("AdSettings");
    // Without this return, front() on an empty list would be undefined behaviour.
    if (settings.handlers.empty()) return;
    // The first listed handler names the service to set up: with handlers A and B, that is A.
    // BuildAdHandlers looks services up by the same names, so A's handler works with this same
    // entry.
    IAdMediationSdk& sdk = Outside().adServices[settings.handlers.front().name];
    sdk.ValidateIntegration();
    sdk.Init(settings.appKey);
}

}  // namespace

// Designated initialisers must follow the order of the fields in ManagerMakers, so a new entry
// goes where its field stands. The functions look up their arguments when called, not when the
// table is made: the notifications entry needs the player profile and the heart manager to be
// available by then.
ManagerMakers GameManagerMakers() {
    return {
        .powerUpManager = MakerOf<PowerUpManager>(),

        .tutorialManager = MakerOf<TutorialManager>(),

        .gameplayPopupController = MakerOf<GameplayPopupController>(),

        .onlineService = MakerOf<FOnlineService>(),
        .socialProfile = MakerOf<SocialProfile>(),

        .rewardControllerFactory = MakerOf<RewardControllerFactory>(),
        .rewardCollection = MakerOf<RewardCollection>(),
        .chestManager = MakerOf<FChestManager>(),
        .marketManager = [] { return std::make_unique<MarketManager>(MakeStore); },
        .shopManager = MakerOf<ShopManager>(),
        .compensationController = MakerOf<CompensationController>(),

        .episodeHandler = MakerOf<EpisodeHandler>(),

        .tournamentManager = MakerOf<TournamentManager>(),

        .achievementController = MakerOf<AchievementController>(),
        .gameEventManager = MakerOf<GameEventManager>(),

        .analytics = MakeAnalytics,
        .socialLogin = [] { return std::make_unique<EasySocialLogin>(Outside().socialNetwork); },
        .referralManager = MakerOf<FReferralManager>(),
        .nativeTools = [] { return std::make_unique<NativeTools>(Outside().phone, Outside().notificationCenter); },
        .notifications =
            [] { return std::make_unique<Notifications>(Service<IPlayerProfile>(), Service<IHeartManager>()); },
        .initAdMediation = InitAdMediation,
    };
}

void BuildAdHandlers(Node& node) {
    // The settings are a temporary, and binding the loop to its member keeps the whole of it alive
    // until the loop ends.
    for (const AdHandlerSettings& handler : SettingsOrDefault<AdSettings>("AdSettings").handlers) {
        node.Add<AdMediationHandler>(handler, Outside().adServices[handler.name]);
    }
}

}  // namespace yumbo
