// A dialog with two buttons, whose texts and actions its opener sets.
#pragma once

#include <string>

#include "gameflow/popups/common/LevelPopup.h"

namespace yumbo {

class RetryQuitScreen final : public LevelPopup {
public:
    static constexpr const char* NAME_SCREEN = "RetryQuitScreen";

    RetryQuitScreen() : LevelPopup(0.3f) {}

    // The texts are in reading order; an empty one leaves its label as it was. Each action runs at most once, after the
    // dialog has closed, and neither after the back key.
    void Init(const std::string& title, const std::string& message, const std::string& textButtonRetry,
              const std::string& textButtonQuit, Callback<> callRetry, Callback<> callClose);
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
