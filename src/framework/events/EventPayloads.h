#pragma once

// What each event of the bus carries. The bus checks listeners and broadcasts against this table while compiling, so
// a broadcaster and its listeners cannot disagree. A listener may take a value by copy or by const reference.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "framework/HttpStatusCode.h"
#include "framework/events/ETypeEvent.h"

namespace yumbo {

class ICellController;
class Item;
class Objective;
struct AddMemberData;
struct ChatMessageData;
struct JoinRequestData;
struct NewTeamInfo;
struct NotificationMessageData;
struct PlayerCookie;
struct PlayerServerData;
struct PlayerSocialData;
struct Reward;
enum class AchievementType;
enum class EColor;
enum class EMainMenuPanelTypes;
enum class EPowerUpType;

template <class Given, class... Expected>
inline constexpr bool Are = std::is_same_v<Given, std::tuple<Expected...>>;

// Whether the event carries exactly the types in the tuple T.
template <class T>
consteval bool EventCarries(ETypeEvent id) {
    using enum ETypeEvent;
    // clang-format off
    switch (id) {
        // the item; where it left the board, or (-20000, 0) for no effect
        case OnItemCollect: return Are<T, Item*, Vec2>;
        case OnScoreChange: return Are<T, float>;  // share of the maximum score, at most 1
        case OnPowerUpSelected: return Are<T, EPowerUpType>;
        case OnWinGamePlay: return Are<T, int, uint32_t>;  // level; score
        case UpdateHeartTimer: return Are<T, int, int>;  // minutes; seconds until the next life
        case OnHeartCountChange: return Are<T, int, int>;  // lives; maximum
        case OnRemoveHeart: return Are<T, int>;  // lives taken
        case OnHeartAdd: return Are<T, int>;  // lives given back
        case OnChangeSizeCamera: return Are<T, float>;  // camera size
        // coins now; coins before an addition, else the same again
        case OnCoinCountChange: return Are<T, uint32_t, uint32_t>;
        case OnStartPositionSet: return Are<T, float, float, float>;  // star thresholds as shares of the maximum score
        case OnStarScoreBlast: return Are<T, int>;  // star index, 0 to 2
        case OnPowerUpExecute: return Are<T, EPowerUpType>;
        case AddPowerUp: return Are<T, EPowerUpType>;
        case OnMoveCountUpdate: return Are<T, int>;  // moves left
        case OnObjectivesSet: return Are<T, Objective*>;  // sent once for each goal
        case OnObjectiveUpdate: return Are<T, int, int>;  // goal index; count, 0 when met, or -1
        case RefreshPowerUp: return Are<T, int>;  // power-up index, or -1 for all
        case UpdateUnlimitHeartTimer: return Are<T, int, int, int>;  // hours; minutes; seconds
        case OnColorBeadCollect: return Are<T, EColor, bool>;  // colour; counts toward a goal
        case OnExecuteItem: return Are<T, int>;  // group size, or 10 for a boost
        case OnPlayerSignin: return Are<T, std::string, std::string>;  // e-mail; the server's answer
        case OnSyncScoreByServer: return Are<T, bool>;
        case OnPlayerLogin: return Are<T, PlayerServerData, PlayerCookie, int>;  // the int is the test group
        case OnPlayerAuthenticate: return Are<T, PlayerServerData, int>;  // the int is the test group
        case OnPlayerAuthenticationFailed: return Are<T, HttpStatusCode>;
        case OnRealTimeServiceStop: return Are<T, HttpStatusCode>;
        case OnUserKicked: return Are<T, int64_t, std::string>;  // player id; name
        case OnUserLeave: return Are<T, int64_t, std::string>;  // player id; name
        case OnUpdateExtraLive: return Are<T, int>;  // lives
        case OnApplicationPause: return Are<T, bool>;  // paused
        case OnSocialDataSynced: return Are<T, PlayerSocialData>;
        case OnTextMessageReceived: return Are<T, std::string, ChatMessageData>;  // member name; message
        case OnNotificationReceived: return Are<T, NotificationMessageData>;
        case OnUserAdded: return Are<T, AddMemberData>;
        case OnOnlineMemberChanged: return Are<T, int>;  // members online
        case OnAskDonation: return Are<T, int64_t, std::string>;  // player id (-2 for a failed donation); member name
        case OnAskForLives: return Are<T, EMainMenuPanelTypes>;
        case OnPlayerDonated: return Are<T, int64_t, int64_t, int>;
        case OnJoinRequest: return Are<T, JoinRequestData>;
        case OnAcceptJoinError: return Are<T, std::string, int64_t>;
        case OnDenyJoinRequest: return Are<T, int64_t>;
        case OnTournamentTimeUpdate: return Are<T, int, int>;  // tournament type; seconds left
        case OnLoseGamePlay: return Are<T, int, bool>;  // level; true when the moves ran out
        case OnPurchaseRequesting: return Are<T, std::string, double, std::string>;
        case OnShopOpen: return Are<T, bool>;  // open
        case OnAdsRequestDone: return Are<T, bool>;
        case OnAdsWatchComplete: return Are<T, bool>;  // watched to the end
        // item; signed amount; place; reason
        case OnCurrencyChange: return Are<T, std::string, int, std::string, std::string>;
        case OnScreenOpend: return Are<T, std::string>;  // screen name
        case OnPlayerTagChanged: return Are<T, std::string>;  // test tag
        case OnTournamentStateUpdate: return Are<T, int, bool, int>;  // tournament type; shown; seconds left
        case OnReportAbuse: return Are<T, int64_t, int64_t, int64_t>;
        case OnPlayerNameChange: return Are<T, std::string, int, int64_t>;  // name; flag id; player id
        case OnCollectBoost: return Are<T, ICellController*>;
        case OnTreasueHuntClaimChest: return Are<T, std::vector<Reward>>;
        case OnSeasonPassActive: return Are<T, int64_t>;  // player id
        case OnTeamInfoChanged: return Are<T, NewTeamInfo>;
        case OnThreeStarScore: return Are<T, std::optional<Vec2>>;  // sent empty
        case OnCubeCombo: return Are<T, std::optional<Vec2>>;  // the cell's position
        case OnRocketCreate: return Are<T, std::optional<Vec2>>;  // the cell's position
        case OnBombCreate: return Are<T, std::optional<Vec2>>;  // the cell's position
        case OnCubeCreate: return Are<T, std::optional<Vec2>>;  // the cell's position
        case OnAchievementGained: return Are<T, AchievementType, int>;  // kind; count
        default: return Are<T>;
    }
    // clang-format on
}

}  // namespace yumbo
