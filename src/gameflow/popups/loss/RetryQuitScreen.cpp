/*
 * Writes the opener's texts into the dialog, keeps its two actions, and runs the chosen one after
 * closing.
 */
#include "gameflow/popups/loss/RetryQuitScreen.h"

#include "look/Text.h"

namespace yumbo {

void RetryQuitScreen::Init(const look::Words& title, const look::Words& message, const look::Words& textButtonRetry,
                           const look::Words& textButtonQuit, Callback<> callRetry, Callback<> callClose) {
    const auto write = [](look::Text& label, const look::Words& text) {
        if (!text.IsEmpty()) label.Set(text);
    };
    write(*_title, title);
    write(*_textMessage, message);
    write(*_textRetryButton, textButtonRetry);
    write(*_textCloseButton, textButtonQuit);
    _callRetry = std::move(callRetry);
    _callClose = std::move(callClose);
}

Task<> RetryQuitScreen::OnRetry() {
    co_await Close();
    // The member is emptied before the action runs, so an action that calls Init again keeps the
    // callbacks it sets there.
    std::exchange(_callRetry, {})();
}

Task<> RetryQuitScreen::OnClose() {
    co_await Close();
    std::exchange(_callClose, {})();
}

}  // namespace yumbo
