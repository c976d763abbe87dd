// Schedules the reminders when the game goes to the background or quits, and cancels them when it comes back: lives,
// asking the team for lives, the ends of tournaments, and five comebacks. Each reminder's id is kept in the
// preferences, so that a later run can cancel it. The application root owns the scheduler.
#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "services/api/INotifications.h"

namespace yumbo {

class IHeartManager;
class IPlayerProfile;
struct PlayerSocialData;

class Notifications final : public Object, public INotifications {
public:
    // One kind of reminder: its number, and the preference that keeps the id of the one scheduled.
    struct Slot {
        int id;
        const char* preferenceKey;
    };

    // The quiet hours, 23:00 to 09:59 on the local clock.
    static bool IsBadTime(DateTime localTime);
    // Moves a time past the quiet hours, in whole hours.
    static DateTime DelayIfNeeded(DateTime localTime);

    Notifications(IPlayerProfile& playerProfile, IHeartManager& heartManager);

    void ClearNotifications() override;
    void NotificationTestShow();

private:
    void OnApplicationPause(bool pauseStatus);
    void TournamentStateUpdate(int typeIndex, bool state, int remainTime);
    void DonateRequest(std::int64_t playerId, const std::string& senderName);
    void SocialDataSynced(const PlayerSocialData& socialData);
    void PlayerHasNoTeam(std::int64_t playerId, const std::string& playerName);
    bool IsOwnId(std::int64_t playerId) const;

    void Prepare();
    void SetLifeNotifications();
    void SetAskLifeNotifications();
    void SetTournamentNotifications();
    void SetComebackNotifications();
    void CancelSpecificNotification();

    Ref<IPlayerProfile> _playerProfile;
    Ref<IHeartManager> _heartManager;
    int _setTime = -1;  // the frame of the last scheduling pass

    // In UTC. Each is used up by the pass that schedules it.
    std::optional<DateTime> _askDonationFreeDate;
    std::optional<DateTime> _teamTournamentEndDate;
    std::optional<DateTime> _starTournamentEndDate;
};

}  // namespace yumbo
