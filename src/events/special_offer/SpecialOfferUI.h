// The special offer's button on the home page. A theme derives from it to open a screen of its own.
#pragma once

#include "engine/core/Task.h"
#include "events/special_offer/SpecialOfferGameEventController.h"
#include "events/view/GameEventUI.h"

namespace yumbo {

class SpecialOfferUI : public GameEventUI<SpecialOfferGameEventController> {
public:
    SpecialOfferUI() : GameEventUI(GameEventType::SpecialOffer) {}

protected:
    virtual Task<> OpenSpecialOfferScreen() = 0;

private:
    void AddListeners() override;
    // While shown it also hears of a purchase straight from the controller.
    void Show() override;
    void Hide() override;
    void UpdateUI() override {}
    void OnClickButton() override;
};

class DefaultOfferUI final : public SpecialOfferUI {
    Task<> OpenSpecialOfferScreen() override;
};

}  // namespace yumbo
