/*
 * Puts the caller's description, progress and details on the screen, and can instead animate the
 * detail line by itself. SetProgress and UpdateTextDetail write to the same label, so the later
 * write wins.
 */
#include "gameflow/loading/DownloadScreen.h"

#include "engine/anim/Animation.h"
#include "engine/core/Wait.h"
#include "engine/ui/Slider.h"
#include "framework/screens/IUIManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/loading/LoadingScreen.h"
#include "look/Text.h"
#include "player/api/Localized.h"

namespace yumbo {

Task<> DownloadScreen::OnEnter() {
    _countZero = 1;
    co_return;
}

Task<> DownloadScreen::OnExit() {
    _animationScreen->Play(kLoadingHideClip);
    // As long as the fade that LayOut gives the hide clip, so the screen is not removed halfway
    // through it.
    co_await Seconds(0.3);
}

void DownloadScreen::OnCancelButtonClick() { Close(); }

void DownloadScreen::SetDescription(const std::string& text) { _descriptionText->SetText(text); }

void DownloadScreen::SetProgress(float progress, bool showDetails, const std::string& details) {
    // Without details the old text stays in the label, which is only hidden.
    if (showDetails) _sliderDetailText->SetText(details);
    _sliderDetailText->GetNode().SetActive(showDetails);
    _slider->SetValue(progress);
}

void DownloadScreen::ShowPrgressBar() { _slider->GetNode().SetActive(true); }
void DownloadScreen::HidePrgressBar() { _slider->GetNode().SetActive(false); }

void DownloadScreen::UpdateTextDetail() {
    const std::string dots(_countZero, '.');
    const std::string word = Localized("LoadingWord");
    // In a right-to-left language the end of the word is on its left, so the dots go in front.
    _sliderDetailText->SetText(ui::IsRightToLeft() ? dots + word : word + dots);
    // Steps 1 to 2, 2 to 3, and 3 back to 1, as 3 % 3 + 1 is 1.
    _countZero = _countZero % 3 + 1;
    Tasks().StartDelayTask(Bind(this, &DownloadScreen::UpdateTextDetail), 1);
}

}  // namespace yumbo
