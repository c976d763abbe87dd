// Light stand-ins for what surrounds a board. They remember what a test may want to look at, and do nothing else.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "events/api/IGameEventManager.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/IGameHUD.h"
#include "market/api/IChestManager.h"
#include "presentation/api/IPowerUpManager.h"

namespace yumbo {

// Counts input locks and starts goal flights as the real display does.
class BoardHud : public Object, public IGameHUD {
public:
    // Depth of nested locks, not a flag: two locks need two unlocks before input opens again.
    int locks = 0;

    // Goals stand 0.6 apart at height 4: index 0 lies at x = -0.6, index 1 at 0, index 2 at 0.6.
    static Vec2 GoalPosition(int index) { return {-0.6f + 0.6f * static_cast<float>(index), 4}; }

    bool IsInputLock() const override { return locks > 0; }
    void SetLockInput() override { ++locks; }
    // Stops at zero so that a surplus unlock leaves no debt. At -1, the next lock would only bring
    // the count back to 0 and input would stay open.
    void SetUnlockInput() override { locks = std::max(locks - 1, 0); }
    void ResetInputLock() override { locks = 0; }
    // Defined in BoardTest.cpp, since it hands the flight on to the visual manager service.
    void CollectObjctive(Item* item, int index, Vec2 itemPosition, int count) override;
    void CollectObjctive(int, int) override {}
    Vec2 MoveCountTextPosition() const override { return {-1.9f, 4}; }

    void SetBackground(const Sprite&) override {}
    Vec2 GoalPanelArrowPoint() const override { return {}; }
    std::vector<Rect> BarRects() const override { return {}; }
    std::vector<Rect> ReadingRects() const override { return {}; }
    float GoalCountTextSize() const override { return 0; }
    // Answers with colour 0 before returning, so a caller's callback runs inside its own call and
    // no panel is ever waited for.
    void ShowColorSelectionPanel(const std::vector<EColor>&, Callback<int> onColorSelect) override { onColorSelect(0); }
    void SetLockBackButtonState(bool) override {}
    void BoldGoalPanel() override {}
    void BackGoalPanelToNormal() override {}
    void BoldPowerUpPanel(EPowerUpType, Node&) override {}
    Vec2 GetPowerUpArrowPosition(EPowerUpType) const override { return {}; }
    void DisablePowerUpHilight() override {}
};

// Keeps the one-shot clips in the order they were asked for. Loops leave no trace, and both sound
// and music report themselves enabled, so code that checks those settings still plays its clips.
class BoardAudio : public Object, public IAudioManager {
public:
    // BoardTest::StartLevel empties this once play begins, so counts cover the play of the current
    // level and not its loading.
    std::vector<EClipName> played;

    int TimesPlayed(EClipName clip) const { return static_cast<int>(std::ranges::count(played, clip)); }

    void PlayOnShotClip(EClipName clip) override { played.push_back(clip); }
    // Drops the second argument and shares the list, so TimesPlayed counts clips from either
    // overload.
    void PlayOnShotClip(EClipName clip, std::uint64_t) override { played.push_back(clip); }
    void PlayLoopClip(EClipName) override {}
    void StopCurrentLoopSource() override {}
    bool CanAudioState() const override { return true; }
    void SetCanAudioState(bool) override {}
    bool SFXEnableState() const override { return true; }
    void SetSFXEnableState(bool) override {}
    bool MusicEnableState() const override { return true; }
    void SetMusicEnableState(bool) override {}
};

// Reports no power-up as active, owned or newly unlocked.
class BoardPowerUps : public Object, public IPowerUpManager {
public:
    void Initialization() override {}
    bool CheckForUnlockPowerUp(int) override { return false; }
    // Finishes at once without calling the callback, so nothing may depend on that callback being
    // run here.
    Task<bool> CheckToShowPowerupUnlock(Callback<>) override { co_return false; }
    const PowerUpConfigurationData* ConfigData() const override { return nullptr; }
    bool IsPowerUpActive() const override { return false; }
    int PowerUpsCount() const override { return 0; }
    void RunPowerUp(ICellController&) override {}
};

class BoardChests : public Object, public IChestManager {
public:
    void Initialization() override {}
    // Replaces the count instead of summing: 2 and then 3 leaves 3. Both getters read this same
    // value until ResetEarnStars sets it to 0.
    void AddLevelStar(int starCount) override { _stars = starCount; }
    int LevelEarnStars() const override { return _stars; }
    int LevelEarnedStars() const override { return _stars; }
    bool HasLevelStars() const override { return _stars > 0; }
    void ResetEarnStars() override { _stars = 0; }
    int NextFoodChestLevel() const override { return 0; }
    bool IsChestReadyToOpen() const override { return false; }
    void ChecklLevelChestState() override {}
    void UseLevelChest() override {}
    std::vector<Reward> GetLevelChestRewardsForLevel() override { return {}; }
    int StarRewardLimit() const override { return 0; }
    std::vector<Reward> GetStarChestRewards() override { return {}; }

private:
    int _stars = 0;
};

// Has no events and no settings: Events is empty and Settings is null. The tasks complete without
// suspending, so awaiting them takes no frame.
class BoardLiveEvents : public Object, public IGameEventManager {
public:
    void Initialize() override {}
    const IGameEventSettings* Settings() const override { return nullptr; }
    std::vector<IGameEventController*> Events() const override { return {}; }
    void SaveProgress(bool) override {}
    Task<> SyncProgressData() override { co_return; }
    Task<> SendSeasonPassActive() override { co_return; }
    void ClearProgressData() override {}
};

}  // namespace yumbo
