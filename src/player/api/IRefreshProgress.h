// Keeps the player's progress on the device and on the server in step.
#pragma once

#include "engine/core/Task.h"
#include "framework/HttpStatusCode.h"

namespace yumbo {

struct LevelMetaData;

class IRefreshProgress {
public:
    virtual ~IRefreshProgress() = default;

    virtual bool IsAuthenticating() const = 0;
    // The last attempt to authenticate was refused or could not reach the server, and none has succeeded since. Before
    // the first attempt has ended, the device is still connecting.
    virtual bool HasAuthenticationFailed() const = 0;
    // Makes the next frame try to authenticate, unless the player is authenticated or an attempt is under way.
    virtual void ForceRefreshProgress() = 0;
    // Waits for a running authentication; false if the server's copy is then still being applied.
    virtual Task<bool> IsNotRefreshInProgress() = 0;
    // Announces the league, then waits until the server has answered the last league result.
    virtual Task<> WaitForLeagueUpdate() = 0;
    // Sends a won league level. A refusal costs the player a life.
    virtual void SynceCompletedLeague(const LevelMetaData& levelMeta) = 0;
    // Uploads pending changes now, and waits until the server has them (OK) or an upload fails (its status).
    virtual Task<HttpStatusCode> WaitForSyncingGameData() = 0;
};

}  // namespace yumbo
