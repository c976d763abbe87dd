// The season pass's small screens: the offer, the two notices and the sheet that explains it.
#pragma once

#include "events/view/GameEventScreen.h"

namespace yumbo {

class SeasonPassGameEventController;
namespace look {
class Text;
}

// Comes by the clip "show", which its layout declares, and leaves by "close".
class SeasonPassDialog : public GameEventScreen {
protected:
    void OnAreaInitialization() final { LeaveByClip("close"); }

private:
    void OnEnable() override;
};

class SeasonPassActivateScreen final : public SeasonPassDialog {
public:
    static constexpr const char* SCREEN_NAME = "SeasonPassActivateScreen";

    void Initialization() override;
    Task<> OnEnter() override;

private:
    friend void LayOut(SeasonPassActivateScreen& screen);

    void SetTimer(const std::string& text);
    void OnSubmit();

    Ref<SeasonPassGameEventController> _controller;
    Ref<look::Text> _heartNumberText;
    Ref<look::Text> _lifeDescriptionText;
    Ref<look::Text> _nameText;
    Ref<look::Text> _timerText;
    Ref<look::Text> _submitButtonText;
};

class SeasonPassFinishedScreen final : public SeasonPassDialog {
public:
    static constexpr const char* SCREEN_NAME = "SeasonPassFinishedScreen";
};

class SeasonPassSuccessScreen final : public SeasonPassDialog {
public:
    static constexpr const char* SCREEN_NAME = "SeasonPassSuccessScreen";

    SeasonPassSuccessScreen() { SetIsDestroy(true); }
};

class SeasonPassTutorialScreen final : public SeasonPassDialog {
public:
    static constexpr const char* SCREEN_NAME = "SeasonPassTutorialScreen";
};

}  // namespace yumbo
