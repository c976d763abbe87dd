// The dimming panel of one layer of the main canvas. Whatever should stay bright moves onto it while it shows.
#pragma once

#include "engine/scene/Component.h"

namespace yumbo {

class Animation;
namespace ui {
class Image;
}

class BlackPanel final : public Component {
public:
    // True from ShowUp until it has faded out.
    bool IsActive() const;
    void SetOnClick(Callback<> onClick) { _onClick = std::move(onClick); }

    void ShowUp();
    void Hide();
    void Hide(Callback<> onFullyHide);
    void DisablePanel();

private:
    friend void LayOut(BlackPanel& panel);

    void OnClickOnPanle() { _onClick(); }

    Ref<Animation> _animation;
    Ref<ui::Image> _blackImage;
    Callback<> _onClick;
};

}  // namespace yumbo
