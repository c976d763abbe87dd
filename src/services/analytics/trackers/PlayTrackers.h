// The trackers that listen for the whole run.
#pragma once

#include "services/analytics/trackers/Tracker.h"

namespace yumbo {

// Follows a rewarded video from the button to its end, and reports each change of step.
class AdsFlowTracker final : public Tracker {
public:
    enum class Step { None, AdButtonClick, LoadAdOk, LoadAdFail, WatchSkip, WatchComplete };

private:
    void Listen() override;
    void SwitchTo(Step step);

    Step _step = Step::None;
    bool _isAdsEnd = false;  // a watched video also reports its closing, which is no skip
};

// Reports every change of stock, and in a level the use or purchase of a boost or power-up that it stands for.
class CurrencyTracker final : public Tracker {
    void Listen() override;
    void OnCurrencyChange(const std::string& name, int amount, const std::string& source, const std::string& caseName);

    bool _isInGameplay = false;
};

class IAPTracker final : public Tracker {
    void Listen() override;
    std::string_view ShopName() const { return _isShopMenu ? "ShopInMenu" : "ShopInGame"; }

    bool _isShopMenu = false;
};

class LevelTracker final : public Tracker {
    void Listen() override;
};

class PlayerTracker final : public Tracker {
    void Listen() override;
};

class SocialTracker final : public Tracker {
    void Listen() override;
};

}  // namespace yumbo
