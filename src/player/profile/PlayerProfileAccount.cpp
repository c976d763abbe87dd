// The login cookie, the team, and the values kept in the preferences.
#include <fmt/format.h>

#include "engine/core/Preferences.h"
#include "framework/events/IEventManager.h"
#include "player/profile/PlayerProfile.h"

namespace yumbo {
namespace {

// These strings are the names under which values already lie on players' devices. A changed
// spelling finds nothing there, and the getter falls back to its default.
constexpr const char* kTestIndexKey = "ABTestIndex";
constexpr const char* kRateUsKey = "RateUs";
constexpr const char* kUsedReferralKey = "URK";
constexpr const char* kReferralCodeKey = "asdasdfadf";
constexpr const char* kZoneKey = "ZIDK";

constexpr int64_t kNoTeam = -1;

}  // namespace

bool PlayerProfile::HasLoginInfo() const {
    return !_playerCookie.playerUserName.empty() && !_playerCookie.playerPassword.empty();
}

// The two values live in different records: the flag goes into the game data, which is only marked
// as changed here, while the name goes into the cookie, which is passed on for saving before the
// method returns.
void PlayerProfile::SetNikeName(const std::string& playerName, int flag) {
    _playerGameDataV2.FlagId = flag;
    _isGameDataChanged = true;
    _playerCookie.avatarName = playerName;
    SavePlayerCookie();
}

void PlayerProfile::SetPlayerAuthentication(int64_t id, const std::string& sessionKey) {
    _playerCookie.playerId = id;
    _playerCookie.sessionToken = sessionKey;
    SavePlayerCookie();
}

void PlayerProfile::SetUserAuthentication(const std::string& email, const std::string& password) {
    _playerCookie.SetUser(email, password);
    SavePlayerCookie();
}

// Replaces the whole cookie, so a name or session token held before survives only if the new
// cookie carries it too.
void PlayerProfile::PlayerLogin(const PlayerServerData&, const PlayerCookie& cookie, int) {
    _playerCookie = cookie;
    SavePlayerCookie();
}

void PlayerProfile::CleanPlayerCookie() {
    _playerCookie.Clear();
    SavePlayerCookie();
}

void PlayerProfile::SetTeamId(int64_t teamId) {
    // Setting the team the player is already in must not mark the game data as changed.
    if (teamId == TeamId()) return;
    _playerGameDataV2.TeamId = teamId;
    _isGameDataChanged = true;
}

void PlayerProfile::ClearTeamData() { _playerGameDataV2.TeamId = kNoTeam; }

bool PlayerProfile::RateUs() const { return Preferences::GetInt(kRateUsKey, 0) == 1; }

void PlayerProfile::SetRateUs(bool hasRated) { Preferences::SetInt(kRateUsKey, hasRated ? 1 : 0); }

// A missing value reads as -1, which PlayerTestTag takes as being in no test group, so 0 remains a
// real group.
int PlayerProfile::PlayerTestIndex() const { return Preferences::GetInt(kTestIndexKey, -1); }

// Index 3 gives "Group3" and index 0 gives "Group0"; a negative index gives "NoGroup".
std::string PlayerProfile::PlayerTestTag() const {
    const int index = PlayerTestIndex();
    return index < 0 ? "NoGroup" : fmt::format("Group{0}", index);
}

// The index is stored before the event goes out because PlayerTestTag reads it back from the
// preferences. Broadcasting first would send listeners the previous tag.
void PlayerProfile::SetABTestTag(int64_t configsIndex) {
    Preferences::SetInt(kTestIndexKey, static_cast<int32_t>(configsIndex));
    Preferences::Save();
    if (_eventManager) _eventManager->BroadcastEvent(ETypeEvent::OnPlayerTagChanged, PlayerTestTag());
}

std::string PlayerProfile::ReferralCode() const { return Preferences::GetString(kReferralCodeKey, ""); }

void PlayerProfile::SetReferralCode(const std::string& referralCode) {
    Preferences::SetString(kReferralCodeKey, referralCode);
}

bool PlayerProfile::IsUseReferralCode() const { return Preferences::GetInt(kUsedReferralKey, 0) == 1; }

void PlayerProfile::SetReferralCodeState(bool state) { Preferences::SetInt(kUsedReferralKey, state ? 1 : 0); }

std::string PlayerProfile::ZoneId() const { return Preferences::GetString(kZoneKey, ""); }

void PlayerProfile::SetZoneId(const std::string& zoneId) {
    // The first zone wins: a new id is stored only while ZoneId() reads as empty, so later calls
    // cannot move the player. An empty id is ignored.
    if (ZoneId().empty() && !zoneId.empty()) Preferences::SetString(kZoneKey, zoneId);
}

void PlayerProfile::ClearZoneId() { Preferences::SetString(kZoneKey, ""); }

}  // namespace yumbo
