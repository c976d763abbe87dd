// The piggy bank's button on the home page: it shows what the bank holds, and jiggles once it is full.
#pragma once

#include "engine/core/Task.h"
#include "events/kitty_bank/KittyBankGameEventController.h"
#include "events/view/GameEventUI.h"

namespace yumbo {

class KittyBankUI final : public GameEventUI<KittyBankGameEventController> {
public:
    KittyBankUI() : GameEventUI(GameEventType::KittyBank) {}

    // Where a tutorial's arrow points.
    Node& TutorialMarkerPosition() const { return *_tutorialMarkerPosition; }

    void ShowPopup(Callback<> doneCallBack) override;

private:
    friend void LayOut(KittyBankUI& widget);

    void AddListeners() override;
    void UpdateUI() override;
    void OnClickButton() override;
    void OnEnable() override;
    void RepaintCoinCollectedUI();
    Task<> ShowCoinScreen(Callback<> doneCallBack);

    Ref<look::Text> _coinCountText;
    Ref<Node> _coinImage;
    Ref<Node> _tutorialMarkerPosition;
    bool _isShownFull = false;
};

}  // namespace yumbo
