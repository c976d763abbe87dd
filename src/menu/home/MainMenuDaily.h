// The home page's daily-bonus button, and the day that must pass between two bonuses.
#pragma once

#include "engine/scene/Node.h"

namespace yumbo {

class MainMenuDaily {
public:
    static constexpr const char* DAILY_TIME_KEY = "nbcnbvnbfgnvxhtrdbvcfd";
    static constexpr int DAILY_TIME = 86400;  // seconds
    static constexpr int kUnlockLevel = 34;

    void Initialization(Node& button, Callback<> action);
    Node& Transform() const { return *_daily; }
    void SetActivation(bool isShown) { _daily->SetActive(isShown); }
    void CheckHaveDaily();
    void UseDaily();

    // Lends the button to a tutorial, where it stands, and takes it back.
    void SetParent(Node& parent);
    void ResetParent();

private:
    Ref<Node> _daily;
    Ref<Node> _parent;
    Ref<Node> _room;
    int _siblingIndex = 0;
};

}  // namespace yumbo
