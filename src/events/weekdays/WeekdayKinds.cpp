// What earns a point on each day.
#include "engine/core/Saturating.h"
#include "events/core/EventKinds.h"
#include "events/weekdays/DailyGameEventController.h"
#include "gameflow/api/IGameplayPopupController.h"

namespace yumbo {

// Counts one of the board's events.
template <class TProgress, ETypeEvent kFeat>
class FeatGameEventController : public DailyGameEventController<TProgress> {
    using Base = DailyGameEventController<TProgress>;

protected:
    // A kind that passes no achievement type still earns points, but AchievementGainView shows no
    // popup for it.
    FeatGameEventController(GameEventType type, AchievementType achievementType = AchievementType::None,
                            float popupScale = 1)
        : Base(type), _achievementType(achievementType), _popupScale(popupScale) {}

private:
    void AddListeners() override {
        // The base listener clears the level's tally when a new level loads, so it has to be
        // registered as well.
        Base::AddListeners();
        Events().ListenToEvent(kFeat, Bind(this, &FeatGameEventController::AddAchievement));
    }

    // Each kFeat event is worth one point. The position is optional: without it the point counts
    // and is announced, but nothing pops up on the board.
    void AddAchievement(std::optional<Vec2> objectivePosition) {
        // Points stop at the requirement, counting those not yet saved: with 9 saved of 10, the
        // first feat of a level counts and the second does not.
        if (!Base::IsActiveNow() || Base::IsRequirePointsGained()) return;
        Base::AddPoints(1);
        if (objectivePosition) AchievementGainView(*objectivePosition);
        Base::Announce(_achievementType);
    }

    void AchievementGainView(Vec2 position) const {
        // The point has already been added by now, so just the popup is skipped.
        if (_achievementType == AchievementType::None) {
            return Log::Warning("Plaese Set ItemTarget Type In Your DailyGameEventController inherited To Show Popup");
        }
        Service<IGameplayPopupController>().PopupAchievement(_achievementType, 0, position, 1, _popupScale);
    }

    AchievementType _achievementType;
    float _popupScale;
};

struct RocketMondayGameEventController final
    : FeatGameEventController<RocketMondayProgressData, ETypeEvent::OnRocketCreate> {
    RocketMondayGameEventController()
        : FeatGameEventController(GameEventType::RocketMonday, AchievementType::RocketMonday, 0.5f) {}
};

struct BombWednesdayGameEventController final
    : FeatGameEventController<BombWednesdayProgressData, ETypeEvent::OnBombCreate> {
    BombWednesdayGameEventController()
        : FeatGameEventController(GameEventType::BombWednesday, AchievementType::BombWednesday, 0.9f) {}
};

struct DiscoFridayGameEventController final
    : FeatGameEventController<DiscoFridayProgressData, ETypeEvent::OnCubeCreate> {
    DiscoFridayGameEventController()
        : FeatGameEventController(GameEventType::DiscoFriday, AchievementType::DiscoFriday, 0.25f) {}
};

// Passes no achievement type, so its points are announced as AchievementType::None.
struct ThreeStarSaturdayGameEventController final
    : FeatGameEventController<ThreeStarSaturdayProgressData, ETypeEvent::OnThreeStarScore> {
    ThreeStarSaturdayGameEventController() : FeatGameEventController(GameEventType::ThreeStarSaturday) {}
};

struct ComboSundayGameEventController final
    : FeatGameEventController<ComboSundayProgressData, ETypeEvent::OnCubeCombo> {
    ComboSundayGameEventController()
        : FeatGameEventController(GameEventType::ComboSunday, AchievementType::ComboSunday, 0.65f) {}
};

// A point is staked as a level starts, unless one has been lost since the last win.
class FirstTryTuesdayGameEventController final : public DailyGameEventController<FirstTryTuesdayProgressData> {
public:
    FirstTryTuesdayGameEventController() : DailyGameEventController(GameEventType::FirstTryTuesday) {}

private:
    void OnStartGameplay() override {
        // A level that ended uncounted has left its point behind.
        DropPoints();
        // After a loss no point is staked until a win has cleared the flag.
        if (Progress().IsNotFirstTry || !IsCounting()) return;
        // Staked before play, so the point is part of the level's tally from the start.
        // RecordLevel later keeps it or drops it.
        AddPoints(1);
        Announce(AchievementType::FirstTryTuesday);
    }

    // A loss is saved too, unlike on the other days, because the flag has to outlast the session.
    // A win with the flag clear saves the staked point; a win with the flag set earns no point and
    // clears the flag.
    void RecordLevel(bool isWin) override {
        if (!IsCounting()) return DropPoints();
        // Must come before the flag is changed: DropPoints reloads the progress and would undo the
        // change.
        if (!isWin) DropPoints();
        // True just when the flag changes. A first loss finds false and isWin is false, so they
        // match and Progress goes up by one; a second loss finds true and nothing is added. A win
        // after a loss finds true and matches again.
        if (std::exchange(EditProgress().IsNotFirstTry, !isWin) == isWin) {
            EditProgress().Progress = SaturatingAdd(EditProgress().Progress, 1);
        }
        SaveProgress();
    }
};

// Credits the moves that were left when the level was won.
class MovesThursdayGameEventController final : public DailyGameEventController<MovesThursdayProgressData> {
public:
    MovesThursdayGameEventController() : DailyGameEventController(GameEventType::MovesThursday) {}

private:
    void AddListeners() override {
        DailyGameEventController::AddListeners();
        // Follows the count during play and freezes it once the bonus starts, so the moves left at
        // the win are what remains here.
        Events().ListenToEvent(ETypeEvent::OnMoveCountUpdate, Bind(this, [this](int moves) {
                                   if (!_isBonusRunning) _movesLeft = moves;
                               }));
        Events().ListenToEvent(ETypeEvent::OnShowLogoAnimation, Bind(this, [this] { _isBonusRunning = true; }));
    }

    void OnStartGameplay() override {
        DailyGameEventController::OnStartGameplay();
        // Without this, the moves of the next level would be ignored.
        _isBonusRunning = false;
    }

    // Runs for a loss as well: the points are added first, and the base then drops them again.
    void RecordLevel(bool isWin) override {
        // In 64 bits, since a server may send any count.
        const int64_t missing = int64_t{Definition().RequirementPoint} - Progress().CurrentPoint;
        // Adds no more than is missing: at 45 points of 50 with 8 moves left, 5 are added. If the
        // requirement is already passed, the missing count is negative and 0 is added. The
        // exchange empties the count, so the same moves are not credited twice. The result is
        // never above the moves left, so it fits an int.
        AddPoints(static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(std::exchange(_movesLeft, 0), missing))));
        // Comes after AddPoints, since on a win this call saves the progress and the points must
        // be in it.
        DailyGameEventController::RecordLevel(isWin);
    }

    // The last count seen before the bonus, or 0 once credited.
    int _movesLeft = 0;
    bool _isBonusRunning = false;  // It counts the moves down to nothing.
};

// RegisterWeekdays calls this before it registers the buttons and screens.
void RegisterWeekdayKinds() {
    EventKinds& kinds = EventKinds::Current();
    // The common tag of the seven: a definition so named is read, and no kind runs it.
    kinds.AddRecords<DailyData, DailyProgressData>("Daily");
    // Ties each controller to its day's definition and progress records. The progress class here
    // is the same one the controller takes as TProgress, so a change to one needs a change to the
    // other.
    kinds.Add<RocketMondayGameEventController, RocketMondayData, RocketMondayProgressData>();
    kinds.Add<FirstTryTuesdayGameEventController, FirstTryTuesdayData, FirstTryTuesdayProgressData>();
    kinds.Add<BombWednesdayGameEventController, BombWednesdayData, BombWednesdayProgressData>();
    kinds.Add<MovesThursdayGameEventController, MovesThursdayData, MovesThursdayProgressData>();
    kinds.Add<DiscoFridayGameEventController, DiscoFridayData, DiscoFridayProgressData>();
    kinds.Add<ThreeStarSaturdayGameEventController, ThreeStarSaturdayData, ThreeStarSaturdayProgressData>();
    kinds.Add<ComboSundayGameEventController, ComboSundayData, ComboSundayProgressData>();
}

}  // namespace yumbo
