#include "gameflow/popups/loss/RetryQuitScreen.h"

#include "look/Text.h"

namespace yumbo {

void RetryQuitScreen::Init(const std::string& title, const std::string& message, const std::string& textButtonRetry,
                           const std::string& textButtonQuit, Callback<> callRetry, Callback<> callClose) {
    const auto write = [](look::Text& label, const std::string& text) {
        if (!text.empty()) label.Set(look::Plain(text));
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
    std::exchange(_callRetry, {})();
}

Task<> RetryQuitScreen::OnClose() {
    co_await Close();
    std::exchange(_callClose, {})();
}

}  // namespace yumbo
