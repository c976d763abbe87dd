// The home page's two tournament buttons. Both count down to their tournament's end; the star tournament's also shows
// the player's rank.
#pragma once

#include "engine/anim/Animation.h"
#include "look/Text.h"

namespace yumbo {

class MainMenuHome;

class TeamTournamentUIItem {
public:
    void SetButtonEvent(Callback<> action);
    void SetActivation(bool isShown) { _itemParnet->SetActive(isShown); }
    void SetTimer(int remainSeconds);
    void Localize() { SetTimer(_remainSeconds); }

private:
    friend void LayOut(MainMenuHome& home);

    Ref<Node> _itemParnet;
    Ref<look::Text> _timeText;
    int _remainSeconds = 0;
};

class StarTournamentUIItem final : public TeamTournamentUIItem {
public:
    // Takes the sparkle that draws the eye to a better rank.
    void Init(Node* starHint);
    // Below 1 is no rank.
    void SetRate(int rate);
    void PlayHint() { _starBack->Play(); }

private:
    friend void LayOut(MainMenuHome& home);

    Ref<Animation> _starBack;
    Ref<Node> _rateBadge;
    Ref<look::Text> _rateText;
};

}  // namespace yumbo
