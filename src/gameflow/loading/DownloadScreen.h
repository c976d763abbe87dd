// A progress screen for content that has to be fetched. Whoever shows it feeds it and closes it.
#pragma once

#include <string>

#include "framework/screens/FUIElement.h"

namespace yumbo {

class Animation;
namespace look {
class Text;
}
namespace ui {
class Slider;
}

class DownloadScreen final : public FUIElement {
public:
    static constexpr const char* ScreenName = "DownloadScreen";

    Task<> OnEnter() override;
    Task<> OnExit() override;
    void OnCancelButtonClick() override;

    // Texts arrive ready to be drawn. `progress` runs from 0 to 1.
    void SetDescription(const std::string& text);
    void SetProgress(float progress, bool showDetails, const std::string& details);
    void ShowPrgressBar();
    void HidePrgressBar();
    // From now on the detail line reads "Loading" with one, two and three dots in turn.
    void UpdateTextDetail();

private:
    friend void LayOut(DownloadScreen& screen);

    Ref<Animation> _animationScreen;
    Ref<look::Text> _descriptionText;
    Ref<look::Text> _sliderDetailText;
    Ref<ui::Slider> _slider;
    int _countZero = 1;
};

}  // namespace yumbo
