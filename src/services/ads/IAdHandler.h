// One source of rewarded videos, as the advert manager sees it.
#pragma once

#include "engine/core/Callback.h"
#include "services/ads/AdConfig.h"

namespace yumbo {

enum class PrepareFailedType { none, noAvailable, noNetwork, internalError, expirsion, zoneNotFind, zoneDisable };

class IAdHandler {
public:
    using OnShowFinished = Callback<IAdHandler*, ZoneType, bool>;  // the bool: the reward was earned
    using OnPrepareDone = Callback<IAdHandler*>;
    using OnPrepareFailed = Callback<IAdHandler*, PrepareFailedType>;

    virtual ~IAdHandler() = default;

    virtual const std::string& Name() const = 0;
    virtual const AdConfig& Config() const = 0;
    // The working priority. A negative one keeps the handler from loading.
    virtual int Priority() const = 0;
    virtual bool IsForceShow() const = 0;

    virtual void Init(bool logEnable, bool isMyTimeZone) = 0;
    virtual void Prepare(std::optional<ZoneType> zone) = 0;
    virtual void Show(std::optional<ZoneType> zone) = 0;
    virtual bool IsReadyFor(std::optional<ZoneType> zone) const = 0;
    virtual void RegisterCallbacks(OnShowFinished onShowFinished, OnPrepareDone onPrepareDone,
                                   OnPrepareFailed onPrepareFailed) = 0;

    // Drops the working priority to 0, unless the handler is force-show.
    virtual void FlushPriority() = 0;
    // Restores the configured priority, unless the working one is negative.
    virtual void ResetPriority() = 0;
    virtual void SetNewConfig(int priority, bool forceShow) = 0;
};

}  // namespace yumbo
