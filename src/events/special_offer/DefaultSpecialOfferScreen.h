// The special offer's packages. It closes by itself once the offer has been bought or has expired.
#pragma once

#include <vector>

#include "events/view/GameEventScreen.h"
#include "market/api/Product.h"

namespace yumbo {

class DefaultSpecialOfferPackage;
class SpecialOfferGameEventController;
namespace look {
class Text;
}

class DefaultSpecialOfferScreen final : public GameEventScreen {
public:
    static constexpr const char* SCREEN_NAME = "DefaultSpecialOfferScreen";

    // At every opening. The packages are set up the first time only.
    void Initialize(SpecialOfferGameEventController& eventController);

private:
    friend void LayOut(DefaultSpecialOfferScreen& screen);

    void InitializePackages();
    Task<> PurchaseEvent(Product product);
    void UpdateUI();
    void OnExitButton();
    Task<> TickRemainTime();

    Ref<SpecialOfferGameEventController> _controller;
    Ref<look::Text> _remainTimeText;
    Ref<DefaultSpecialOfferPackage> _singlePackage;
    std::vector<Ref<DefaultSpecialOfferPackage>> _packageUIs;
};

}  // namespace yumbo
