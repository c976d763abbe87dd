// The main menu's frame: its short notices and its input lock.
#pragma once

#include <string>

namespace yumbo {

class Node;
enum class HttpStatusCode;

enum class MessagePopUpPlace { Up, Mid, Down };

class IMainMenuManagement {
public:
    virtual ~IMainMenuManagement() = default;

    // The width-to-height ratio that the pages are laid out for.
    virtual float BaseAspect() const = 0;
    virtual void AdjustAspect(Node& node) = 0;
    // The text key of the store's currency.
    virtual std::string MarketUnit() const = 0;

    // `message` is already translated.
    virtual void PopUpNotification(const std::string& message, MessagePopUpPlace place) = 0;
    virtual void ShowNoServerPopup() = 0;
    virtual void ShowNoInternetPopup() = 0;
    virtual void ShowTryAgianPopup() = 0;
    // Whichever of the three above fits the code.
    virtual void ShowHttpErrorPopup(HttpStatusCode statusCode) = 0;

    // Locks are counted: input is free again once each has been released.
    virtual void SetLockInput() = 0;
    virtual void SetUnlockInput() = 0;
    virtual void ResetInputLock() = 0;
    virtual void SetBackButtonLock(bool isLocked) = 0;
};

}  // namespace yumbo
