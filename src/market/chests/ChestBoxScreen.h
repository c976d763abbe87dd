// The popup of a home-page chest that is not ready: how many stars are missing, or which level brings the next chest.
#pragma once

#include "framework/screens/FUIElement.h"

namespace yumbo {

class Animation;
namespace look {
class Text;
}
namespace ui {
class Image;
}

class ChestBoxScreen final : public FUIElement {
public:
    static constexpr const char* NAMESCREEN = "ChestLockScreen";
    static constexpr const char* NAME_ANIMATION = "GoPlayScreen";
    static void LayOut(ChestBoxScreen& screen);

    void Initialization() override;
    Task<> OnExit() override;
    void OnCancelButtonClick() override;

    void InitStarChest(int countStar, Callback<> callOnContinue) { Init(true, countStar, std::move(callOnContinue)); }
    void InitFoodChest(int level, Callback<> callOnContinue) { Init(false, level, std::move(callOnContinue)); }
    void OnContinueButton();

private:
    void Init(bool isStarChest, int count, Callback<> callOnContinue);
    void Onlocalize();

    Ref<look::Text> _titleText;
    Ref<look::Text> _discriptionText;
    Ref<ui::Image> _imageChest;
    Ref<Animation> _animationScreen;

    Callback<> _callOnContinue;
    bool _isStarChest = false;
    int _count = 0;  // the stars missing, or the chest's level
};

}  // namespace yumbo
