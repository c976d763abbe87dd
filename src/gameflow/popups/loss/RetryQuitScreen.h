// A dialog with two buttons, whose texts and actions its opener sets.
#pragma once

#include "gameflow/popups/common/LevelPopup.h"
#include "look/Words.h"

namespace yumbo {

class RetryQuitScreen final : public LevelPopup {
public:
    static constexpr const char* NAME_SCREEN = "RetryQuitScreen";

    RetryQuitScreen() : LevelPopup(0.3f) {}

    // An empty text leaves its label as it was. Each action runs at most once, after the dialog has closed, and neither
    // after the back key.
    void Init(const look::Words& title, const look::Words& message, const look::Words& textButtonRetry,
              const look::Words& textButtonQuit, Callback<> callRetry, Callback<> callClose);
    void OnCancelButtonClick() override { Close(); }

private:
    friend void LayOut(RetryQuitScreen& screen);

    Task<> OnRetry();
    Task<> OnClose();

    Ref<look::Text> _textMessage;
    Ref<look::Text> _textRetryButton;
    Ref<look::Text> _textCloseButton;
    Callback<> _callRetry;
    Callback<> _callClose;
};

}  // namespace yumbo
