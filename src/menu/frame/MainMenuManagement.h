// The root of the main menu, on the main canvas: a header and a footer around the pager. It also raises the short
// notices, counts the locks on the menu's input, and takes the back key while no screen is open.
#pragma once

#include <vector>

#include "framework/screens/FUIElement.h"
#include "menu/api/IMainMenuManagement.h"

namespace yumbo {

class MainMenuManagement final : public FUIElement, public IMainMenuManagement {
public:
    static constexpr const char* NO_SERVER = "Serverisdisconnected";
    static constexpr const char* NO_INTERNET = "IThinkYouHaveNoInternet";
    static constexpr const char* TRY_AGAIN = "ThereWasProblemRepeat";

    void Initialization() override;
    void SetActivation(bool state) override;
    void OnCancelButtonClick() override;

    float BaseAspect() const override { return 0.5629406f; }
    void AdjustAspect(Node& node) override;
    float CalculateFitterValue(float aspectRatio, float cameraAspect) const;
    std::string MarketUnit() const override { return _marketUnit; }
    void SetMarketUnit() { _marketUnit = "$"; }

    void PopUpNotification(const std::string& message, MessagePopUpPlace place) override;
    void ShowPopUp(const std::string& key);
    void ShowNoServerPopup() override { ShowPopUp(NO_SERVER); }
    void ShowNoInternetPopup() override { ShowPopUp(NO_INTERNET); }
    void ShowTryAgianPopup() override { ShowPopUp(TRY_AGAIN); }
    void ShowHttpErrorPopup(HttpStatusCode statusCode) override;

    void SetLockInput() override { SetLockCount(_inputLockLayer + 1); }
    void SetUnlockInput() override;
    void ResetInputLock() override { SetLockCount(0); }
    void SetBackButtonLock(bool isLocked) override { _isBackButtonLocked = isLocked; }

private:
    friend void BuildMainMenu(Node& node);

    void Awake() override;
    // In MainMenuLayout.cpp. The menu is built late because its parts read the player's profile as they wake.
    void BuildPager();
    void BuildBars();
    void OnRefresh();
    void SetLockCount(int count);

    Ref<Node> _pager;
    Ref<Node> _header;
    Ref<Node> _notices;
    // Each has an Animation, and its first child holds the label.
    std::vector<Ref<Node>> _popupPool;
    size_t _positionIndex = 0;
    int _inputLockLayer = 0;
    bool _isBackButtonLocked = false;
    std::string _marketUnit = "CurrencyUnit";
};

}  // namespace yumbo
