#include "app/Managers.h"

#include "app/placeholders/PlaceholderAchievementController.h"
#include "app/placeholders/PlaceholderChestManager.h"
#include "app/placeholders/PlaceholderCompensationController.h"
#include "app/placeholders/PlaceholderEpisodeHandler.h"
#include "app/placeholders/PlaceholderGameEventManager.h"
#include "app/placeholders/PlaceholderGameplayPopupController.h"
#include "app/placeholders/PlaceholderMarketManager.h"
#include "app/placeholders/PlaceholderRewards.h"
#include "app/placeholders/PlaceholderShopManager.h"
#include "app/placeholders/PlaceholderTournamentManager.h"
#include "app/placeholders/PlaceholderTutorialManager.h"
#include "engine/core/Local.h"
#include "engine/scene/Assets.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IHeartManager.h"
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

namespace yumbo {

namespace {

// A service whose settings are missing stays off.
template <class Settings>
Settings SettingsOrDefault(std::string_view name) {
    const auto settings = Assets::Load<Settings>(Assets::kResources, name);
    return settings ? *settings : Settings{};
}

DeviceStandIns& Outside() { return Local<DeviceStandIns>(); }

std::unique_ptr<Object> MakeAnalytics() {
    DeviceStandIns& outside = Outside();
    const AnalyticsSdks sdks{outside.engineAnalytics, outside.attribution, outside.socialNetwork, outside.appAnalytics};
    return std::make_unique<FAnalytics>(sdks, SettingsOrDefault<AnalyticsSettings>("AnalyticsSettings").DEV_KEY);
}

void InitAdMediation() {
    const auto settings = SettingsOrDefault<AdSettings>("AdSettings");
    if (settings.handlers.empty()) return;
    IAdMediationSdk& sdk = Outside().adServices[settings.handlers.front().name];
    sdk.ValidateIntegration();
    sdk.Init(settings.appKey);
}

}  // namespace

ManagerMakers GameManagerMakers() {
    return {
        .powerUpManager = MakerOf<PowerUpManager>(),

        .tutorialManager = MakerOf<PlaceholderTutorialManager>(),

        .gameplayPopupController = MakerOf<PlaceholderGameplayPopupController>(),

        .onlineService = MakerOf<FOnlineService>(),
        .socialProfile = MakerOf<SocialProfile>(),

        .rewardControllerFactory = MakerOf<PlaceholderRewards>(),
        .rewardCollection = MakerOf<PlaceholderRewards>(),
        .chestManager = MakerOf<PlaceholderChestManager>(),
        .marketManager = MakerOf<PlaceholderMarketManager>(),
        .shopManager = MakerOf<PlaceholderShopManager>(),
        .compensationController = MakerOf<PlaceholderCompensationController>(),

        .episodeHandler = MakerOf<PlaceholderEpisodeHandler>(),

        .tournamentManager = MakerOf<PlaceholderTournamentManager>(),

        .achievementController = MakerOf<PlaceholderAchievementController>(),
        .gameEventManager = MakerOf<PlaceholderGameEventManager>(),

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
    for (const AdHandlerSettings& handler : SettingsOrDefault<AdSettings>("AdSettings").handlers) {
        node.Add<AdMediationHandler>(handler, Outside().adServices[handler.name]);
    }
}

}  // namespace yumbo
