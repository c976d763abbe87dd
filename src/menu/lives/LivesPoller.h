// Fetches the lives that team mates have given, and reports those that the player has taken. A full fetch repeats until
// it succeeds and then hands over to the poll. The lives page owns it; the lives themselves go into the profile.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/HttpStatusCode.h"
#include "framework/tasks/ITaskManager.h"
#include "player/api/ExtraLiveData.h"

namespace yumbo {

class LivesPoller final : public Object {
public:
    void Initialization(Callback<> onAllLives, Callback<std::vector<ExtraLiveData>> onNewLives);

    void RetriveAllLives();
    void SyncLives();
    // Brings the next poll forward, unless there is no server or a request is under way or about to be retried.
    void SyncNowIfIdle();
    // Cancels what is scheduled and stops waiting for answers.
    void Reset();

private:
    void OnAllLives();
    void OnAllLivesFailed(HttpStatusCode status);
    void OnNewLives(const std::vector<ExtraLiveData>& lives);
    void OnSyncFailed(HttpStatusCode status);
    void ScheduleFullFetch(double seconds);
    void SchedulePoll(double seconds);
    void OnRemoveAllTask();

    Callback<> _onAllLives;
    Callback<std::vector<ExtraLiveData>> _onNewLives;
    TaskId _newLiveTaskId = kNoTask;
    TaskId _syncAllLivesTaskId = kNoTask;
    bool _isSyncingAllLives = false;
    bool _isSyncingLives = false;
};

}  // namespace yumbo
