// The advert stand-in's video: a full-screen cartoon with a countdown and a button to skip it.
#pragma once

#include "framework/screens/FUIElement.h"

namespace yumbo {

namespace look {
class Text;
}
namespace ui {
class Slider;
}

class TestAdScreen final : public FUIElement {
public:
    static constexpr const char* ScreenName = "TestAdScreen";
    static constexpr float kLength = 6;  // seconds

    static void LayOut(TestAdScreen& screen);

    // Tells whether the player watched to the end.
    Task<bool> Play();
    void OnCancelButtonClick() override { End(false); }

private:
    void Update() override;
    void OnDisable() override;
    void ShowFrame();
    void End(bool isWatched);

    Promise<bool> _outcome;
    float _elapsed = 0;
    Ref<Node> _mascot;
    std::vector<Ref<Node>> _bubbles;
    Ref<ui::Slider> _progress;
    Ref<look::Text> _countdown;
};

}  // namespace yumbo
