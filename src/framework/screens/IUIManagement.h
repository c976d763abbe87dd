#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/screens/FUIElement.h"

namespace yumbo {

enum class CanvasParent { MainCanvas = 0, ScreenCanvas = 1 };

struct ShowOptions {
    CanvasParent parent = CanvasParent::ScreenCanvas;
    bool closePreviouseScreen = false;  // the covered screen is exited and switched off, but stays on the stack
    bool showBlackScreen = true;
    Callback<> onClose = {};  // stays with the screen for its later shows too
    bool isActive = true;
};

// Opens, hides and closes screens by name, keeps the stack of open ones and hands the back key to the top one. Screens
// are declared with RegisterScreen (ScreenRegistry.h).
//
//     Screens().ShowAsync("SettingScreen");
//     auto dialog = co_await Screens().ShowAsync<IDialogScreen>("DialogScreen", {.onClose = Bind(this, &X::Next)});
class IUIManagement {
public:
    virtual ~IUIManagement() = default;

    // Completes once the screen has entered. Fails for a name that nobody registered.
    virtual Task<Ref<FUIElement>> ShowAsync(std::string name, ShowOptions options = {}) = 0;

    // Gives the screen as its class, or as an interface that it implements.
    template <class T>
    Task<Ref<T>> ShowAsync(std::string name, ShowOptions options = {}) {
        const Ref<FUIElement> screen = co_await ShowAsync(std::move(name), std::move(options));
        co_return Ref<T>(screen ? &dynamic_cast<T&>(*screen) : nullptr);
    }

    // Closes the topmost screen of that name and enters the one on top again.
    virtual Task<Ref<FUIElement>> CloseAsync(std::string name) = 0;
    // Exits the lowest screen of that name and switches it off; it stays on the stack.
    virtual Task<Ref<FUIElement>> HideAsync(std::string name) = 0;
    // Empties the stack at once, without OnExit or close callbacks.
    virtual void CloseAllElement() = 0;

    // Hidden screens count.
    virtual bool IsAnyScreenOpen() const = 0;
    virtual bool IsScreenInList(std::string_view screenName) const = 0;
    // Bottom first.
    virtual std::vector<std::string> OpenScreens() const = 0;
    virtual void LogAllOpenScreens() const = 0;

    virtual Node& ScreenCanvasRect() const = 0;
    // False while the main canvas's input lock is on.
    virtual bool InputState() const = 0;
    // In pixels.
    virtual float TopSideSafeAreaOffset() const = 0;

    // Initialises the main menu and the heads-up display, and builds the tutorial overlay.
    virtual void InstantiateMainScreens() = 0;
    // Builds the next registered screen in advance; true once all exist.
    virtual bool CreateScreens() = 0;

    virtual void ShowMainMenu() = 0;
    virtual void CloseMainMenu() = 0;
    virtual void CheckMainMenuActivation() = 0;
    virtual void ShowHUD() = 0;
    virtual void CloseHUD() = 0;

    // Replaces every screen by "RefreshScreen" and locks input and the back key, until RefreshProgressDone.
    virtual void RefreshProgressPreparation() = 0;
    virtual void RefreshProgressDone() = 0;
};

IUIManagement& Screens();

}  // namespace yumbo
