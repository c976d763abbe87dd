// Runs the rules of lives: one back every period of its settings below the maximum, periods of unlimited lives, and a
// maximum raised for a time. The profile holds the count and the time manager the stamps. The checks are repeating
// tasks that end themselves; a second copy of one does no harm, as both read the same stamps.
#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "gameflow/api/IHeartManager.h"
#include "player/storage/FileHandler.h"

namespace yumbo {

// The last raised maximum that was granted. It stays in its file after it has run out.
struct MaxHeartData {
    int MaxHeartCount = 0;
    DateTime EndTime;  // UTC
    std::string Source;
};
RECORD(MaxHeartData, MaxHeartCount, EndTime, Source)

class HeartManager final : public Object, public IHeartManager {
public:
    static constexpr const char* TIME_OBJECT_KEY = "HeartTimeKey";
    static constexpr const char* HEART_LIMIT_KEY = "UnHeartKey";

    HeartManager();
    void Initialization();

    int HeartRestoreCycle() const override { return _restoreCycle; }
    int GetRemainHeartTime() const override;
    int UnlimitedSecondsLeft() const override;
    int MaxHeartCount() const override { return _maxHeartCount; }
    void OnHeartConsumed(int count) override;
    void StartUnlimitedHeart(int hourCount, int minuteCount) override;
    void StartUnlimitedHeart(int seconds) override;
    void StopUnlimitedHeart() override;
    void ChangeMaxHeart(int maxHeart, DateTime endDate, const std::string& source) override;

private:
    // Each check answers whether it is done.
    using Check = bool (HeartManager::*)();
    bool UpdateMaxHeart();
    bool HeartUpdate();
    bool UnlimitedHurtUpdate();
    void Repeat(Check check, double interval = 1);

    void CheckHeartState();
    void StartHeart(int gained, int elapsed);
    void RestartChecks();
    void BroadcastHeartCount() const;

    int _restoreCycle;
    FileHandler<MaxHeartData> _fileHandler;
    std::optional<MaxHeartData> _maxHeartData;
    int _maxHeartCount = kDefaultMaxHeartCount;
    bool _isUpdateUI = false;           // whether the timers are broadcast every second
    bool _isNormalHeartUpdate = false;  // false from a grant of unlimited lives until the next state check
};

}  // namespace yumbo
