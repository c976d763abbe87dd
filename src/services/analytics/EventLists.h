// A numbering of analytics events, with the metrics that belong to some of them. No handler reads it.
#pragma once

#include <span>
#include <string>

namespace yumbo {

enum class Parameters { PLvl, LvlNum, PCin, Amnt };

enum class EventID {
    LevelStart,
    BoosterUse,
    ABTestEnter,
    SpendingSuccess,
    SpendingFail,
    SocialLoginDisconnect,
    PurchaseSuccess,
    PurchaseFail,
    BuyCoinPopupOpened,
    Custom,
    LevelEnd,
    MusicStatusChanged,
    SoundStatusChanged,
    FriendStatuse,
    FoodChest = 15,
    StarChest,
    TeamChest,
    NickName,
    TeamCreate,
    TeamJoin,
    TeamLeave,
    LifeAsk,
    LifeHelp,
    LifeUse,
    LifeInboxError,
    Search,
    ClosedTeamRequest,
    ClosedTeamRespond,
    TeamEdit,
    SuggestedTeamFull,
    ServerTimeOut,
    ServerError,
    ServerAbort,
    SocketConnectionError,
    SocketDisconnected,
    EpisodeNavigationClose,
    CLRewardClaim,
    CLLeaderboardOpen,
    SupportSend,
    DisplayBonusClaim = 41,
    ChangeName,
    STClaim,
    RefillMap,
    RefillPlay,
    RefillShop,
    RefillTryAgain,
    RefillNone,
    PurchaseDuration,
    SocialLoginStart,
    SocialLoginSuccess,
    SocialLoginFail,
};

struct EventLists {
    static std::span<const Parameters> ParametsInEvent(EventID event);
};

struct MetricsCalculate {
    // Empty for a metric that has no producer.
    static std::string Get(Parameters current);
};

}  // namespace yumbo
