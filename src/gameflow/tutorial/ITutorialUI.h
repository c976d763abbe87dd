// Everything that a tutorial can show. A message with a callback has a continue button, which runs the callback and
// then hides all of the overlay, including whatever the callback has just shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "gameflow/api/ITutorialManager.h"
#include "gameflow/tutorial/StageData.h"

namespace yumbo {

class ICellController;
enum class EPowerUpType;

// A message that a tutorial is going to show, and what its stage points at: the power-up or chest of `target`.
struct GuideStep {
    std::string textKey;
    bool withButton = false;
    EIndicatorState indicator = EIndicatorState::NoMark;
    uint32_t target = 0;
};

class ITutorialUI {
public:
    virtual ~ITutorialUI() = default;

    virtual void ShowItemPopup(const std::string& textKey, EMessagePlace place, Callback<> onDone) = 0;
    virtual void ShowPowerUpPopup(EPowerUpType type, const std::string& textKey, Callback<> onDone) = 0;
    virtual void ShowGoalPanelPopup(const std::string& textKey, Callback<> onDone) = 0;
    virtual void ShowChestPopup(ETutorialChest chest, const std::string& textKey, Callback<> onDone) = 0;
    virtual void ShowBoostInPlayScreen(const std::string& textKey, Callback<> onDone) = 0;
    virtual void ShowDailyPopup(const std::string& textKey, Callback<> onDone) = 0;
    // This one's button only runs the callback.
    virtual void ShowEventPopup(ETutorialEvent event, const std::string& textKey, Callback<> onDone) = 0;
    virtual Task<> ShowEnterCodeInviteScreen(Callback<> onClose) = 0;
    virtual void HidePopUp() = 0;
    // The dimming, the message and both arrows.
    virtual void DisableAllAssets() = 0;

    // Arrows.
    virtual void MarkPopup() = 0;
    virtual void MarkGoalPanel() = 0;
    virtual void MarkPowerUp(EPowerUpType type) = 0;
    virtual void MarkChest(ETutorialChest chest) = 0;
    virtual void MarkEvent(ETutorialEvent event) = 0;

    // Raising things above the dimming, and lowering them again.
    virtual void HighlightPowerUp(EPowerUpType type) = 0;
    // After the raised slot has been tapped.
    virtual void ReactivePowerUpPanel(EPowerUpType type) = 0;
    virtual void ResetPowerUpPanel() = 0;
    virtual void HighlightGoalPanel() = 0;
    virtual void ResetGoalPanel() = 0;
    virtual void BoldChest(ETutorialChest chest) = 0;
    virtual void UnboldChest(ETutorialChest chest) = 0;
    virtual void BoldStars() = 0;
    virtual void UnboldStar() = 0;
    virtual void BoldDaily() = 0;
    virtual void UnboldDaily() = 0;
    virtual void BoldEvent(ETutorialEvent event) = 0;
    virtual void UnboldEvent(ETutorialEvent event) = 0;
    // Cuts a window into the dimming, through which the cell can be seen and tapped.
    virtual void PutCellMask(ICellController& cell) = 0;
    virtual void DisableAllMask() = 0;

    virtual void SetInputLockState(bool isLocked) = 0;
    virtual void LockBackButton() = 0;
    virtual void UnLockBackButton() = 0;

    // A tutorial begins that shows these messages. They keep one form of the mascot throughout: the one that the most
    // crowded of them needs.
    virtual void BeginGuide(std::vector<GuideStep> steps) = 0;
};

}  // namespace yumbo
