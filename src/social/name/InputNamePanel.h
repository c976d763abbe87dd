// What the leaderboard page shows to a player who has no nickname yet.
#pragma once

#include "social/name/NameForm.h"

namespace yumbo {

class InputNamePanel final : public Component {
public:
    // `onApplyName` gets the name and the flag.
    void Initialization(Callback<std::string, int> onApplyName);

    bool Activation() const { return GetNode().ActiveSelf(); }
    void SetActivation(bool isShown) { GetNode().SetActive(isShown); }
    void ResetPanel();

private:
    friend void LayOut(InputNamePanel& panel);

    void OnApply();

    NameForm _form;
    Callback<std::string, int> _onNameApply;
};

}  // namespace yumbo
