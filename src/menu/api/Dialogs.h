// The general dialogs. Show one by its `ScreenName`, cast the screen to its interface, then fill it.
// Texts arrive translated: titles and button texts shaped, messages as written. Every action may be empty and runs at
// most once.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"

namespace yumbo {

// A message with one button.
class IDialogScreen {
public:
    static constexpr const char* ScreenName = "DialogScreen";

    virtual ~IDialogScreen() = default;
    virtual void Init(const std::string& title, const std::string& message, const std::string& buttonText,
                      Callback<> onContinue) = 0;
};

class IMessageYesNoScreen {
public:
    static constexpr const char* ScreenName = "MessageYesNoScreen";

    virtual ~IMessageYesNoScreen() = default;
    virtual void Init(const std::string& title, const std::string& message, const std::string& yesText,
                      const std::string& noText, Callback<> onYes, Callback<> onClose) = 0;
};

// Asks for one line of text.
class IInputPopupScreen {
public:
    static constexpr const char* ScreenName = "InputPopupScreen";
    // Given to the submit action, to be called once with whether the text is taken: the popup then closes, or the
    // player tries again.
    using Answer = Callback<bool>;

    virtual ~IInputPopupScreen() = default;
    virtual void Setup(const std::string& title, const std::string& message, Callback<std::string, Answer> onSubmit,
                       std::function<bool(const std::string&)> isValid, Callback<> onClose) = 0;
};

// Says whether a connection worked.
class IInternetConnectionScreen {
public:
    static constexpr const char* ScreenName = "InternetConnectionScreen";

    virtual ~IInternetConnectionScreen() = default;
    virtual void Init(bool isSuccess, Callback<> onContinue, Callback<> onClose) = 0;
    virtual void Init(bool isSuccess, const std::string& title, const std::string& message, Callback<> onContinue,
                      Callback<> onClose) = 0;
};

// The busy overlay. Whoever opens it closes it.
class IWaitScreen {
public:
    static constexpr const char* ScreenName = "WaitScreen";

    virtual ~IWaitScreen() = default;
    // With `couldClose` the back key closes it too.
    virtual void Init(bool couldClose) = 0;
};

class IBanScreen {
public:
    static constexpr const char* ScreenName = "BanScreen";

    virtual ~IBanScreen() = default;
    virtual void Init(Callback<> onContinue) = 0;
};

}  // namespace yumbo
