// The name and invitation screens, for those who open them. Show one by its `ScreenName`, then fill it.
#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace yumbo {

class IInputNameScreen {
public:
    static constexpr const char* ScreenName = "InputNameScreen";
    // The name as typed, the flag, and what to call once the server has accepted them.
    using Submit = Callback<std::string, int, Callback<>>;

    virtual ~IInputNameScreen() = default;
    // Offers a change of name at its price. The screen stays open after a submit: its owner closes it.
    virtual void Init(Submit callContinue, const std::string& name, int flagId) = 0;
};

// Redeems a friend's invite code. It needs no filling.
class IEnterCodeInviteScreen {
public:
    static constexpr const char* ScreenName = "EnterCodeInviteScreen";

    virtual ~IEnterCodeInviteScreen() = default;
    // The action runs once, however the screen is closed.
    virtual void init(Callback<> callCloseScreen) = 0;
};

// Shows and shares the player's own invite code.
class ISendInviteScreen {
public:
    static constexpr const char* ScreenName = "SendInviteScreen";

    virtual ~ISendInviteScreen() = default;
    virtual void Init(const std::string& myID) = 0;
};

}  // namespace yumbo
